/*
 * Applies an altar's boon by looking its name up in a table of functions that change the player in
 * place. Worship records the name, runs the effect through Execute and marks the altar used.
 * Neither tests hasBeenWorshipped, so the caller must, as AltarDialog does; a second run would
 * repeat the additions and multiplications.
 */
#include "interact/AltarEffects.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "content/EffectNames.h"
#include "content/LoseBlockEffect.h"
#include "content/Player.h"
#include "content/PlayerCardNames.h"
#include "core/World.h"

namespace vf {

namespace {

namespace Card = PlayerCardNames;
namespace Effect = EffectNames;

struct AltarEffectRow {
    const char* altarName;
    std::function<void(Player&)> execute;
};

void JoinDeck(Player& player, const char* cardName, int copies = 1) {
    for (int i = 0; i < copies; ++i) {
        player.deck.AddToDeck(cardName);
    }
}

void DryFountain(Player& player) {
    // Both values rise together, so the health missing stays the same: 40 of 60 becomes 55 of 75.
    player.maxHealth += 15;
    player.health += 15;
    // Leaves the library and the pool for good, so no chest or shop offers it again.
    player.deck.DestroyFromLibrary(Card::HealthPotion);
    player.shouldPutHealthPotionsInShop = false;
}

void WellWellWell(Player& player) {
    // Set, not added to, so it replaces the value held before.
    player.StartingBlockPerBattle = 10;
    player.maxHealth -= 10;
    // A full 60 of 60 becomes 50 of 50, while 30 of 60 keeps its 30.
    player.health = std::min(player.health, player.maxHealth);
}

void VastLibrary(Player& player) {
    player.maxEnergy += 2;
    for (const char* effect : {Effect::Stun, Effect::Burning, Effect::Poison, Effect::Weak}) {
        player.AddEffectModifier(effect, 0);
    }
}

const AltarEffectRow kAltarEffects[] = {
    {"Uncharted Oasis",
     [](Player& p) {
         // Compounds with the modifier already held: 1.5 would become 2.25.
         p.HealingModifier *= 1.5f;
         p.TurnStartEffects.push_back(std::make_shared<LoseBlockEffect>(2));
     }},
    {"Dry Fountain", DryFountain},
    {"Hellish Grave",
     [](Player& p) {
         p.AddEffectModifier(Effect::Burning, 2);
         JoinDeck(p, Card::UselessBurn, 2);
     }},
    {"Twisted Grave",
     [](Player& p) {
         p.doesEnergyCarryOver = true;
         p.energyLostFirstTurnEachEncounter = 1;
     }},
    {"Hideous Demon",
     [](Player& p) {
         JoinDeck(p, Card::Demon);
         JoinDeck(p, Card::CursedImp, 2);
     }},
    {"Ring of Death",
     [](Player& p) {
         p.HealthCostModifier = 1.5f;
         p.healthCostIsAOEDamage = true;
     }},
    {"Cemetery",
     [](Player& p) {
         p.AddEffectModifier(Effect::Weak, 2);
         JoinDeck(p, Card::Contagion);
     }},
    {"Double Daggers",
     [](Player& p) {
         p.MagicDamageModifier *= 1.5f;
         // Piercing Dagger cuts the same modifier, so from 1 both altars together leave 0.8 * 0.8
         // = 0.64.
         p.BlockModifier *= 0.8f;
     }},
    {"Vast Library", VastLibrary},
    {"Royal Throne",
     [](Player& p) {
         p.AddEffectModifier(Effect::Poison, 1.5f);
         JoinDeck(p, Card::UselessAcid, 2);
     }},
    {"Piercing Dagger",
     [](Player& p) {
         p.PhysicalDamageModifier *= 1.5f;
         p.BlockModifier *= 0.8f;
     }},
    {"Well Well Well", WellWellWell},
};

}  // namespace

void AltarEffects::Execute(const std::string& altarName, Player& player) {
    for (const auto& row : kAltarEffects) {
        // Compares the text exactly, case included, and the first match ends the search.
        if (altarName == row.altarName) {
            row.execute(player);
            return;
        }
    }
    World::Current().GetEngine().GetLog().Error("No altar named " + altarName);
}

void AltarEffects::Worship(Altar& altar, Player& player) {
    // Recorded before the effect runs, so even a name Execute does not know is kept and its altar
    // used up.
    player.worshippedAltarNames.push_back(altar.altarName);
    Execute(altar.altarName, player);
    altar.hasBeenWorshipped = true;
}

}  // namespace vf
