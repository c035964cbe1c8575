#include <gtest/gtest.h>

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <random>
#include <string>

#include "format/DesCbcCipher.h"
#include "format/FormatError.h"

namespace format {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

DesCbcCipher::Block BlockFromHex(const std::string& hex) {
    const Bytes bytes = FromHex(hex);
    DesCbcCipher::Block block{};
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

const DesCbcCipher kCipher(BlockFromHex("0123456789abcdef"), BlockFromHex("1234567890abcdef"));

TEST(DesCbcCipher, SingleBlockKnownAnswer) {
    // The worked example of the DES standard's textbook: with a zero vector one CBC block is
    // the plain block cipher; the second block is the padding.
    const DesCbcCipher cipher(BlockFromHex("133457799bbcdff1"), BlockFromHex("0000000000000000"));
    const Bytes out = cipher.Encrypt(FromHex("0123456789abcdef"));
    ASSERT_EQ(out.size(), 16U);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), FromHex("85e813540f0ab405"));
}

TEST(DesCbcCipher, CbcKnownAnswer) {
    // The CBC example of the DES modes of operation standard.
    const Bytes plain = Text("Now is the time for all ");
    const Bytes out = kCipher.Encrypt(plain);
    ASSERT_EQ(out.size(), 32U);
    EXPECT_EQ(Bytes(out.begin(), out.begin() + 24),
              FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(kCipher.Decrypt(out), plain);
}

TEST(DesCbcCipher, PaddingAlwaysAddsOneToEightBytes) {
    for (std::size_t length = 0; length <= 17; ++length) {
        const Bytes plain(length, static_cast<std::uint8_t>(length));
        const Bytes out = kCipher.Encrypt(plain);
        EXPECT_EQ(out.size(), (length / 8 + 1) * 8) << length;
        EXPECT_EQ(kCipher.Decrypt(out), plain) << length;
    }
}

TEST(DesCbcCipher, DamagedOrForeignTextIsRejected) {
    const Bytes good = kCipher.Encrypt(Text("a saved run of some length"));
    Bytes lastByteChanged = good;
    lastByteChanged.back() ^= 0x01;
    const DesCbcCipher otherKey(BlockFromHex("fedcba9876543210"), BlockFromHex("1234567890abcdef"));
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"not whole blocks", Bytes(good.begin(), good.end() - 1)},
        {"last block damaged", lastByteChanged},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_THROW(kCipher.Decrypt(bytes), FormatError) << name;
    }
    // A wrong key yields a random last block; its padding is wrong far more often than not,
    // and the stream under it is checked in turn.
    int rejected = 0;
    for (int i = 0; i < 20; ++i) {
        try {
            otherKey.Decrypt(kCipher.Encrypt(Bytes(static_cast<std::size_t>(i), 1)));
        } catch (const FormatError&) {
            ++rejected;
        }
    }
    EXPECT_GE(rejected, 15);
}

TEST(DesCbcCipher, PaddingBytesAreAllChecked) {
    // Deciphers to "...\x02\x03": the last byte names three pad bytes that are not all 3.
    const DesCbcCipher cipher(BlockFromHex("0123456789abcdef"), BlockFromHex("0000000000000000"));
    Bytes plain = Text("abcdefgh");
    plain.insert(plain.end(), {1, 2, 3, 4, 5, 6, 2, 3});
    const Bytes sealed = cipher.Encrypt(plain);
    const Bytes forged(sealed.begin(), sealed.begin() + 16);
    EXPECT_THROW(cipher.Decrypt(forged), FormatError);
    Bytes zeroPad = Text("abcdefgh");
    zeroPad.insert(zeroPad.end(), 8, 0);
    const Bytes zeroSealed = cipher.Encrypt(zeroPad);
    EXPECT_THROW(cipher.Decrypt(Bytes(zeroSealed.begin(), zeroSealed.begin() + 16)), FormatError);
}

// The library's DES in CBC mode over the same padded bytes: the cipher's own tables must give
// its output bit for bit.
Bytes LibraryEncrypt(const DesCbcCipher::Block& key, DesCbcCipher::Block iv, Bytes plain) {
    const std::uint8_t pad = static_cast<std::uint8_t>(8 - plain.size() % 8);
    plain.insert(plain.end(), pad, pad);
    des_ctx context{};
    des_set_key(&context, key.data());
    cbc_encrypt(
        &context,
        [](const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
            des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
        },
        8, iv.data(), plain.size(), plain.data(), plain.data());
    return plain;
}

TEST(DesCbcCipher, MatchesTheLibraryCipherOnSeededTexts) {
    std::mt19937 random(2027);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xff); };
    for (int trial = 0; trial < 200; ++trial) {
        DesCbcCipher::Block key{};
        DesCbcCipher::Block iv{};
        for (std::size_t i = 0; i < 8; ++i) {
            key[i] = byte();
            iv[i] = byte();
        }
        des_ctx weak{};
        if (des_set_key(&weak, key.data()) != 1) {
            continue;
        }
        Bytes plain(static_cast<std::size_t>(random() % 300));
        for (auto& b : plain) {
            b = byte();
        }
        const DesCbcCipher cipher(key, iv);
        const Bytes sealed = cipher.Encrypt(plain);
        ASSERT_EQ(sealed, LibraryEncrypt(key, iv, plain)) << "trial " << trial;
        ASSERT_EQ(cipher.Decrypt(sealed), plain) << "trial " << trial;
    }
}

TEST(DesCbcCipher, WeakKeyIsRefused) {
    EXPECT_THROW(DesCbcCipher(BlockFromHex("0101010101010101"), BlockFromHex("0000000000000000")),
                 FormatError);
}

}  // namespace
}  // namespace format
