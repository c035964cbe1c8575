#pragma once
#include <memory>
#include <optional>
#include <string>

#include "content/PlayerCard.h"

namespace vf {

class PlayerCards;
class Effect;

// Whether treasure and the shop may offer a card (the table marks the others with °).
enum class Pool : int { Discoverable = 0, Hidden = 1 };

// Turns the card table's rows into library cards: each row reads like a line of the table.
class CardTableRows {
  public:
    explicit CardTableRows(PlayerCards& deck) : deck_(deck) {}

    // One card: name, pool, energy, shop price, flags (U untargeted, E exhaust, C consumable,
    // B bow, X all energy, N not removable, - none), health cost, action, art, shop tile, sound.
    std::shared_ptr<PlayerCard> Row(const char* name, Pool pool, int energy, int shopCost,
                                    const char* flags, int healthCost,
                                    std::shared_ptr<PlayerAction> action, const char* art,
                                    std::optional<std::string> shopTile, const char* sound);
    // A card that only exists as what another card or a creature leaves in the hand; not in the
    // library.
    static std::shared_ptr<PlayerCard> LeftBehind(const char* name, int energy, const char* flags,
                                                  int healthCost, const char* art,
                                                  const char* sound, const char* text);

  private:
    static std::shared_ptr<PlayerCard> Make(const char* name, int energy, int shopCost,
                                            const char* flags, int healthCost,
                                            std::shared_ptr<PlayerAction> action, const char* art,
                                            std::optional<std::string> shopTile, const char* sound);
    static void SetFlags(PlayerCard& card, const char* flags);

    PlayerCards& deck_;
};

// A registry effect at a card's base magnitude (the player's multipliers come in when played).
std::shared_ptr<Effect> BaseEffect(const char* name, int magnitude);

}  // namespace vf
