/*
 * Builds the game's services and runs one tick in a fixed order: input, scene, requested scene
 * change, then sound.
 */
#include "engine/Game.h"

namespace ember {

Game::Game(Content& gameContent, const Options& options)
    : content(gameContent),
      random(options.seed),
      cosmeticRandom(~options.seed),
      store(options.saveFolder),
      mixer(options.sound),
      scenes(*this) {}

void Game::Advance(float dt) {
    input.Advance();
    if (scenes.current()) scene().Advance(dt);
    scenes.ApplyRequest();
    mixer.Advance();
}

}  // namespace ember
