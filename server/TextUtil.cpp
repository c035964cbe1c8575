/*
 * Substitutes literal text, left to right in one pass.
 */
#include "server/TextUtil.h"

namespace vf::server {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Resumes past the inserted text, so `to` may contain `from`.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace vf::server
