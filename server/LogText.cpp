/*
 * Copies the text one UTF-8 character at a time, passing printable characters through and writing
 * the rest as backslash escapes.
 */
#include "server/LogText.h"

#include <cstdio>

#include "format/Utf8.h"

namespace vf::server {

std::string EscapeForLog(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto character = format::DecodeUtf8(text.substr(i));
        const auto byte = static_cast<unsigned char>(text[i]);
        // A backslash is excluded although it is printable: doubling it keeps a typed "\n" (logged
        // as "\\n") distinct from a real line break.
        if (character && character->code >= 0x20 && character->code != 0x7F &&
            !(character->code >= 0x80 && character->code < 0xA0) && byte != '\\') {
            out.append(text.substr(i, character->length));
            i += character->length;
            continue;
        }
        if (byte == '\\') {
            out += "\\\\";
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (character) {
            // A control character of more than one byte: escape each of them.
            for (std::size_t b = 0; b < character->length; ++b) {
                // Five bytes hold the backslash, the x, two hex digits and the closing zero.
                // U+0085, the bytes C2 85, comes out as \xc2\x85.
                char escaped[5];
                std::snprintf(escaped, sizeof(escaped), "\\x%02x",
                              static_cast<unsigned char>(text[i + b]));
                out += escaped;
            }
            i += character->length;
            continue;
        } else {
            // Only this one byte is skipped, so decoding starts afresh at the next and a valid
            // character after a stray byte survives.
            char escaped[5];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", byte);
            out += escaped;
        }
        ++i;
    }
    return out;
}

}  // namespace vf::server
