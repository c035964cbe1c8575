// The deciphered save file: the object-graph stream and the run record built from it. Fuzzed
// apart from the cipher, whose any changed byte garbles whole blocks beneath it.
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/FormatError.h"
#include "format/NrbfReader.h"
#include "fuzz/HeadlessGame.h"
#include "run/save/SaveGraphReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The records a save holds are made inside a running game.
    static vf::fuzz::HeadlessGame game;
    try {
        vf::save::SaveGraphReader::Read(format::NrbfReader::Read(std::span(data, size)));
    } catch (const format::FormatError&) {
    }
    return 0;
}
