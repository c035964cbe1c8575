// The deciphered save file: the object-graph stream and the run record built from it. Fuzzed
// apart from the cipher, whose any changed byte garbles whole blocks beneath it. A record the
// game accepted must also save again and read back, or the next save would lose the run.
#include <cstddef>
#include <cstdint>
#include <span>

#include "format/FormatError.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"
#include "fuzz/HeadlessGame.h"
#include "run/save/SaveGraphReader.h"
#include "run/save/SaveGraphWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The records a save holds are made inside a running game.
    static vf::fuzz::HeadlessGame game;
    std::shared_ptr<vf::SaveGame> save;
    try {
        save = vf::save::SaveGraphReader::Read(format::NrbfReader::Read(std::span(data, size)));
    } catch (const format::FormatError&) {
        return 0;
    }
    const auto written = format::NrbfWriter::Write(vf::save::SaveGraphWriter::Write(*save));
    vf::save::SaveGraphReader::Read(format::NrbfReader::Read(written));
    return 0;
}
