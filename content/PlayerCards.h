#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/PlayerCard.h"
#include "core/CharacterClass.h"
#include "engine/random/Random.h"

namespace vf {

// The player's card store: the run's card library, the pool treasure and shops draw from, the
// deck, and the draw pile and exhausted cards of the battle. Saved whole with the run.
class PlayerCards {
  public:
    using CardList = std::vector<std::shared_ptr<PlayerCard>>;

    // Seeds the generator from the clock and builds the library.
    PlayerCards();

    // The current battle's draw pile; the first card is drawn next.
    CardList cards;
    // The player's deck, in acquisition order.
    CardList originalCards;
    // Cards played this battle that exhaust.
    CardList exhaustCardsUsedThisFight;
    // The discoverable pool, in library order.
    CardList treasureCards;

  private:
    CardList library;

  public:
    // The deck's generator: shuffles, pool picks and monster health rolls. Its whole state is
    // saved.
    engine::Random rng;
    // The class the deck was built for.
    CharacterClass characterClass = CharacterClass::Crusader;

    // The current player's deck.
    static PlayerCards& Instance();

    // Adds a master card to the library (and the pool when discoverable); a second card of the
    // same name is logged and left out.
    void AddToLibrary(std::shared_ptr<PlayerCard> card, bool isDiscoverable);
    // A fresh copy of the library's master, or null (logged) for an unknown name.
    std::shared_ptr<PlayerCard> ByName(const std::string& cardName) const;
    // The library's master cards in building order; hand out copies only (ByName).
    const CardList& Library() const { return library; }
    // Puts back the library of a saved run, with every change the run made to it.
    void RestoreLibrary(CardList restored) { library = std::move(restored); }
    // Whether the library holds a card of this name.
    bool InLibrary(const std::string& cardName) const;
    // A copy of the library's card joins the end of the deck; false (logged) for an unknown name.
    bool AddToDeck(const std::string& cardName);
    // Removes a card kind from the library, the pool and (one copy) from the deck.
    void DestroyFromLibrary(const std::string& cardName);
    // Replaces the deck with the class's starting deck.
    void AddClassSpecificCards(CharacterClass forClass);
    // Replaces the deck with copies of the named cards, in order.
    void ResetHand(const std::vector<std::string>& names);
    // Deck cards that neither are consumed nor exhaust.
    int CountNonConsumableCards() const;
    // Rebuilds the battle's draw pile from the deck, leaving out exhausted and excluded cards.
    void Shuffle(const CardList* excludeCards, bool firstTime);
    // The name of a pool card drawn uniformly; empty (logged) when the pool is empty.
    std::string GetRandomUnlockableCard();

  private:
    void LoadLibrary();
};

// Removes the first card of this name from the list; false when none is there.
bool RemoveFirstByName(PlayerCards::CardList& list, const std::string& name);

}  // namespace vf
