/*
 * Turns a run record into the bytes of a save file and back: the record becomes an object graph,
 * the graph is serialized, and the result is enciphered with DES in CBC mode. Decoding undoes
 * these steps in reverse and needs the same key and iv.
 */
#include "run/save/SaveCodec.h"

#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"
#include "run/SaveGame.h"
#include "run/save/SaveGraphReader.h"
#include "run/save/SaveGraphWriter.h"

namespace vf::save {

std::vector<std::uint8_t> EncodeGraph(const SaveGame& save) {
    return format::NrbfWriter::Write(SaveGraphWriter::Write(save));
}

std::vector<std::uint8_t> EncodeSave(const SaveGame& save, const SaveKeys& keys) {
    return SealGraph(EncodeGraph(save), keys);
}

std::vector<std::uint8_t> SealGraph(std::vector<std::uint8_t> graph, const SaveKeys& keys) {
    const format::DesCbcCipher cipher(keys.key, keys.iv);
    return cipher.Encrypt(std::move(graph));
}

std::shared_ptr<SaveGame> DecodeSave(std::span<const std::uint8_t> bytes, const SaveKeys& keys) {
    const format::DesCbcCipher cipher(keys.key, keys.iv);
    return SaveGraphReader::Read(format::NrbfReader::Read(cipher.Decrypt(bytes)));
}

}  // namespace vf::save
