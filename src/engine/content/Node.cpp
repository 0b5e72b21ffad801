/*
 * Parses YAML into a tree of nodes and gives checked access to it. TreeBuilder receives the
 * parser's events and keeps a stack of the lists and maps still open; a finished node is added to
 * the one on top, or becomes the root if none is left. Entries stay in the order they were written
 * and are searched one by one. Access of the wrong kind ends in Fail, which throws with the node's
 * own file and line.
 */
#include "engine/content/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <utility>

namespace ember {
namespace {

/// Builds nodes straight from the parser's events, which is the only way to see duplicate keys.
class TreeBuilder final : public YAML::EventHandler {
public:
    // An empty document sends no events, so this null root is the result and counts as an empty
    // map.
    explicit TreeBuilder(std::string_view file) : root{.line = 1, .file = file} {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(Make(Node::Kind::Null, mark)); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
        Make(Node::Kind::Null, mark).Fail("use a template instead of an alias", "*");
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
        // Numbers and flags stay text here; whoever reads the node converts them.
        Add(Make(Node::Kind::Text, mark).With(text));
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        open_.push_back({Make(Node::Kind::List, mark)});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
        open_.push_back({Make(Node::Kind::Map, mark)});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node root;

private:
    struct Open {
        Node node;
        std::optional<Node> key;  // Of a map's entry whose value is still to come.
    };

    // The parser counts lines from 0, messages from 1.
    Node Make(Node::Kind kind, const YAML::Mark& mark) const { return {kind, mark.line + 1, root.file}; }

    void Close() {
        Node finished = std::move(open_.back().node);
        // Popped before Add, so that the finished node lands in its parent and not in itself.
        open_.pop_back();
        Add(std::move(finished));
    }

    void Add(Node node) {
        if (open_.empty()) {
            root = std::move(node);
            return;
        }
        auto& [container, key] = open_.back();
        if (container.kind == Node::Kind::Map) {
            // In a map, nodes arrive in turn as key and value. For `a: 1`, the first call stores
            // "a" and the second appends "1" under it. AsText refuses a key that is a list, a map
            // or null.
            if (!key) {
                if (container.Find(node.AsText())) node.Fail("duplicate key", node.text);
                key = std::move(node);
                return;
            }
            node.key = std::move(key->text);
            // Errors about an entry should point at its key, even if the value starts further
            // down.
            node.line = key->line;
            key.reset();
        }
        container.items.push_back(std::move(node));
    }

    std::vector<Open> open_;
};

}  // namespace

Node Node::Parse(const std::string& yaml, std::string_view file) {
    std::istringstream stream(yaml);
    TreeBuilder builder(file);
    try {
        // Reads just the first document of the file. A ContentError from the builder isn't a
        // YAML::Exception, so it passes through with its own message.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        Node{.line = error.mark.line + 1, .file = file}.Fail("bad syntax", error.msg);
    }
    // A member isn't moved on return by itself, and a copy would duplicate the whole tree.
    return std::move(builder.root);
}

const std::string& Node::AsText() const {
    if (kind != Kind::Text) Fail("expected a single value for", key);
    return text;
}

const std::vector<Node>& Node::AsList() const {
    // Unlike in AsMap, a null doesn't pass as empty.
    if (kind != Kind::List) Fail("expected a list for", key);
    return items;
}

const std::vector<Node>& Node::AsMap() const {
    if (kind != Kind::Map && !null()) Fail("expected a map for", key);
    return items;
}

const Node* Node::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(AsMap(), entryKey, &Node::key);
    // AsMap returns `items` itself, so the iterators belong together. The pointer is good until
    // `items` changes.
    return found == items.end() ? nullptr : &*found;
}

// as_const picks the other overload; without it this would call itself forever.
Node* Node::Find(std::string_view entryKey) { return const_cast<Node*>(std::as_const(*this).Find(entryKey)); }

void Node::Put(Node entry) {
    // Find throws for a text or a list before anything is changed, so only a null turns into a
    // map. A replaced entry keeps its position.
    Node* existing = Find(entry.key);
    kind = Kind::Map;
    (existing ? *existing : items.emplace_back()) = std::move(entry);
}

Node Node::With(std::string_view otherText) const { return {Kind::Text, line, file, key, std::string(otherText)}; }

void Node::Allow(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail("unknown key", entry.key);
    }
}

void Node::Fail(std::string_view problem, std::string_view name) const {
    throw ContentError(fmt::format("{}:{}: {} '{}'", file, line, problem, name));
}

}  // namespace ember
