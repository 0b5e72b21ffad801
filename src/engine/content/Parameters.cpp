/*
 * Replaces `$name` and `$(arithmetic)` in a tree of nodes. Parameters::Fill walks the tree and
 * gives each key or text that has a dollar to a Filler, which eats it from the front. Sum, Product
 * and Factor form a small calculator in which each level calls the next tighter one. Inserted
 * values aren't scanned again for dollars.
 */
#include "engine/content/Parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/content/Reader.h"

namespace ember {
namespace {

/// Takes a parameter's name, such as "width" or "size.x", or a number off the front of `text`.
std::string_view TakeWord(std::string_view& text) {
    // Dots belong to the word, so "$name.png" asks for a parameter "name.png"; "$(name).png" ends
    // the name early.
    const auto end =
        std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_' && c != '.'; });
    const std::string_view word(text.begin(), end);
    text.remove_prefix(word.size());
    return word;
}

/// Fills in one text by recursive descent.
class Filler {
public:
    Filler(const Parameters& parameters, const Node& where, std::string_view text)
        : parameters_(parameters), where_(where), rest_(text) {}

    /// A text that is nothing but `$name` becomes the parameter's value, even if that is a list or a map.
    Node Fill() {
        // The text must not be empty, or substr throws; Parameters::Fill passes only texts with a
        // dollar. The returned value keeps the file and line where it was written, so later errors
        // point there.
        if (std::string_view after = rest_.substr(1); rest_.starts_with('$')) {
            if (const std::string_view name = TakeWord(after); after.empty()) return Value(name);
        }
        std::string filled;
        for (size_t dollar; (dollar = rest_.find('$')) != rest_.npos;) {
            filled += rest_.substr(0, dollar);
            rest_.remove_prefix(dollar + 1);
            filled += Substitution();
        }
        return where_.With(filled += rest_);
    }

private:
    std::string Substitution() {
        if (!rest_.starts_with('(')) return Value(TakeWord(rest_)).AsText();
        std::string_view after = rest_.substr(1);
        const std::string_view name = TakeWord(after);
        // `rest_` still starts at the bracket, so Factor reads the whole of it and stops behind
        // it: with a width of 1.25, "$(width*2)px" becomes "2.5px".
        if (!after.starts_with(')')) return fmt::format("{}", Factor());
        rest_ = after.substr(1);
        // A lone name in brackets is inserted as text and needn't be a number.
        return Value(name).AsText();
    }

    const Node& Value(std::string_view name) const {
        const bool axis = name.ends_with(".x") || name.ends_with(".y");
        // Outer parameters aren't searched here; a file sees one only by declaring it.
        const Node* value = parameters_.values.Find(axis ? name.substr(0, name.size() - 2) : name);
        if (!value) where_.Fail("unknown parameter", name);
        if (!axis) return *value;
        if (value->AsList().size() != 2) value->Fail("expected two numbers for", value->key);
        // The comparison serves as the index: for `size: [3, 4]`, "size.x" takes item 0 and
        // "size.y" item 1, which is 4.
        return value->items[name.ends_with(".y")];
    }

    // Drops spaces even if the symbol isn't there, which Factor relies on, since TakeWord stops at
    // a space.
    bool Take(char symbol) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(symbol)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float Sum() {
        float sum = Product();
        // Works from left to right, so 8 - 3 - 2 is 3.
        for (bool plus; (plus = Take('+')) || Take('-');) sum += plus ? Product() : -Product();
        return sum;
    }

    float Product() {
        float product = Factor();
        // Division by zero gives an infinity or a NaN, which ToReal refuses when it reads the
        // result.
        for (bool times; (times = Take('*')) || Take('/');) product = times ? product * Factor() : product / Factor();
        return product;
    }

    float Factor() {
        if (Take('-')) return -Factor();
        if (Take('(')) {
            const float value = Sum();
            if (!Take(')')) where_.Fail("missing ')' before", rest_);
            return value;
        }
        const std::string_view word = TakeWord(rest_);
        // A name in arithmetic must start with a letter; anything else is read as a number, and
        // fails if it isn't one.
        const bool named = !word.empty() && std::isalpha(static_cast<unsigned char>(word[0]));
        return ToReal(named ? Value(word) : where_.With(word));
    }

    const Parameters& parameters_;
    const Node& where_;
    std::string_view rest_;
};

}  // namespace

const Node* Parameters::Find(std::string_view name) const {
    const Node* value = values.Find(name);
    // An inner value hides an outer one of the same name.
    return value || !outer ? value : outer->Find(name);
}

Node Parameters::Fill(const Node& node) const {
    const auto hasDollar = [](const std::string& text) { return text.find('$') != text.npos; };
    Node filled = hasDollar(node.text) ? Filler(*this, node, node.text).Fill()
                                       : Node{node.kind, node.line, node.file, {}, node.text};
    // Set last, because a value put in whole brings along its parameter's key.
    filled.key = hasDollar(node.key) ? Filler(*this, node, node.key).Fill().AsText() : node.key;
    filled.items.reserve(node.items.size());
    for (const Node& item : node.items) filled.items.push_back(Fill(item));
    return filled;
}

}  // namespace ember
