/*
 * Enciphers and deciphers single 64-bit blocks with DES, with the bit-by-bit work done ahead of
 * the per-block path. The bit tables are folded at compile time into permutations looked up a byte
 * at a time and into S-box tables whose outputs are already permuted. The constructor turns a key
 * into sixteen round keys, packed in the byte order the round function reads, and stores them in
 * both orders. Run takes a block through the initial permutation, the sixteen rounds and the final
 * permutation, and which schedule it is handed decides the direction.
 */
#include "format/DesBlock.h"

#include <bit>
#include <cstddef>

namespace format {

namespace {

// The standard's tables: bit positions count from 1 at the most significant bit.
constexpr std::uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2,  60, 52, 44, 36, 28, 20, 12, 4,  62, 54, 46, 38, 30, 22,
    14, 6,  64, 56, 48, 40, 32, 24, 16, 8,  57, 49, 41, 33, 25, 17, 9,  1,  59, 51, 43, 35,
    27, 19, 11, 3,  61, 53, 45, 37, 29, 21, 13, 5,  63, 55, 47, 39, 31, 23, 15, 7};

// Entry k names the bit of the eight joined S-box outputs that lands at output bit k + 1, so bit
// 16 moves to bit 1.
constexpr std::uint8_t kRoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23,
                                                26, 5, 18, 31, 10, 2,  8,  24, 14, 32, 27,
                                                3,  9, 19, 13, 30, 6,  22, 11, 4,  25};

// The first 28 entries fill the key half c, the last 28 the half d. No entry is a multiple of 8,
// so the lowest bit of each key byte has no effect on the round keys.
constexpr std::uint8_t kKeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
                                          10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
                                          63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
                                          14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// Six entries per S-box, as positions in the 56 bits of c followed by d. The first 24 stay within
// 1 to 28, so S-boxes 0 to 3 draw on c alone and 4 to 7 on d alone.
constexpr std::uint8_t kKeyChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// The turns add up to 28, so after the sixteenth round both key halves are back where they began.
constexpr std::uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

// Each box is four rows of 16 entries laid end to end.
constexpr std::uint8_t kSBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

// Bit `position` (from 1, most significant first) of a value `width` bits wide.
constexpr std::uint64_t BitOf(std::uint64_t value, int position, int width) {
    // Position 1 shifts by width - 1 and position width by 0, so a position must lie within 1 to
    // width.
    return (value >> (width - position)) & 1;
}

// A 64-bit permutation as eight tables, one per input byte: what each byte value contributes.
struct BytePermutation {
    // Index 0 is the most significant byte of the input.
    std::uint64_t byByte[8][256] = {};

    std::uint64_t operator()(std::uint64_t value) const {
        std::uint64_t out = 0;
        for (int i = 0; i < 8; ++i) {
            // Different input bytes feed different output bits, so OR merges their shares without
            // a clash.
            out |= byByte[i][(value >> (56 - 8 * i)) & 0xff];
        }
        return out;
    }
};

// from[k] names the input bit that lands at output bit k + 1.
constexpr BytePermutation MakePermutation(const std::uint8_t (&from)[64]) {
    BytePermutation table;
    for (int out = 0; out < 64; ++out) {
        const int in = from[out] - 1;
        for (int value = 0; value < 256; ++value) {
            // For out = 0 the initial permutation names bit 58, so in is 57: byte 7, bit 6 of that
            // byte. Each value of byte 7 with bit 6 set therefore contributes the top output bit.
            if ((value >> (7 - in % 8)) & 1) {
                table.byByte[in / 8][value] |= std::uint64_t{1} << (63 - out);
            }
        }
    }
    return table;
}

// Swaps the roles of input and output bit. The table must name each of 1 to 64 exactly once, or
// some entries would stay 0, which is no valid position.
constexpr std::array<std::uint8_t, 64> Inverse(const std::uint8_t (&from)[64]) {
    std::array<std::uint8_t, 64> inverse{};
    for (int out = 0; out < 64; ++out) {
        // With from[0] = 58, inverse[57] becomes 1: the bit that went from 58 to 1 goes back.
        inverse[from[out] - 1] = static_cast<std::uint8_t>(out + 1);
    }
    return inverse;
}

constexpr auto kFinalOrder = Inverse(kInitialPermutation);

// Copies the order into a built-in array because MakePermutation takes a reference to one, not a
// std::array.
constexpr BytePermutation MakeFinalPermutation() {
    std::uint8_t from[64] = {};
    for (int i = 0; i < 64; ++i) {
        from[i] = kFinalOrder[i];
    }
    return MakePermutation(from);
}

// Each S-box's output for every 6-bit input, already moved through the round's permutation.
struct RoundTables {
    std::uint32_t spread[8][64] = {};
};

constexpr RoundTables MakeRoundTables() {
    RoundTables tables;
    for (int box = 0; box < 8; ++box) {
        for (int input = 0; input < 64; ++input) {
            // The outer two of the six bits pick the row and the inner four the column. Input 27
            // (011011) gives row 1, column 13, and S-box 0 holds 5 there.
            const int row = ((input >> 4) & 2) | (input & 1);
            const int column = (input >> 1) & 0xf;
            const std::uint32_t nibble = kSBoxes[box][row * 16 + column];
            // The nibble's bits sit at positions 4 * box + 1 .. 4 * box + 4 before the permutation.
            const std::uint32_t placed = nibble << (28 - 4 * box);
            std::uint32_t permuted = 0;
            for (int out = 0; out < 32; ++out) {
                // Permuting here, once per table entry, leaves a round with eight lookups and no
                // bit permutation of its own.
                permuted |= static_cast<std::uint32_t>(BitOf(placed, kRoundPermutation[out], 32))
                            << (31 - out);
            }
            tables.spread[box][input] = permuted;
        }
    }
    return tables;
}

constexpr BytePermutation kInitial = MakePermutation(kInitialPermutation);
constexpr BytePermutation kFinal = MakeFinalPermutation();
constexpr RoundTables kRound = MakeRoundTables();

// The expansion gives S-box i the half's bits 4i .. 4i + 5 (bit 0 being bit 32), which is the
// half turned right by 27 - 4i: one turn by 3 puts the groups of boxes 0, 2, 4, 6 in its four
// bytes, one turn by 7 those of boxes 7, 1, 3, 5.
constexpr std::uint32_t kGroups = 0x3f3f3f3f;

// Byte 0 is the least significant. The mask drops the groups above the wanted one, which the shift
// leaves in place.
template <std::size_t Box>
std::uint32_t Spread(std::uint32_t groups, int byte) {
    return kRound.spread[Box][(groups >> (8 * byte)) & 0x3f];
}

// The keys are mixed in after masking, so each byte still holds a 6-bit table index. The box
// numbers and bytes below must match the packing of RoundKey in the constructor. Each box fills
// four output bits of its own, so XOR simply joins them.
std::uint32_t RoundFunction(std::uint32_t half, std::uint32_t evenKey, std::uint32_t oddKey) {
    const std::uint32_t even = (std::rotr(half, 3) & kGroups) ^ evenKey;
    const std::uint32_t odd = (std::rotr(half, 7) & kGroups) ^ oddKey;
    return Spread<0>(even, 3) ^ Spread<2>(even, 2) ^ Spread<4>(even, 1) ^ Spread<6>(even, 0) ^
           Spread<7>(odd, 3) ^ Spread<1>(odd, 2) ^ Spread<3>(odd, 1) ^ Spread<5>(odd, 0);
}

}  // namespace

DesBlock::DesBlock(const std::array<std::uint8_t, 8>& key) {
    std::uint64_t whole = 0;
    for (const std::uint8_t byte : key) {
        // The first key byte ends up most significant, as the table positions expect.
        whole = whole << 8 | byte;
    }
    std::uint32_t c = 0;
    std::uint32_t d = 0;
    for (int i = 0; i < 28; ++i) {
        c = c << 1 | static_cast<std::uint32_t>(BitOf(whole, kKeyChoice1[i], 64));
        d = d << 1 | static_cast<std::uint32_t>(BitOf(whole, kKeyChoice1[i + 28], 64));
    }
    constexpr std::uint32_t kMask = (1u << 28) - 1;
    for (std::size_t round = 0; round < 16; ++round) {
        const int shift = kKeyShifts[round];
        // Turns the 28-bit half left within its 32-bit word: the right shift brings the top bits
        // round, and the mask clears what moved past bit 27.
        c = ((c << shift) | (c >> (28 - shift))) & kMask;
        d = ((d << shift) | (d >> (28 - shift))) & kMask;
        // Places c at positions 1 to 28 and d at 29 to 56, the numbering kKeyChoice2 uses.
        const std::uint64_t cd = static_cast<std::uint64_t>(c) << 28 | d;
        std::uint32_t groups[8] = {};
        for (std::size_t box = 0; box < 8; ++box) {
            for (std::size_t bit = 0; bit < 6; ++bit) {
                groups[box] = groups[box] << 1 |
                              static_cast<std::uint32_t>(BitOf(cd, kKeyChoice2[box * 6 + bit], 56));
            }
        }
        RoundKey& roundKey = forwards_[round];
        roundKey.even = groups[0] << 24 | groups[2] << 16 | groups[4] << 8 | groups[6];
        roundKey.odd = groups[7] << 24 | groups[1] << 16 | groups[3] << 8 | groups[5];
        // Deciphering runs the same rounds with the keys in reverse, so round 0's key goes to slot
        // 15.
        backwards_[15 - round] = roundKey;
    }
}

std::uint64_t DesBlock::Run(std::uint64_t block, const Schedule& keys) {
    const std::uint64_t permuted = kInitial(block);
    std::uint32_t left = static_cast<std::uint32_t>(permuted >> 32);
    std::uint32_t right = static_cast<std::uint32_t>(permuted);
    // Two rounds a turn, so the halves trade places without a copy.
    for (std::size_t round = 0; round < 16; round += 2) {
        // Each round changes one half by a value computed from the other, so repeating it with the
        // same key undoes it. The second line must see the left half already updated by the first.
        left ^= RoundFunction(right, keys[round].even, keys[round].odd);
        right ^= RoundFunction(left, keys[round + 1].even, keys[round + 1].odd);
    }
    // The last round's halves are not swapped.
    return kFinal(static_cast<std::uint64_t>(right) << 32 | left);
}

}  // namespace format
