/*
 * Pixel operations on an RGBA buffer reached through At, which checks no bounds, so Put, Crop and
 * Copy test coordinates before they touch it. Fill goes through Put, while Blit and Stamp share
 * Copy. Nothing here blends: a written pixel replaces the old one whole, alpha included.
 */
#include "art/tool/Image.h"

#include <algorithm>

namespace art {

void Image::Put(int x, int y, std::uint32_t rgb, std::uint8_t alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t* p = At(x, y);
    p[0] = static_cast<std::uint8_t>(rgb >> 16);
    p[1] = static_cast<std::uint8_t>(rgb >> 8);
    p[2] = static_cast<std::uint8_t>(rgb);
    p[3] = alpha;
}

void Image::Fill(int x, int y, int w, int h, std::uint32_t rgb, std::uint8_t alpha) {
    for (int yy = std::max(0, y); yy < std::min(height, y + h); ++yy) {
        for (int xx = std::max(0, x); xx < std::min(width, x + w); ++xx) {
            Put(xx, yy, rgb, alpha);
        }
    }
}

// The result is w by h even when the rectangle runs past the right or bottom edge; the part
// outside keeps the zeros of a new image and so is clear.
Image Image::Crop(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int yy = 0; yy < h; ++yy) {
        for (int xx = 0; xx < w; ++xx) {
            if (x + xx < width && y + yy < height) {
                std::copy_n(At(x + xx, y + yy), 4, out.At(xx, yy));
            }
        }
    }
    return out;
}

void Image::Blit(const Image& source, int x, int y) {
    Copy(source, x, y, true);
}

void Image::Stamp(const Image& source, int x, int y) {
    Copy(source, x, y, false);
}

// Only the right and bottom edges are tested, so x and y must be zero or more.
void Image::Copy(const Image& source, int x, int y, bool withClear) {
    for (int yy = 0; yy < source.height; ++yy) {
        for (int xx = 0; xx < source.width; ++xx) {
            if (x + xx < width && y + yy < height && (withClear || source.At(xx, yy)[3] != 0)) {
                std::copy_n(source.At(xx, yy), 4, At(x + xx, y + yy));
            }
        }
    }
}

void Image::Multiply(Tint tint) {
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        if (tint.grey) {
            // Perceived brightness, so the figure keeps its light and dark parts.
            const int luma = (rgba[i] * 299 + rgba[i + 1] * 587 + rgba[i + 2] * 114) / 1000;
            rgba[i] = rgba[i + 1] = rgba[i + 2] = static_cast<std::uint8_t>(luma);
        }
        // A tint of 255 leaves a channel as it is, and 128 turns 200 into 100. Alpha is not
        // touched.
        rgba[i] = static_cast<std::uint8_t>(rgba[i] * tint.r / 255);
        rgba[i + 1] = static_cast<std::uint8_t>(rgba[i + 1] * tint.g / 255);
        rgba[i + 2] = static_cast<std::uint8_t>(rgba[i + 2] * tint.b / 255);
    }
}

}  // namespace art
