/*
 * Builds a form body by escaping names and values separately, so an '&' or '=' inside the data
 * can't pass for a separator.
 */
#include "engine/net/FormEncoding.h"

namespace engine {

namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

}  // namespace

std::string FormEscape(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // A negative char would give a negative index into Hex below. Byte 0xE9 becomes "%E9".
        const auto c = static_cast<unsigned char>(ch);
        if (KeptAsIs(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 0x0F];
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Even an empty field adds "=", so body is empty only before the first one.
        if (!body.empty()) {
            body += '&';
        }
        body += FormEscape(name) + '=' + FormEscape(value);
    }
    return body;
}

}  // namespace engine
