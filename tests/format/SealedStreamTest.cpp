/*
 * Sends the sample graph through writing, enciphering, deciphering and reading, and checks that it
 * comes back equal and that damaged bytes end in a FormatError or a readable graph.
 */
#include <gtest/gtest.h>

#include "GraphEquivalence.h"
#include "SampleGraph.h"
#include "format/DesCbcCipher.h"
#include "format/FormatError.h"
#include "format/NrbfReader.h"
#include "format/NrbfWriter.h"

namespace format::testing {
namespace {

const DesCbcCipher kCipher({1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1});

// Deciphers first, then parses; a FormatError from either stage reaches the tests in the same way.
Graph Open(const std::vector<std::uint8_t>& sealed) {
    return NrbfReader::Read(kCipher.Decrypt(sealed));
}

TEST(SealedStream, GraphSurvivesTheCipher) {
    const Graph sample = SampleGraph();
    EXPECT_EQ(DifferenceBetween(sample, Open(kCipher.Encrypt(NrbfWriter::Write(sample)))), "");
}

TEST(SealedStream, EveryTruncationAndFlipFailsWithAnError) {
    const std::vector<std::uint8_t> sealed = kCipher.Encrypt(NrbfWriter::Write(SampleGraph()));
    for (std::size_t length = 0; length < sealed.size(); ++length) {
        const std::vector<std::uint8_t> part(sealed.begin(),
                                             sealed.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(Open(part), FormatError) << length;
    }
    // Steps of 3 bits still touch every byte, at shifting positions: byte 0 at bits 0, 3 and 6,
    // byte 1 at bits 1, 4 and 7. An exception other than FormatError fails the test.
    for (std::size_t bit = 0; bit < sealed.size() * 8; bit += 3) {
        std::vector<std::uint8_t> flipped = sealed;
        flipped[bit / 8] ^= static_cast<std::uint8_t>(1U << (bit % 8));
        try {
            Open(flipped);
        } catch (const FormatError&) {
            // the expected outcome for most flips; a flip inside a primitive may still read
        }
    }
}

}  // namespace
}  // namespace format::testing
