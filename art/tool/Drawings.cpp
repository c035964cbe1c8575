#include "art/tool/Drawings.h"

#include <cstdlib>

namespace art {
namespace {

std::uint32_t Shade(std::uint32_t rgb, int percent) {
    auto channel = [&](int shift) {
        const int v = static_cast<int>((rgb >> shift) & 0xff) * percent / 100;
        return static_cast<std::uint32_t>(v > 255 ? 255 : v) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

constexpr std::uint32_t kGold = 0xe0b040;
constexpr std::uint32_t kOutline = 0x1a1008;

// A filled box with a light top-left edge and a dark bottom-right edge.
Image Bevelled(int w, int h, std::uint32_t rgb) {
    Image out(w, h);
    out.Fill(0, 0, w, h, Shade(rgb, 40));
    out.Fill(1, 1, w - 2, h - 2, rgb);
    out.Fill(1, 1, w - 2, 1, Shade(rgb, 150));
    out.Fill(1, 1, 1, h - 2, Shade(rgb, 150));
    out.Fill(1, h - 2, w - 2, 1, Shade(rgb, 65));
    out.Fill(w - 2, 1, 1, h - 2, Shade(rgb, 65));
    return out;
}

// A dark-outlined plate with a gilt trim, a shadowed inner edge and studs at the corners: a
// body dark enough that light text reads on it.
Image Framed(int w, int h, std::uint32_t body) {
    Image out(w, h);
    out.Fill(0, 0, w, h, kOutline);
    out.Fill(1, 1, w - 2, h - 2, Shade(kGold, 70));
    out.Fill(1, 1, w - 2, 1, Shade(kGold, 95));
    out.Fill(2, 2, w - 4, h - 4, kOutline);
    out.Fill(3, 3, w - 6, h - 6, body);
    out.Fill(3, 3, w - 6, 1, Shade(body, 140));
    out.Fill(3, h - 4, w - 6, 1, Shade(body, 60));
    for (int y = 4; y < h - 4; y += 3) {
        for (int x = 4 + y % 2 * 3; x < w - 4; x += 7) {
            out.Put(x, y, Shade(body, 88));
        }
    }
    for (const int x : {1, w - 3}) {
        for (const int y : {1, h - 3}) {
            out.Fill(x, y, 2, 2, kGold);
        }
    }
    return out;
}

Image Crosshair(std::uint32_t rgb) {
    Image out(32, 32);
    for (int i = 4; i < 28; ++i) {
        if (i < 12 || i > 19) {
            out.Put(i, 15, rgb);
            out.Put(i, 16, rgb);
            out.Put(15, i, rgb);
            out.Put(16, i, rgb);
        }
    }
    for (int i = 0; i < 32; ++i) {
        for (int j = 0; j < 32; ++j) {
            const int d = (i - 15) * (i - 15) + (j - 15) * (j - 15);
            if (d >= 90 && d <= 110) {
                out.Put(i, j, rgb);
            }
        }
    }
    return out;
}

// A short bow held upright at the right hand of a figure standing in a 32 px cell: the limbs
// curve out to the right, the string runs straight through the hand.
Image Bow(std::uint32_t wood) {
    Image out(32, 32);
    constexpr int kTop = 6;
    constexpr int kBottom = 28;
    constexpr int kString = 23;
    for (int y = kTop; y <= kBottom; ++y) {
        const int fromMiddle = y - (kTop + kBottom) / 2;
        const int bulge = 5 - fromMiddle * fromMiddle * 5 / 121;
        const int x = kString + bulge;
        out.Put(x - 1, y, kOutline);
        out.Put(x, y, wood);
        out.Put(x + 1, y, Shade(wood, 60));
        out.Put(x + 2, y, kOutline);
    }
    for (int y = kTop + 1; y < kBottom; ++y) {
        out.Put(kString, y, 0xd8d4c0);
    }
    out.Fill(kString, kTop - 1, 2, 1, kOutline);
    out.Fill(kString, kBottom + 1, 2, 1, kOutline);
    out.Fill(kString + 4, (kTop + kBottom) / 2 - 1, 2, 3, Shade(wood, 130));
    return out;
}

Image Exclamation(std::uint32_t rgb) {
    Image out(16, 16);
    out.Fill(6, 1, 4, 9, 0x000000);
    out.Fill(7, 2, 2, 7, rgb);
    out.Fill(6, 11, 4, 4, 0x000000);
    out.Fill(7, 12, 2, 2, rgb);
    return out;
}

// Dark speckles make the fog read as fog rather than a hole.
Image Fog() {
    Image out(32, 32);
    out.Fill(0, 0, 32, 32, 0x08080c);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if ((x * 7 + y * 13) % 11 == 0) {
                out.Put(x, y, 0x14141c);
            }
        }
    }
    return out;
}

// A card strip: a frame with an inset square for the card's icon on the left.
Image Thumbnail(std::uint32_t rgb) {
    Image out = Bevelled(100, 30, rgb);
    out.Fill(4, 4, 22, 22, Shade(rgb, 45));
    return out;
}

// A card face: a border in the floor's colour, a thin gilt line and corner studs around a
// parchment field, with a slightly deeper well where the card's picture sits.
Image CardFrame(std::uint32_t rgb) {
    Image out = Bevelled(48, 64, rgb);
    out.Fill(3, 3, 42, 58, Shade(kGold, 75));
    out.Fill(4, 4, 40, 56, 0xeee2c6);
    out.Fill(6, 6, 36, 28, 0xdccba4);
    out.Fill(6, 6, 36, 1, 0xc4b088);
    out.Fill(8, 37, 32, 1, Shade(rgb, 120));
    for (const int x : {1, 45}) {
        for (const int y : {1, 61}) {
            out.Fill(x, y, 2, 2, kGold);
        }
    }
    return out;
}

// A chest's box below the lid line at y = 15: planks, two gold bands and a dark outline.
void ChestBody(Image& out, std::uint32_t wood) {
    out.Fill(3, 15, 26, 14, kOutline);
    out.Fill(4, 16, 24, 12, wood);
    for (int y = 19; y < 28; y += 4) {
        out.Fill(4, y, 24, 1, Shade(wood, 70));
    }
    out.Fill(4, 27, 24, 1, Shade(wood, 55));
    out.Fill(8, 16, 2, 12, kGold);
    out.Fill(22, 16, 2, 12, kGold);
    out.Fill(29, 17, 1, 12, Shade(wood, 30));
}

// Shut: a rounded lid over the box and a lock in the middle.
Image ClosedChest(std::uint32_t wood) {
    Image out(32, 32);
    ChestBody(out, wood);
    out.Fill(4, 7, 24, 9, kOutline);
    out.Fill(3, 9, 26, 7, kOutline);
    out.Fill(5, 8, 22, 7, Shade(wood, 115));
    out.Fill(4, 10, 24, 5, Shade(wood, 115));
    out.Fill(5, 8, 22, 1, Shade(wood, 140));
    out.Fill(8, 8, 2, 7, kGold);
    out.Fill(22, 8, 2, 7, kGold);
    out.Fill(14, 13, 4, 5, kOutline);
    out.Fill(15, 14, 2, 3, kGold);
    return out;
}

// Looted: the lid tipped back showing its inside, the box open with a few coins left in it.
Image OpenChest(std::uint32_t wood) {
    Image out(32, 32);
    out.Fill(4, 2, 24, 12, kOutline);
    out.Fill(5, 3, 22, 10, Shade(wood, 60));
    out.Fill(8, 3, 2, 10, Shade(kGold, 80));
    out.Fill(22, 3, 2, 10, Shade(kGold, 80));
    ChestBody(out, wood);
    out.Fill(4, 13, 24, 4, 0x0c0804);
    out.Fill(4, 12, 24, 1, kOutline);
    const int coins[][2] = {{7, 14}, {11, 15}, {15, 14}, {19, 15}, {23, 14}, {13, 13}, {20, 13}};
    for (const auto& coin : coins) {
        out.Fill(coin[0], coin[1], 2, 1, kGold);
        out.Put(coin[0], coin[1] + 1, Shade(kGold, 70));
    }
    return out;
}

}  // namespace

Image DrawPicture(const Drawn& drawn) {
    switch (drawn.kind) {
        case Drawing::Hidden:
            return Image(32, 32);
        case Drawing::Fog:
            return Fog();
        case Drawing::Dimming: {
            Image out(32, 32);
            out.Fill(0, 0, 32, 32, drawn.rgb, 140);
            return out;
        }
        case Drawing::FogInSight: {
            // Darker than the dimming, so what is only glimpsed stays apart from what is known.
            Image out(32, 32);
            out.Fill(0, 0, 32, 32, drawn.rgb, 190);
            return out;
        }
        case Drawing::Crosshair:
            return Crosshair(drawn.rgb);
        case Drawing::Button:
            // A quarter of the menu button's size, so it is drawn at exactly four times.
            return Framed(60, 19, drawn.rgb);
        case Drawing::Panel:
            // Twice as wide as tall: the wide message bar and the taller info panels stretch it
            // about as much across as down.
            return Framed(96, 48, drawn.rgb);
        case Drawing::CardFrame:
            return CardFrame(drawn.rgb);
        case Drawing::ThumbnailFrame:
            return Thumbnail(drawn.rgb);
        case Drawing::NameDescription:
            return Bevelled(80, 24, drawn.rgb);
        case Drawing::Exclamation:
            return Exclamation(drawn.rgb);
        case Drawing::ClosedChest:
            return ClosedChest(drawn.rgb);
        case Drawing::OpenChest:
            return OpenChest(drawn.rgb);
        case Drawing::Bow:
            return Bow(drawn.rgb);
    }
    return Image(32, 32);
}

}  // namespace art
