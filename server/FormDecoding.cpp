/*
 * Splits URL-encoded text into name and value pairs. DecodeForm cuts at each "&", then at the
 * first "=" of a piece, and only then decodes, so an encoded "%26" or "%3D" ends up as data and
 * not as a separator. A repeated name keeps all its values, in order, for the caller to judge.
 */
#include "server/FormDecoding.h"

namespace vf::server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // Two characters must follow the "%": in "%41" i + 2 is 2, under the size 3, and the
        // digits give 4 * 16 + 1 = 65, an "A"; in "%4" the test fails and the "%" is kept.
        const int high = c == '%' && i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::multimap<std::string, std::string> DecodeForm(std::string_view text) {
    std::multimap<std::string, std::string> fields;
    while (!text.empty()) {
        const auto end = text.find('&');
        const std::string_view piece = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (piece.empty()) {
            continue;
        }
        const auto equals = piece.find('=');
        fields.emplace(Decode(piece.substr(0, equals)), equals == std::string_view::npos
                                                            ? std::string()
                                                            : Decode(piece.substr(equals + 1)));
    }
    return fields;
}

}  // namespace vf::server
