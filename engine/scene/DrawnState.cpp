#include "engine/scene/DrawnState.h"

#include <bit>
#include <functional>
#include <string_view>

namespace engine {

namespace {

// Folds values into one 64-bit fingerprint.
class Fingerprint {
  public:
    void Add(std::uint64_t value) {
        hash_ ^= value + 0x9e3779b97f4a7c15ULL + (hash_ << 6) + (hash_ >> 2);
    }
    void Add(float value) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(value)}); }
    void Add(int value) { Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(value))); }
    void Add(bool value) { Add(std::uint64_t{value}); }
    void Add(std::string_view text) { Add(std::uint64_t{std::hash<std::string_view>{}(text)}); }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Color c) {
        Add(std::uint64_t{c.r} << 24 | std::uint64_t{c.g} << 16 | std::uint64_t{c.b} << 8 | c.a);
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

void AddLooks(Fingerprint& print, const Entity& entity) {
    print.Add(entity.position);
    print.Add(entity.scale);
    print.Add(entity.rotation);
    print.Add(entity.spin);
    print.Add(entity.drawOrder);
    print.Add(entity.opacity);
    print.Add(entity.tint);
    print.Add(entity.fill);
    print.Add(entity.picture);
    print.Add(entity.size);
    print.Add(entity.text);
    print.Add(entity.textStyle.size);
    print.Add(entity.textStyle.color);
    print.Add(static_cast<int>(entity.textStyle.align));
    print.Add(entity.textStyle.wrapWidth);
    print.Add(entity.textStyle.fitWidth);
}

// Hidden and destroyed branches are not drawn, so they leave no mark; the child count keeps
// a child that moved to another parent from looking the same.
void AddShown(Fingerprint& print, const Entity& parent) {
    for (const auto& child : parent.Children()) {
        if (!child->visible || child->Destroyed()) {
            continue;
        }
        AddLooks(print, *child);
        print.Add(static_cast<std::uint64_t>(child->Children().size()));
        AddShown(print, *child);
    }
}

void AddTiles(Fingerprint& print, Grid& grid) {
    print.Add(grid.origin);
    print.Add(grid.cellSize);
    for (const auto& layer : grid.Layers()) {
        print.Add(layer->Version());
        print.Add(layer->visible);
        print.Add(layer->opacity);
    }
}

}  // namespace

std::uint64_t DrawnState(Scene& scene) {
    Fingerprint print;
    print.Add(scene.background);
    print.Add(scene.MainCamera().position);
    print.Add(scene.MainCamera().halfHeight);
    AddTiles(print, scene.Tiles());
    AddShown(print, scene.WorldRoot());
    // Marks where the world's entities end, so one cannot pass for a screen entity.
    print.Add(std::uint64_t{0x5c7ee4});
    AddShown(print, scene.ScreenRoot());
    return print.Value();
}

}  // namespace engine
