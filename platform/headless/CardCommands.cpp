/*
 * Lists the starting deck and the card library with costs and texts as a given class and glory
 * level would see them. Catalogue puts a temporary player in place through CataloguePlayer, reads
 * the cards while that player is current and returns plain JSON, after which the previous player
 * and run settings come back.
 */
#include "platform/headless/CardCommands.h"

#include <algorithm>

#include "content/Player.h"
#include "content/PlayerCards.h"
#include "platform/headless/RunArguments.h"
#include "run/GameManager.h"

namespace vf {

namespace {

using Json = Driver::Json;

// Makes a fresh player of a class at a glory level current for as long as it lives, then puts
// back the run settings and the player that were there, so a run in progress is left alone.
class CataloguePlayer {
  public:
    // Both saved members are filled before the body runs, so they hold the state from before the
    // change. The settings are kept as a copy; the player is kept by shared pointer, null when
    // there was none.
    CataloguePlayer(CharacterClass characterClass, GloryLevel glory)
        : savedRun_(GameManager::Run()),
          savedPlayer_(Player::isInitialized() ? Player::Shared() : nullptr) {
        GameManager::Run().currentGloryLevel = glory;
        auto hero = std::make_shared<Player>();
        hero->characterClass = characterClass;
        hero->setClassSpecificStartingStats();
        // The hero becomes current before the class cards are added, so code that looks up the
        // current player meanwhile finds this one.
        Player::SetInstance(hero);
        hero->deck.AddClassSpecificCards(characterClass);
    }
    CataloguePlayer(const CataloguePlayer&) = delete;
    CataloguePlayer& operator=(const CataloguePlayer&) = delete;
    // Runs on an exception as well, so a failure while the catalogue is built still restores the
    // run.
    ~CataloguePlayer() {
        Player::SetInstance(savedPlayer_);
        GameManager::Run() = savedRun_;
    }

  private:
    RunSettings savedRun_;
    std::shared_ptr<Player> savedPlayer_;
};

Json CardEntry(const PlayerCard& card) {
    return {{"name", card.name}, {"cost", card.EnergyCostStr()}, {"text", card.GetDescription()}};
}

Json Catalogue(CharacterClass characterClass, GloryLevel glory) {
    // Must stay alive until the last card is read, since costs and texts are asked for with this
    // hero current.
    const CataloguePlayer hero(characterClass, glory);
    const auto& deck = PlayerCards::Instance();
    Json startingDeck = Json::array();
    for (const auto& card : deck.originalCards) {
        startingDeck.push_back(CardEntry(*card));
    }
    Json library = Json::array();
    for (const auto& master : deck.Library()) {
        // The entry is read from a copy, while the treasure list below is searched for the master,
        // as the list is compared with library entries and not with fresh copies.
        const auto card = master->Copy();
        auto entry = CardEntry(*card);
        entry["shopCost"] = card->shopCost;
        entry["discoverable"] = std::find(deck.treasureCards.begin(), deck.treasureCards.end(),
                                          master) != deck.treasureCards.end();
        library.push_back(std::move(entry));
    }
    return {{"class", ClassName(characterClass)},
            {"glory", GloryName(glory)},
            {"deck", std::move(startingDeck)},
            {"library", std::move(library)}};
}

}  // namespace

void AddCardCommands(Driver& driver) {
    driver.AddCommand(
        {"cards", "{class?, glory?}",
         "the starting deck and the full text of every card, as a player of that "
         "class and glory level reads them",
         [](const Json& args) { return Catalogue(ClassArgument(args), GloryArgument(args)); }});
}

}  // namespace vf
