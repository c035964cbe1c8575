#pragma once
#include <cstdint>
#include <vector>

#include "art/table/Recipe.h"

namespace art {

// An RGBA picture in memory, 8 bits per channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

    std::uint8_t* At(int x, int y) { return &rgba[static_cast<std::size_t>((y * width + x) * 4)]; }
    const std::uint8_t* At(int x, int y) const {
        return &rgba[static_cast<std::size_t>((y * width + x) * 4)];
    }
    // Sets one pixel from 0xRRGGBB and an alpha.
    void Put(int x, int y, std::uint32_t rgb, std::uint8_t alpha = 255);
    // Fills a rectangle, clipped to the picture.
    void Fill(int x, int y, int w, int h, std::uint32_t rgb, std::uint8_t alpha = 255);
    // A copy of a rectangle.
    Image Crop(int x, int y, int w, int h) const;
    // Copies another picture in with its top-left corner at (x, y).
    void Blit(const Image& source, int x, int y);
    // Copies only the opaque pixels of another picture, so what lies under its clear parts stays.
    void Stamp(const Image& source, int x, int y);
    // Multiplies every colour channel, greying the picture first when the tint asks.
    void Multiply(Tint tint);

  private:
    void Copy(const Image& source, int x, int y, bool withClear);
};

}  // namespace art
