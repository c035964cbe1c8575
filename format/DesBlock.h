#pragma once
#include <array>
#include <cstdint>

namespace format {

// One DES key, its sixteen round keys worked out once, enciphering and deciphering single
// 64-bit blocks (the first byte of a block is the most significant). The round function and
// both bit permutations are table lookups built once for the program.
class DesBlock {
  public:
    explicit DesBlock(const std::array<std::uint8_t, 8>& key);

    std::uint64_t Encrypt(std::uint64_t block) const { return Run(block, forwards_); }
    std::uint64_t Decrypt(std::uint64_t block) const { return Run(block, backwards_); }

  private:
    // A round key as the round function uses it: the 6-bit groups of S-boxes 0, 2, 4, 6 in the
    // bytes of `even` and those of 7, 1, 3, 5 in the bytes of `odd`, most significant first.
    struct RoundKey {
        std::uint32_t even = 0;
        std::uint32_t odd = 0;
    };
    using Schedule = std::array<RoundKey, 16>;

    static std::uint64_t Run(std::uint64_t block, const Schedule& keys);

    Schedule forwards_{};
    Schedule backwards_{};
};

}  // namespace format
