/*
 * Small value types shared by the scene code: float points for placement, whole-number points for
 * grid cells, and the boxes and colours built beside them. They hold no resources and are passed
 * by value.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Multiplies axis by axis, which is how a scale is applied to an offset.
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

// A whole-number point: a grid cell.
struct Int2 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(Int2 a, Int2 b) = default;
    // Orders by x first, then by y.
    friend auto operator<=>(Int2 a, Int2 b) = default;
    friend Int2 operator+(Int2 a, Int2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Int2 operator-(Int2 a, Int2 b) { return {a.x - b.x, a.y - b.y}; }
};

// Packs x into the high 32 bits and y into the low 32, so no two cells share a key. Going through
// uint32 first keeps a negative y from spreading its sign bits over x: y = -1 fills just the low
// half.
struct Int2Hash {
    std::size_t operator()(Int2 p) const noexcept {
        return std::hash<std::uint64_t>{}(
            (static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.x)) << 32) |
            static_cast<std::uint32_t>(p.y));
    }
};

// Cells from min to max, both included; empty when min is beyond max.
struct CellArea {
    Int2 min{0, 0};
    // The default max lies below min, so a fresh area is empty; a single cell has min equal to
    // max.
    Int2 max{-1, -1};
    bool Empty() const { return max.x < min.x || max.y < min.y; }
};

// Axis-aligned rectangle by its centre and full size.
struct Rect {
    Vec2 centre;
    Vec2 size;
    bool Contains(Vec2 p) const {
        // The edges count as inside, and a negative size contains nothing.
        return std::abs(p.x - centre.x) <= size.x / 2 && std::abs(p.y - centre.y) <= size.y / 2;
    }
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(Color, Color) = default;
};

}  // namespace engine
