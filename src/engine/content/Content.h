#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/content/Node.h"
#include "engine/core/Math.h"

namespace ember {

class Reader;
class Registry;
class Template;
struct Machine;

/// A drawing, not yet rasterised.
struct Picture {
    /// Counts up from 0 in order of first use.
    int index = 0;
    std::string svg;
    /// Its extent about the pivot, in the drawing's own units, with y up.
    Box bounds;
};

/// A sound or a tune, not yet decoded.
struct Sound {
    int index = 0;
    std::string path;
};

/// What `game.yaml` says.
struct Settings {
    std::vector<std::string> scenes;
    std::vector<std::string_view> tags;
    /// Back to front.
    std::vector<std::string_view> sortingLayers;
    std::vector<std::string_view> layers;
    /// For each layer, a bit for every layer that it collides with, and for every one whose overlaps are reported.
    std::vector<uint32_t> collides, reports;
    /// The bytes of the font that all text is set in.
    std::string font;
    /// The frame around the selected widget.
    const Picture* selection = nullptr;
};

/// The files of the content folder, read when first needed. Anything wrong in them is a `ContentError`.
class Content {
public:
    /// `folder` ends in a slash. `registry` must outlive the content.
    Content(const Registry& registry, std::string folder);
    ~Content();

    /// Stands in for the file at `path`, which need not exist.
    void Provide(const std::string& path, std::string text) { provided_[path] = std::move(text); }

    /// Also checks that whatever the scene can spawn finds its links in it. A scene is large, so unlike all else it is
    /// kept only while somebody holds it.
    std::shared_ptr<const Template> LoadScene(const std::string& name);
    const Template& LoadTemplate(std::string_view name) { return LoadTemplate(Node{}.With(name)); }

    // These take a name where it was written, so that an error can say where that is.
    const Template& LoadTemplate(const Node& nameOrObject);
    const Picture& LoadPicture(const Node& name);
    const Sound& LoadSound(const Node& name);
    const Node& LoadYaml(std::string_view subfolder, const Node& name);
    /// Where the machine of that file is kept once it has been read.
    std::shared_ptr<const Machine>& MachineSlot(const std::string& name) { return machines_[name]; }

    /// A copy of the text that lives as long as the content.
    std::string_view Keep(std::string_view text) { return *texts_.emplace(text).first; }

    const Registry& registry() const { return registry_; }
    const std::string& folder() const { return folder_; }
    const Settings& settings() const { return settings_; }
    /// The paths, within the folder, of the files used so far.
    const std::set<std::string>& used() const { return used_; }

private:
    std::string ReadText(const std::string& path, const Node& where);
    void ReadSettings();
    /// The object that a file or a node describes, with every `from` and parameter filled in.
    Node Expand(std::string_view subfolder, const Node& nameOrObject);

    const Registry& registry_;
    std::string folder_;
    Settings settings_;
    std::set<std::string> used_;
    std::set<std::string, std::less<>> texts_;
    std::map<std::string, std::string> provided_;
    std::map<std::string, Node> documents_;
    std::map<std::string, Picture> pictures_;
    std::map<std::string, Sound> sounds_;
    std::map<std::string, std::shared_ptr<const Machine>> machines_;
    std::map<std::string, std::unique_ptr<Template>> templates_;
    std::vector<std::string> builtInOrder_;
    std::map<std::string, std::weak_ptr<const Template>> scenes_;
};

}  // namespace ember
