/*
 * Lowers text byte by byte; the unsigned char parameter keeps negative values away from
 * std::tolower.
 */
#include "content/LowerCase.h"

#include <algorithm>
#include <cctype>

namespace vf {

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace vf
