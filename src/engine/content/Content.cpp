/*
 * Loads content by name and caches it. The loaders get their bytes through ReadText and store the
 * results in std::maps, whose elements don't move, so a returned reference stays good for as long
 * as its entry does. Parsed documents go once the next scene is built, and scenes are held only
 * weakly. LoadScene and LoadTemplate have Expand turn YAML into one complete object before
 * Template::Build sees it. Errors are thrown from the node that asked, so that they carry its file
 * and line.
 */
#include "engine/content/Content.h"

#include <fmt/core.h>

#include <locale>
#include <sstream>

#include "engine/content/Expansion.h"
#include "engine/content/Template.h"
#include "engine/core/Files.h"

namespace ember {
namespace {

/// A text that is the same for two nodes exactly if they say the same.
std::string Spell(const Node& node) {
    // Line and file are left out, so the same object written in two places shares one template. An
    // entry `hp: 3` is spelled `hp:13()`, where the 1 is the kind Text.
    std::string spelling = fmt::format("{}:{:d}{}(", node.key, static_cast<int>(node.kind), node.text);
    for (const Node& item : node.items) spelling += Spell(item);
    return spelling + ')';
}

// Flips y, which points down in SVG: "-8 -16 16 16" becomes the box from (-8, 0) to (8, 16). A
// missing attribute leaves the stream empty, so it fails like a malformed one.
Box ViewBox(const std::string& svg, const Node& where) {
    constexpr std::string_view kAttribute = "viewBox=\"";
    const size_t start = svg.find(kAttribute);
    std::istringstream numbers(start == svg.npos ? "" : svg.substr(start + kAttribute.size(), 64));
    // Without this the stream would follow the global locale, which may want a decimal comma.
    numbers.imbue(std::locale::classic());
    float x = 0, y = 0, width = 0, height = 0;
    if (!(numbers >> x >> y >> width >> height) || width <= 0 || height <= 0) where.Fail("no viewBox in", where.text);
    return {{x, -y - height}, {x + width, -y}};
}

}  // namespace

Content::Content(const Registry& registry, std::string folder) : registry_(registry), folder_(std::move(folder)) {
    ReadSettings();
}

// Defined here because destroying the map of unique_ptrs needs the complete Template, which the
// header only declares.
Content::~Content() = default;

void Content::ReadSettings() {
    const Node& file = LoadYaml("", Node{.file = folder_}.With("game"));
    file.Allow({"scenes", "tags", "sortingLayers", "layers", "collide", "report", "font", "selection"});
    const auto section = [&](std::string_view key) -> const Node& {
        if (!file.Find(key)) file.Fail("missing key", key);
        return *file.Find(key);
    };
    // Keep makes the words outlive the document, since most of these lists hold only views.
    const auto readWords = [&](std::string_view key, auto& words) {
        for (const Node& word : section(key).AsList()) words.emplace_back(Keep(word.AsText()));
    };
    // Needs the layers to be read already. A pair is entered both ways: if layer 1 lists layer 3,
    // masks[1] gains 8 and masks[3] gains 2.
    const auto readPairs = [&](std::string_view key, std::vector<uint32_t>& masks) {
        masks.resize(settings_.layers.size());
        for (const Node& row : section(key).AsMap()) {
            const int one = ToChoice(row.With(row.key), settings_.layers);
            for (const Node& column : row.AsList()) {
                const int other = ToChoice(column, settings_.layers);
                masks[one] |= 1u << other;
                masks[other] |= 1u << one;
            }
        }
    };
    readWords("scenes", settings_.scenes);
    readWords("tags", settings_.tags);
    readWords("sortingLayers", settings_.sortingLayers);
    readWords("layers", settings_.layers);
    // Checked before readPairs, whose shifts must stay within 32 bits.
    if (settings_.layers.empty() || settings_.layers.size() > 16) file.Fail("there must be 1 to 16 of", "layers");
    readPairs("collide", settings_.collides);
    readPairs("report", settings_.reports);
    settings_.font = ReadText("fonts/" + section("font").AsText() + ".ttf", section("font"));
    settings_.selection = &LoadPicture(section("selection"));
}

std::string Content::ReadText(const std::string& path, const Node& where) {
    // A provided text wins over the file on disk and isn't entered in `used_`.
    if (provided_.contains(path)) return provided_.at(path);
    std::optional<std::string> text = ReadFile(folder_ + path);
    if (!text) where.Fail("can't read", path);
    used_.insert(path);
    return std::move(*text);
}

const Node& Content::LoadYaml(std::string_view subfolder, const Node& name) {
    const std::string path = fmt::format("{}{}.yaml", subfolder, name.AsText());
    // The nodes keep a view of their path, so it must come from Keep and not from the local
    // string.
    if (!documents_.contains(path)) documents_.emplace(path, Node::Parse(ReadText(path, name), Keep(path)));
    return documents_.at(path);
}

const Picture& Content::LoadPicture(const Node& name) {
    if (!pictures_.contains(name.AsText())) {
        std::string svg = ReadText("sprites/" + name.text + ".svg", name);
        const Box bounds = ViewBox(svg, name);
        // The index is the size before insertion, so it counts up without gaps. A picture that
        // fails above takes no number.
        pictures_.emplace(name.text, Picture{static_cast<int>(pictures_.size()), std::move(svg), bounds});
    }
    return pictures_.at(name.text);
}

const Sound& Content::LoadSound(const Node& name) {
    if (!sounds_.contains(name.AsText())) {
        // "jump" is read from sounds/jump.ogg, but "music/title" from music/title.ogg.
        const std::string path = (name.text.starts_with("music/") ? "" : "sounds/") + name.text + ".ogg";
        if (!ReadText(path, name).starts_with("OggS")) name.Fail("not an Ogg file:", path);
        sounds_.emplace(name.text, Sound{static_cast<int>(sounds_.size()), folder_ + path});
    }
    return sounds_.at(name.text);
}

Node Content::Expand(std::string_view subfolder, const Node& nameOrObject) {
    if (nameOrObject.kind != Node::Kind::Text) return Expansion(*this).Object(nameOrObject, nullptr);
    // An empty use at the place of the name, so that a missing parameter is reported there.
    Node use{Node::Kind::Map, nameOrObject.line, nameOrObject.file};
    Node object = Expansion(*this).File(LoadYaml(subfolder, nameOrObject), use, nullptr);
    object.key = nameOrObject.text;
    return object;
}

std::shared_ptr<const Template> Content::LoadScene(const std::string& name) {
    if (const auto held = scenes_[name].lock()) return held;
    const auto scene = std::make_shared<Template>();
    scene->Build(*this, Expand("scenes/", Node{.file = "game.yaml"}.With(name)), true);
    documents_.clear();  // They are bulky, and quick to read again.
    // A template's paths from the scene's root could not be followed while it was built, as it
    // belongs to no one scene. They are looked up here, for each scene anew.
    for (const Template* spawnable : scene->Reachable()) {
        for (const auto& link : spawnable->sceneLinks()) link->In(*scene);
    }
    scenes_[name] = scene;
    return scene;
}

const Template& Content::LoadTemplate(const Node& nameOrObject) {
    const std::string id = nameOrObject.kind == Node::Kind::Text ? nameOrObject.text : Spell(nameOrObject);
    // It is entered before it is built, because templates may spawn one another in a circle.
    if (templates_.contains(id)) return *templates_.at(id);
    // In a circle, the inner call returns this template unfinished, so callers may keep its
    // address but not rely on its contents yet.
    Template& built = *(templates_[id] = std::make_unique<Template>());
    // If A loads B and then fails, the mark of A lies before both, so both are erased.
    const size_t mark = builtInOrder_.size();
    builtInOrder_.push_back(id);
    try {
        built.Build(*this, Expand("templates/", nameOrObject), false);
    } catch (const ContentError&) {
        // Whatever was built meanwhile may point at the broken template.
        for (; builtInOrder_.size() > mark; builtInOrder_.pop_back()) templates_.erase(builtInOrder_.back());
        throw;
    }
    return built;
}

}  // namespace ember
