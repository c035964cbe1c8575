// Writes the sample graph and a graph the size of a ten-floor run enciphered, each next to the
// summary the independent reader must print.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "../GraphSummary.h"
#include "../SampleGraph.h"
#include "format/DesCbcCipher.h"
#include "format/FormatError.h"
#include "format/NrbfWriter.h"

namespace {

// Two digits make one byte, so a string starting with 0aff gives 10 and 255 first. The length is
// checked up front, so each substr has two characters to take; a pair that holds no number makes
// std::stoi throw, which main reports.
format::DesCbcCipher::Block BlockFromHex(const std::string& hex) {
    format::DesCbcCipher::Block block{};
    if (hex.size() != block.size() * 2) {
        throw format::FormatError("a key or vector is 16 hexadecimal digits");
    }
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
    }
    return block;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Output is buffered, so a write error may show only at the flush. A failed open leaves the
    // stream in a failed state and ends here too.
    if (!out.flush()) {
        throw format::FormatError("cannot write " + path);
    }
}

void WriteSample(const format::Graph& graph, const format::DesCbcCipher& cipher,
                 const std::string& prefix) {
    const std::vector<std::uint8_t> sealed = cipher.Encrypt(format::NrbfWriter::Write(graph));
    // Built from the byte range, so zero bytes in the ciphertext are kept.
    WriteFile(prefix + ".dat", std::string(sealed.begin(), sealed.end()));
    WriteFile(prefix + ".expected", format::testing::Summarise(graph).Text());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: format_mono_samples OUT_PREFIX KEY_HEX IV_HEX\n";
        return 2;
    }
    try {
        // Both blocks are parsed before any file is written, so a malformed key or vector leaves
        // no output behind.
        const format::DesCbcCipher cipher(BlockFromHex(argv[2]), BlockFromHex(argv[3]));
        const std::string prefix = argv[1];
        WriteSample(format::testing::SampleGraph(), cipher, prefix + "-kinds");
        WriteSample(format::testing::RunLikeGraph(10), cipher, prefix + "-run");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
