/*
 * Holds the running scene and swaps it for a requested one: `Load` only notes the name, and
 * `ApplyRequest` does the work.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/Game.h"
#include "engine/content/Template.h"

namespace ember {

Scenes::Scenes(Game& game) : game_(game) {}
Scenes::~Scenes() = default;

void Scenes::Load(int index) {
    const auto& list = game_.content.settings().scenes;
    if (index >= 0 && index < std::ssize(list)) Load(list[index]);
}

void Scenes::ApplyRequest() {
    if (requested_.empty()) return;
    // The request is cleared first, so content that throws isn't tried again at the next call.
    std::string name = std::exchange(requested_, {});
    std::shared_ptr<const Template> source = game_.content.LoadScene(name);

    // The scene refers to its template without owning it, so it must go before `source_` is
    // replaced.
    current_.reset();
    source_ = std::move(source);
    game_.mixer.Stop(SoundGroup::Game);
    std::vector<const Sound*> sounds;
    for (const Template* part : source_->Reachable()) std::ranges::copy(part->sounds(), std::back_inserter(sounds));
    game_.mixer.Prepare(sounds);
    name_ = std::move(name);
    const auto& list = game_.content.settings().scenes;
    const auto listed = std::ranges::find(list, name_);
    index_ = listed == list.end() ? -1 : static_cast<int>(listed - list.begin());
    ++loads_;
    current_ = std::make_unique<Scene>(game_, *source_);
    current_->Begin();
}

}  // namespace ember
