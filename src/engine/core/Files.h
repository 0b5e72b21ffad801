#pragma once

#include <optional>
#include <string>

namespace ember {

/// A whole file, or nothing if it can't be read. On a phone this also reaches into the installed package.
std::optional<std::string> ReadFile(const std::string& path);

/// The content folder that is installed beside the program, with a trailing slash.
std::string InstalledAssets();

}  // namespace ember
