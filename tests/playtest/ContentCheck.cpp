/*
 * Loads the listed scenes first, because the content's record of used paths is what the walk of
 * the folder is compared with. Loadable files absent from that record are listed as unused, and
 * the YAML among them is parsed through the same error collector.
 */
#include "playtest/ContentCheck.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"

namespace ember::playtest {

ContentFindings CheckContent(Content& content) {
    ContentFindings findings;
    // Collects only ContentError; any other exception ends the check.
    const auto attempt = [&errors = findings.errors](const auto& load) {
        try {
            load();
        } catch (const ContentError& error) {
            // A broken template fails every scene that uses it in the same words.
            if (std::ranges::find(errors, error.what()) == errors.end()) errors.emplace_back(error.what());
        }
    };
    for (const std::string& scene : content.settings().scenes) attempt([&] { content.LoadScene(scene); });

    for (const auto& file : std::filesystem::recursive_directory_iterator(content.folder())) {
        const std::string path = file.path().lexically_relative(content.folder()).generic_string();
        const bool loadable = path.ends_with(".yaml") || path.ends_with(".svg") || path.ends_with(".ogg");
        if (loadable && !content.used().contains(path)) findings.unused.push_back(path);
    }
    // The directory iterator gives no fixed order, so sorting makes the findings repeatable.
    std::ranges::sort(findings.unused);
    for (const std::string& path : findings.unused) {
        if (path.ends_with(".yaml")) {
            attempt([&] { Node::Parse(ReadFile(content.folder() + path).value_or(""), path); });
        }
    }
    return findings;
}

}  // namespace ember::playtest
