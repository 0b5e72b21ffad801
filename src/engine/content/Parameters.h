#pragma once

#include "engine/content/Node.h"

namespace ember {

/// The values of a template's parameters for one use of it.
struct Parameters {
    Node values;
    /// Those of the file that uses the template.
    const Parameters* outer = nullptr;

    /// The value of a parameter, here or further out, or null.
    const Node* Find(std::string_view name) const;
    /// A copy of `node` with every `$name` and `$(arithmetic)` in its keys and values filled in.
    Node Fill(const Node& node) const;
};

}  // namespace ember
