#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/EntityHandle.h"
#include "engine/scene/Geometry.h"
#include "engine/time/RoutineHost.h"

namespace engine {

// World entities live in world units (y up) under the camera; screen entities in logical screen
// pixels (y down, origin top left) above everything in the world.
enum class Space { World, Screen };

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    // Glyph height in the entity's own units.
    float size = 0.3f;
    Color color{};
    TextAlign align = TextAlign::Centre;
    // Lines wrap at this width; 0 keeps each line whole.
    float wrapWidth = 0;
    // A text whose widest line is wider than this is drawn smaller until it fits (a label in a
    // fixed frame, at any text size); 0 lets it be as wide as it is.
    float fitWidth = 0;
    // Wrapped lines taller together than this are drawn smaller, and wrapped again, until they
    // fit (a card's text on its plate at the large text size); 0 lets them be as tall as they are.
    float fitHeight = 0;
    // With fitHeight, the lines start at the top of that height instead of standing evenly
    // about the centre (a panel's text that should follow its heading, however short).
    bool fromTop = false;
};

// One thing on the screen: the game changes entities, the front end draws whatever exists.
// Position is the centre, relative to the parent; size is the picture's box (and hit box) before
// scaling. Text may carry inline icons as <sprite=N>.
class Entity {
  public:
    Entity(std::string name, Space space) : name_(std::move(name)), space_(space) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity();

    Vec2 position;
    Vec2 scale{1, 1};
    // Degrees about the view axis, counter-clockwise.
    float rotation = 0;
    // Degrees about the vertical axis: a card or coin turning, drawn as a horizontal squash.
    float spin = 0;
    int drawOrder = 0;
    bool visible = true;
    float opacity = 1;
    Color tint{};
    // A plain filled box under the picture (panels, overlays); invisible while its alpha is 0.
    Color fill{0, 0, 0, 0};
    std::string picture;
    Vec2 size{1, 1};
    std::string text;
    TextStyle textStyle;
    // Whether taps and point queries can find it.
    bool hitTestable = true;

    const std::string& Name() const { return name_; }
    void Rename(std::string name) { name_ = std::move(name); }
    Space GetSpace() const { return space_; }

    Entity& AddChild(std::string name);
    Entity* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Entity>>& Children() const { return children_; }
    // The first descendant (depth first) with this name that is not destroyed.
    Entity* Find(std::string_view name);

    Vec2 WorldPosition() const;
    Vec2 WorldScale() const;
    void SetWorldPosition(Vec2 p);
    // The picture's box after every parent's placement and scale.
    Rect Bounds() const;
    // Point-in-picture test in the entity's own space.
    bool Contains(Vec2 point) const { return Bounds().Contains(point); }
    // Visible itself and through every parent.
    bool Shown() const;
    // Opacity multiplied through every parent.
    float ShownOpacity() const;

    // Gone at the end of the frame; its routines and its children's end now.
    // A handle that resolves to this entity until it is destroyed.
    EntityHandle Handle() const { return EntityHandle(life_); }

    void Destroy();
    bool Destroyed() const { return destroyed_; }
    // Removes destroyed descendants for good; walks only the branches where one was destroyed
    // since the last sweep.
    void SweepDestroyed();

    RoutineHost& Routines() { return routines_; }

  private:
    std::string name_;
    Space space_;
    Entity* parent_ = nullptr;
    std::vector<std::unique_ptr<Entity>> children_;
    bool destroyed_ = false;
    // Some descendant was destroyed and not yet swept; then every ancestor has it set too.
    bool sweepPending_ = false;
    RoutineHost routines_;
    // Lives exactly as long as the entity; handles watch it.
    std::shared_ptr<Entity* const> life_ = std::make_shared<Entity* const>(this);
};

}  // namespace engine
