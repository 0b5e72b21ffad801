#pragma once

#include <string>
#include <vector>

#include "engine/content/Content.h"

namespace ember::playtest {

struct ContentFindings {
    std::vector<std::string> errors;
    /// Paths within the content folder.
    std::vector<std::string> unused;
};

/// Loads every listed scene, and so all that they reach, and parses the YAML files that they don't.
ContentFindings CheckContent(Content& content);

}  // namespace ember::playtest
