/*
 * Holds the blueprints and turns them into creatures. The map owns each blueprint, while order_
 * keeps plain pointers to the same objects, so both must change together. Creating a creature
 * looks up the blueprint, rolls the creature at its level and then attaches copies of the innate
 * effects.
 */
#include "content/Creatures.h"

#include <algorithm>

#include "content/Bestiary.h"
#include "core/World.h"
#include "engine/scene/Entity.h"

namespace vf {

Creatures& Creatures::Instance() {
    World& world = World::Current();
    // Looks before creating, so the bestiary is loaded just once per world.
    if (auto* built = world.Find<Creatures>()) {
        return *built;
    }
    auto& creatures = world.Instance<Creatures>();
    LoadBestiary(creatures);
    return creatures;
}

void Creatures::Add(std::unique_ptr<CreatureBlueprint> blueprint) {
    const std::string name = blueprint->name;
    if (const auto it = AllCreatures.find(name); it != AllCreatures.end()) {
        // Must happen before the map entry is overwritten, which destroys the old blueprint and
        // would leave a dangling pointer in order_. A replacement goes to the end of the order.
        std::erase(order_, it->second.get());
    }
    order_.push_back(blueprint.get());
    AllCreatures[name] = std::move(blueprint);
}

const CreatureBlueprint* Creatures::GetByName(const std::string& name) const {
    const auto it = AllCreatures.find(name);
    if (it == AllCreatures.end()) {
        World::Current().GetEngine().GetLog().Error("No creature named \"" + name +
                                                    "\" in the bestiary.");
        return nullptr;
    }
    return it->second.get();
}

std::unique_ptr<CreatureCard> Creatures::InstantiateByName(const std::string& name,
                                                           engine::Entity& parent,
                                                           engine::Vec2 position, int level) const {
    const CreatureBlueprint* blueprint = GetByName(name);
    if (!blueprint) {
        return nullptr;
    }
    auto creature = blueprint->Create(level);
    // Comes before the effects, which need the visual and its indicators when attached.
    creature->CreateVisual(parent, position);
    for (const auto& innate : blueprint->startingEffects) {
        // Copies, because each creature changes the magnitude and owner of its own effects.
        creature->AddEffect(innate->copy());
    }
    return creature;
}

std::unique_ptr<CreatureCard> Creatures::InstantiateByName(const std::string& name,
                                                           int level) const {
    const CreatureBlueprint* blueprint = GetByName(name);
    if (!blueprint) {
        return nullptr;
    }
    auto creature = blueprint->Create(level);
    // Keep this in step with the on-screen overload; with no visual, AddEffect skips the icons.
    for (const auto& innate : blueprint->startingEffects) {
        creature->AddEffect(innate->copy());
    }
    return creature;
}

}  // namespace vf
