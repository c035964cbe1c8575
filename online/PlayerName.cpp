/*
 * Filters a name byte by byte, keeping the order; input without an allowed character gives an
 * empty string.
 */
#include "online/PlayerName.h"

namespace vf {

std::string CleanName(std::string_view typed) {
    std::string name;
    for (const char c : typed) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == ' ' || c == '-') {
            name += c;
        }
    }
    return name;
}

}  // namespace vf
