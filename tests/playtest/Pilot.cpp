/*
 * Finds the hero of a scene and reads, from the animation machine of the hero's CANV, the flags
 * that tell whether a level or the whole game was won.
 */
#include "playtest/Pilot.h"

#include "engine/animation/AnimationMachine.h"
#include "engine/scene/Scene.h"
#include "shell/CanvasScript.h"

namespace ember::playtest {

HeroController* FindHero(const Scene& scene) {
    const std::vector<HeroController*> heroes = scene.FindAll<HeroController>();
    return heroes.empty() ? nullptr : heroes.front();
}

bool HasWon(const HeroController& hero) {
    return hero.CANV->Get<AnimationMachine>()->GetBool("EndLevel") || HasWonTheGame(hero);
}
bool HasWonTheGame(const HeroController& hero) {
    return hero.CANV->Get<AnimationMachine>()->GetBool("EndLevelLastBoss");
}

}  // namespace ember::playtest
