/*
 * Checks a text one decoded character at a time and stops at the first malformed sequence or
 * forbidden control character; an empty text passes.
 */
#include "protocol/CleanText.h"

#include "format/Utf8.h"

namespace vf::protocol {

namespace {

bool IsAllowedControl(char32_t code) {
    return code == '\t' || code == '\n' || code == '\r';
}

}  // namespace

bool IsCleanUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto character = format::DecodeUtf8(text.substr(i));
        if (!character) {
            return false;
        }
        const char32_t code = character->code;
        if ((code < 0x20 && !IsAllowedControl(code)) || code == 0x7F) {
            return false;
        }
        // Steps over the whole character, so the next decode starts on a character boundary.
        i += character->length;
    }
    return true;
}

}  // namespace vf::protocol
