/*
 * Applies the lasting changes that worshipping an altar makes to a player. One table pairs each
 * altar name with a function that edits the player directly, and both the lookup and the execution
 * search that table by name, so a new row serves both. Worship wraps the execution with the
 * bookkeeping on player and altar.
 */
#include "interact/AltarEffects.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "content/AltarNames.h"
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

// Raising both values by 15 keeps the missing health the same: 40 of 60 becomes 55 of 75.
void DryFountain(Player& player) {
    player.maxHealth += 15;
    player.health += 15;
    // Leaves the library and the pool for good, so no chest or shop offers it again.
    player.deck.DestroyFromLibrary(Card::HealthPotion);
    player.shouldPutHealthPotionsInShop = false;
}

void WellWellWell(Player& player) {
    player.StartingBlockPerBattle = 10;
    player.maxHealth -= 10;
    // Current health drops only where it exceeds the lowered maximum: 65 of 70 becomes 60 of 60,
    // while 30 of 70 becomes 30 of 60.
    player.health = std::min(player.health, player.maxHealth);
}

void VastLibrary(Player& player) {
    player.maxEnergy += 2;
    for (const char* effect : {Effect::Stun, Effect::Burning, Effect::Poison, Effect::Weak}) {
        player.AddEffectModifier(effect, 0);
    }
}

// Names must stay unique, since Execute stops at the first match. The std::function members are
// built during static initialisation, so another file's static initialiser must not rely on this
// table.
const AltarEffectRow kAltarEffects[] = {
    {AltarNames::UnchartedOasis,
     [](Player& p) {
         // Multiplied rather than assigned, so it adds to earlier changes: a modifier already at
         // 1.5 becomes 2.25.
         p.HealingModifier *= 1.5f;
         p.TurnStartEffects.push_back(std::make_shared<LoseBlockEffect>(2));
     }},
    {AltarNames::DryFountain, DryFountain},
    {AltarNames::HellishGrave,
     [](Player& p) {
         p.AddEffectModifier(Effect::Burning, 2);
         JoinDeck(p, Card::UselessBurn, 2);
     }},
    {AltarNames::TwistedGrave,
     [](Player& p) {
         p.doesEnergyCarryOver = true;
         p.energyLostFirstTurnEachEncounter = 1;
     }},
    {AltarNames::HideousDemon,
     [](Player& p) {
         JoinDeck(p, Card::Demon);
         JoinDeck(p, Card::CursedImp, 2);
     }},
    {AltarNames::RingOfDeath,
     [](Player& p) {
         p.HealthCostModifier = 1.5f;
         p.healthCostIsAOEDamage = true;
     }},
    {AltarNames::Cemetery,
     [](Player& p) {
         p.AddEffectModifier(Effect::Weak, 2);
         JoinDeck(p, Card::Contagion);
     }},
    {AltarNames::DoubleDaggers,
     [](Player& p) {
         p.MagicDamageModifier *= 1.5f;
         p.BlockModifier *= 0.8f;
     }},
    {AltarNames::VastLibrary, VastLibrary},
    {AltarNames::RoyalThrone,
     [](Player& p) {
         p.AddEffectModifier(Effect::Poison, 1.5f);
         JoinDeck(p, Card::UselessAcid, 2);
     }},
    {AltarNames::PiercingDagger,
     [](Player& p) {
         p.PhysicalDamageModifier *= 1.5f;
         // DoubleDaggers applies the same factor, so worshipping at both altars takes a block
         // modifier of 1 to 0.64.
         p.BlockModifier *= 0.8f;
     }},
    {AltarNames::WellWellWell, WellWellWell},
};

}  // namespace

bool AltarEffects::Has(const std::string& altarName) {
    return std::any_of(std::begin(kAltarEffects), std::end(kAltarEffects),
                       [&](const AltarEffectRow& row) { return altarName == row.altarName; });
}

void AltarEffects::Execute(const std::string& altarName, Player& player) {
    for (const auto& row : kAltarEffects) {
        if (altarName == row.altarName) {
            row.execute(player);
            return;
        }
    }
    World::Current().GetEngine().GetLog().Error("No altar named " + altarName);
}

// Does not look at hasBeenWorshipped, so each call applies the effect again; callers decide
// whether the altar is still open. A name without a row is still recorded and the altar still used
// up, because Execute only logs it.
void AltarEffects::Worship(Altar& altar, Player& player) {
    player.worshippedAltarNames.push_back(altar.altarName);
    Execute(altar.altarName, player);
    altar.hasBeenWorshipped = true;
}

}  // namespace vf
