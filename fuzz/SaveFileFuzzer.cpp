// The save file as the game reads it from the data folder: deciphered, then the object graph,
// then the run record. Anything but a clean refusal is a fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/FormatError.h"
#include "fuzz/HeadlessGame.h"
#include "run/save/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The records a save holds are made inside a running game.
    static vf::fuzz::HeadlessGame game;
    static const auto keys = vf::save::SaveKeys::Defaults();
    try {
        vf::save::DecodeSave(std::span(data, size), keys);
    } catch (const format::FormatError&) {
    }
    return 0;
}
