/*
 * Builds the cipher key and vector for the save file: it starts from constants, lets two
 * environment variables each replace one block, then tries the pair in a cipher before returning
 * it. A bad override costs only its own block.
 */
#include "run/save/SaveKeys.h"

#include <cstdlib>
#include <optional>

#include "engine/log/Log.h"
#include "format/FormatError.h"

namespace vf::save {

namespace {

using Block = format::DesCbcCipher::Block;

std::optional<Block> BlockFromHex(const std::string& hex) {
    Block block{};
    if (hex.size() != block.size() * 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        unsigned value = 0;
        for (const char digit : hex.substr(i * 2, 2)) {
            // Setting bit 0x20 folds 'A'..'F' onto 'a'..'f' (0x41 becomes 0x61). Decimal digits
            // are tested unfolded, since the fold would also turn the control character 0x10 into
            // '0'.
            const char lower = static_cast<char>(digit | 0x20);
            if (digit >= '0' && digit <= '9') {
                value = value * 16 + static_cast<unsigned>(digit - '0');
            } else if (lower >= 'a' && lower <= 'f') {
                value = value * 16 + static_cast<unsigned>(lower - 'a' + 10);
            } else {
                return std::nullopt;
            }
        }
        block[i] = static_cast<std::uint8_t>(value);
    }
    return block;
}

void Override(Block& block, const char* variable, engine::Log& log) {
    const char* text = std::getenv(variable);
    // An empty variable counts as unset and brings no warning.
    if (text == nullptr || *text == '\0') {
        return;
    }
    if (auto parsed = BlockFromHex(text)) {
        block = *parsed;
    } else {
        log.Warning(std::string(variable) +
                    " is not 16 hexadecimal digits; the built-in value is used");
    }
}

}  // namespace

SaveKeys SaveKeys::Defaults() {
    return {{0x56, 0x65, 0x11, 0x6c, 0x6c, 0x66, 0x61, 0x31},
            {0x0f, 0x1e, 0x2d, 0x3c, 0x4b, 0x5a, 0x69, 0x78}};
}

SaveKeys SaveKeys::FromEnvironment(engine::Log& log) {
    SaveKeys keys = Defaults();
    Override(keys.key, "VELLUMFALL_SAVE_KEY", log);
    Override(keys.iv, "VELLUMFALL_SAVE_IV", log);
    // The cipher's constructor serves as the test for a weak key; the object itself is not used.
    // Only the key falls back, so a valid vector override stays in force.
    try {
        format::DesCbcCipher check(keys.key, keys.iv);
    } catch (const format::FormatError&) {
        log.Warning("VELLUMFALL_SAVE_KEY is a weak key; the built-in value is used");
        keys.key = Defaults().key;
    }
    return keys;
}

}  // namespace vf::save
