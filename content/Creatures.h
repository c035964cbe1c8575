#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/CreatureBlueprint.h"
#include "engine/scene/Geometry.h"

namespace engine {
class Entity;
}

namespace vf {

// The bestiary: every monster kind by name, in the order the kinds were added.
class Creatures {
  public:
    // The bestiary of the current world, filled with every kind on first use.
    static Creatures& Instance();

    // Adds a kind; a second kind of the same name replaces the first.
    void Add(std::unique_ptr<CreatureBlueprint> blueprint);
    // The kind of this name, or null (logged).
    const CreatureBlueprint* GetByName(const std::string& name) const;
    // Whether the bestiary has a kind of this name; asking is never logged.
    bool Has(const std::string& name) const { return AllCreatures.contains(name); }
    // A new creature of the named kind at a level, shown under parent at position with its health
    // bar and innate effects; null (logged) for an unknown kind.
    std::unique_ptr<CreatureCard> InstantiateByName(const std::string& name, engine::Entity& parent,
                                                    engine::Vec2 position, int level) const;
    // The same creature off screen, for a battle played without one; null for an unknown name.
    std::unique_ptr<CreatureCard> InstantiateByName(const std::string& name, int level) const;
    // The kinds in the order they were added.
    const std::vector<const CreatureBlueprint*>& AllInOrder() const { return order_; }

  private:
    std::map<std::string, std::unique_ptr<CreatureBlueprint>> AllCreatures;
    std::vector<const CreatureBlueprint*> order_;
};

}  // namespace vf
