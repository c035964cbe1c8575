/*
 * Keeps the run's cards in linked lists: a library of masters, a discoverable pool sharing those
 * masters, a deck of copies, and a draw pile sharing the deck's cards. The constructor fills the
 * library first, because the methods here that build the deck get their cards from it by name
 * through ByName. Shuffle then rebuilds the draw pile from the deck without changing the deck
 * itself.
 */
#include "content/PlayerCards.h"

#include <algorithm>
#include <array>

#include "content/CardLibraryContent.h"
#include "content/Player.h"
#include "content/PlayerCardNames.h"
#include "core/RunRules.h"
#include "core/World.h"

namespace vf {

namespace {

engine::Log& GameLog() {
    return World::Current().GetEngine().GetLog();
}

std::string ClassCardName(CharacterClass forClass) {
    namespace Name = PlayerCardNames;
    // Indexed by the numeric value of CharacterClass, so the order here must follow the enum.
    static constexpr std::array<const char*, CharacterClassCount> names = {
        Name::PolishArmor, Name::FuryStrike,   Name::MagicMissile, Name::RadiantLight,
        Name::Prophesy,    Name::UncannySkill, Name::Wander,       Name::ImposeTax};
    const auto index = static_cast<int>(forClass);
    return index >= 0 && index < CharacterClassCount ? names[index] : "";
}

}  // namespace

bool RemoveFirstByName(PlayerCards::CardList& list, const std::string& name) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& card) { return card->name == name; });
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

PlayerCards::PlayerCards() : rng(World::Current().GetEngine().SeedFor("deck")) {
    LoadLibrary();
}

PlayerCards& PlayerCards::Instance() {
    return Player::GetInstance().deck;
}

void PlayerCards::LoadLibrary() {
    CardLibraryContent::Get().FillInto(*this);
}

void PlayerCards::AddToLibrary(std::shared_ptr<PlayerCard> card, bool isDiscoverable) {
    // Checked before either list is touched, so a duplicate reaches neither the pool nor the
    // library, and a name leads ByName to one master.
    if (InLibrary(card->name)) {
        GameLog().Error("The card library already holds a card named " + card->name);
        return;
    }
    if (isDiscoverable) {
        treasureCards.push_back(card);
    }
    library.push_back(std::move(card));
}

bool PlayerCards::InLibrary(const std::string& cardName) const {
    return std::any_of(library.begin(), library.end(),
                       [&](const auto& card) { return card->name == cardName; });
}

std::shared_ptr<PlayerCard> PlayerCards::ByName(const std::string& cardName) const {
    const auto it = std::find_if(library.begin(), library.end(),
                                 [&](const auto& card) { return card->name == cardName; });
    if (it == library.end()) {
        GameLog().Error("No card named " + cardName + " in the card library");
        return nullptr;
    }
    return (*it)->Copy();
}

bool PlayerCards::AddToDeck(const std::string& cardName) {
    auto card = ByName(cardName);
    if (!card) {
        return false;
    }
    originalCards.push_back(std::move(card));
    return true;
}

void PlayerCards::DestroyFromLibrary(const std::string& cardName) {
    // The library decides: a name it lacks leaves the pool and the deck alone. Otherwise one deck
    // copy goes, so a deck with three Swords keeps two.
    if (!RemoveFirstByName(library, cardName)) {
        return;
    }
    RemoveFirstByName(treasureCards, cardName);
    RemoveFirstByName(originalCards, cardName);
}

void PlayerCards::AddClassSpecificCards(CharacterClass forClass) {
    characterClass = forClass;
    namespace Name = PlayerCardNames;
    std::vector<std::string> names = {Name::Sword,  Name::Sword,  Name::Sword,
                                      Name::Shield, Name::Shield, Name::Flask};
    if (const auto classCard = ClassCardName(forClass); !classCard.empty()) {
        names.push_back(classCard);
    }
    // From this level up the deck has eight cards: six common ones, the class card and Fatigue,
    // provided the library holds them all.
    if (RunRules::IsAtOrAbove(GloryLevel::Two)) {
        names.push_back(Name::Fatigue);
    }
    ResetHand(names);
}

void PlayerCards::ResetHand(const std::vector<std::string>& names) {
    // The old deck goes first, and a name ByName cannot find is skipped, so the new deck may be
    // shorter than the list.
    originalCards.clear();
    for (const auto& name : names) {
        if (auto card = ByName(name)) {
            originalCards.push_back(std::move(card));
        }
    }
}

int PlayerCards::CountNonConsumableCards() const {
    return static_cast<int>(
        std::count_if(originalCards.begin(), originalCards.end(),
                      [](const auto& c) { return !c->consumable && !c->exhaust; }));
}

void PlayerCards::Shuffle(const CardList* excludeCards, bool firstTime) {
    CardList pile = originalCards;
    if (firstTime) {
        exhaustCardsUsedThisFight.clear();
    }
    // Each entry takes out one card of its name, not all: three Swords in the deck and one
    // exhausted leave two. The first-time clear has to come before this, or cards exhausted in the
    // last fight would be missing from the new one.
    for (const auto& card : exhaustCardsUsedThisFight) {
        RemoveFirstByName(pile, card->name);
    }
    if (excludeCards) {
        for (const auto& card : *excludeCards) {
            if (card) {
                RemoveFirstByName(pile, card->name);
            }
        }
    }
    std::vector<std::pair<int, std::shared_ptr<PlayerCard>>> keyed;
    keyed.reserve(pile.size());
    for (auto& card : pile) {
        keyed.emplace_back(rng.NextNonNegative(), std::move(card));
    }
    // Random keys give the order. Equal keys keep deck order, so the same generator state and deck
    // give the same pile.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    cards.clear();
    for (auto& entry : keyed) {
        cards.push_back(std::move(entry.second));
    }
}

std::string PlayerCards::GetRandomUnlockableCard() {
    if (treasureCards.empty()) {
        GameLog().Error("No discoverable cards left to pick from");
        return "";
    }
    // The card stays in the pool, so later calls can pick it again.
    return treasureCards[rng.Range(0, static_cast<int>(treasureCards.size()))]->name;
}

}  // namespace vf
