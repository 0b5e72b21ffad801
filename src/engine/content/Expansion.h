#pragma once

#include "engine/content/Parameters.h"

namespace ember {

class Content;

/// Whether an entry of an object names a component, which it does by starting with a capital.
bool IsComponent(const Node& entry);

/// Turns an object as it is written into the object that it means: templates pulled in, parameters filled, overrides
/// laid over what they override.
class Expansion {
public:
    explicit Expansion(Content& content) : content_(content) {}

    /// `use` supplies the values of the file's parameters, and loses them.
    Node File(const Node& file, Node& use, const Parameters* outer);
    Node Object(Node object, const Parameters* scope);

private:
    void Override(Node& base, Node changes, const Parameters* scope);
    void OverrideChild(Node& parent, Node child, const Parameters* scope);

    Content& content_;
    std::vector<const Node*> open_;  // The files being expanded, outermost first.
};

}  // namespace ember
