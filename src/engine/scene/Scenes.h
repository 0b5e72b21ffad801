#pragma once

#include <memory>
#include <string>

namespace ember {

class Game;
class Scene;
class Template;

/// The list of scenes and the one that is running. A change takes effect at the end of the tick.
class Scenes {
public:
    explicit Scenes(Game& game);
    ~Scenes();

    /// Asks for a scene by its place in the list. An index that isn't there changes nothing.
    void Load(int index);
    /// Asks for `scenes/<name>.yaml`, listed or not.
    void Load(std::string name) { requested_ = std::move(name); }
    /// Makes the change that was asked for, if any. Broken content throws and leaves the running scene as it is.
    void ApplyRequest();

    /// Null before the first load.
    Scene* current() const { return current_.get(); }
    const std::string& name() const { return name_; }
    /// The running scene's place in the list, or -1.
    int index() const { return index_; }
    /// How many scenes have begun.
    int loads() const { return loads_; }

private:
    Game& game_;
    std::shared_ptr<const Template> source_;
    std::unique_ptr<Scene> current_;
    std::string name_;
    std::string requested_;
    int index_ = -1;
    int loads_ = 0;
};

}  // namespace ember
