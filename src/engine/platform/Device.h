#pragma once

#include <functional>
#include <string>

namespace ember {

/// What the game asks of the machine it runs on. The platform fills it in; without one it is inert.
class Device {
public:
    /// The system's language as a two-letter ISO 639 code.
    std::string language = "en";
    /// Shows a web page in the system's browser.
    std::function<void(const std::string& address)> openLink = [](const std::string&) {};
    /// Set to end the program after this tick.
    bool quit = false;
};

}  // namespace ember
