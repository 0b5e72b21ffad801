#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// Content that can't be used. The message names the file, the line and the offending word.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a YAML file, which remembers where it was written.
struct Node {
    enum class Kind { Null, Text, List, Map };

    /// Fails on bad syntax, aliases and duplicate keys. `file` must outlive the result.
    static Node Parse(const std::string& yaml, std::string_view file);

    Kind kind = Kind::Null;
    int line = 0;
    std::string_view file;
    /// Its key, if it is an entry of a map.
    std::string key;
    std::string text;
    std::vector<Node> items;

    bool null() const { return kind == Kind::Null; }
    /// These fail if the node is of another kind. A null counts as an empty map.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    const Node* Find(std::string_view entryKey) const;
    Node* Find(std::string_view entryKey);
    /// Adds an entry to a map, or replaces the one with the same key.
    void Put(Node entry);
    /// A text that counts as written at the same place.
    Node With(std::string_view otherText) const;
    /// Fails if the map has any other key.
    void Allow(std::initializer_list<std::string_view> keys) const;
    /// Throws "file:line: problem 'name'".
    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const;
};

}  // namespace ember
