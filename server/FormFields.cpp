/*
 * Reads the fields of a form and throws RequestRefused when one breaks its rules. Text checks
 * count, size and UTF-8, and OptionalText and Integer go through it, so they refuse the same
 * things. The returned references and pointers lead into the caller's map, which must outlive them
 * and the FormFields itself.
 */
#include "server/FormFields.h"

#include <charconv>

#include "protocol/CleanText.h"

namespace vf::server {

const std::string& FormFields::Text(const std::string& name, std::size_t maxBytes) const {
    const auto [first, last] = params.equal_range(name);
    if (first == last) {
        throw RequestRefused(400, "missing field " + name);
    }
    if (std::next(first) != last) {
        throw RequestRefused(400, "field " + name + " is given more than once");
    }
    const std::string& value = first->second;
    if (value.size() > maxBytes) {
        throw RequestRefused(
            413, "field " + name + " is longer than " + std::to_string(maxBytes) + " bytes");
    }
    if (!protocol::IsCleanUtf8(value)) {
        throw RequestRefused(400, "field " + name + " is not clean UTF-8 text");
    }
    return value;
}

const std::string* FormFields::OptionalText(const std::string& name, std::size_t maxBytes) const {
    // Only absence gives null; a field that is present but repeated or too long is still refused.
    return params.contains(name) ? &Text(name, maxBytes) : nullptr;
}

int FormFields::Integer(const std::string& name, int min, int max) const {
    // Eleven characters hold every int with its sign; anything longer is no number of ours.
    const std::string& text = Text(name, 11);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "12x" is refused although 12 was read.
    if (error != std::errc() || at != end || text.empty()) {
        throw RequestRefused(400, "field " + name + " is not a whole number");
    }
    if (value < min || value > max) {
        throw RequestRefused(400, "field " + name + " is outside " + std::to_string(min) + ".." +
                                      std::to_string(max));
    }
    return value;
}

}  // namespace vf::server
