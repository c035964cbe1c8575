/*
 * Builds card objects from the arguments of a table row. Row and LeftBehind both go through Make,
 * which constructs the card, then applies its flag letters, health cost and sound. Row alone also
 * files the result in the deck's library, so the deck must outlive the builder that refers to it.
 * BaseEffect works apart from this path and prepares effects by name.
 */
#include "content/CardTableRows.h"

#include "content/EffectsLib.h"
#include "content/PlayerCards.h"
#include "core/World.h"

namespace vf {

std::shared_ptr<PlayerCard> CardTableRows::Row(const char* name, Pool pool, int energy,
                                               int shopCost, const char* flags, int healthCost,
                                               std::shared_ptr<PlayerAction> action,
                                               const char* art, std::optional<std::string> shopTile,
                                               const char* sound) {
    auto card = Make(name, energy, shopCost, flags, healthCost, std::move(action), art,
                     std::move(shopTile), sound);
    // The pool reaches only the library, as true for Discoverable; nothing on the card records it
    // here.
    deck_.AddToLibrary(card, pool == Pool::Discoverable);
    return card;
}

std::shared_ptr<PlayerCard> CardTableRows::LeftBehind(const char* name, int energy,
                                                      const char* flags, int healthCost,
                                                      const char* art, const char* sound,
                                                      const char* text) {
    // Passes price 0, a null action and no shop tile, so the description comes from the text
    // argument.
    auto card = Make(name, energy, 0, flags, healthCost, nullptr, art, std::nullopt, sound);
    card->description = text;
    return card;
}

std::shared_ptr<PlayerCard> CardTableRows::Make(const char* name, int energy, int shopCost,
                                                const char* flags, int healthCost,
                                                std::shared_ptr<PlayerAction> action,
                                                const char* art,
                                                std::optional<std::string> shopTile,
                                                const char* sound) {
    auto card = std::make_shared<PlayerCard>(name, shopCost, art, std::move(shopTile), energy,
                                             std::move(action));
    SetFlags(*card, flags);
    card->healthCost = healthCost;
    card->audioClip = sound;
    return card;
}

// Reads letters up to the terminating zero, so flags must not be null. Order and repeats don't
// matter: "UE" and "EU" both set untargeted and exhaust.
void CardTableRows::SetFlags(PlayerCard& card, const char* flags) {
    for (const char* flag = flags; *flag; ++flag) {
        switch (*flag) {
            case 'U':
                card.untargeted = true;
                break;
            case 'E':
                card.exhaust = true;
                break;
            case 'C':
                card.consumable = true;
                break;
            case 'B':
                card.isBow = true;
                break;
            case 'X':
                card.usesAllEnergy = true;
                break;
            case 'N':
                // Unlike the other letters, this one clears its field.
                card.removable = false;
                break;
            case '-':
                break;
            default:
                // An unknown letter is logged and skipped, and the letters after it still apply.
                World::Current().GetEngine().GetLog().Error(
                    "Unknown card flag '" + std::string(1, *flag) + "' on " + card.name);
        }
    }
}

std::shared_ptr<Effect> BaseEffect(const char* name, int magnitude) {
    auto effect = EffectsLib::EffectByName(name, 0);
    // A null lookup result goes back to the caller unchanged, so callers must allow for null.
    if (effect) {
        effect->setMagnitude(magnitude);
    }
    return effect;
}

}  // namespace vf
