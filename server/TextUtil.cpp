/*
 * Replaces literal text and checks UTF-8 one decoded character at a time, for the server's other
 * code.
 */
#include "server/TextUtil.h"

#include "format/Utf8.h"

namespace vf::server {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that contains the sought text
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

namespace {

bool IsAllowedControl(unsigned char byte) {
    return byte == '\t' || byte == '\n' || byte == '\r';
}

}  // namespace

bool IsCleanUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto character = format::DecodeUtf8(text.substr(i));
        if (!character) {
            return false;
        }
        const char32_t code = character->code;
        if ((code < 0x20 && !IsAllowedControl(static_cast<unsigned char>(code))) || code == 0x7F) {
            return false;
        }
        // Steps by the decoded length, so the next pass starts on a character boundary.
        i += character->length;
    }
    return true;
}

}  // namespace vf::server
