#pragma once
#include <string>

namespace vf {

// Where the score server is and how to talk to it: deployment settings, never logged.
struct OnlineSettings {
    // Scheme, host and port, no trailing slash.
    std::string serverBaseUrl = "https://localhost:5001";
    // The text appended to every signed value; known to the server alone besides the game.
    std::string signingText;
    // Every exchange gives up after this long.
    double timeoutSeconds = 5;
};

}  // namespace vf
