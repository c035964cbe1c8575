/*
 * Computes the amounts of variable cards from the player and the current battle as they stand at
 * the moment of the call. SpendAllBlock alone writes to the player here. Where a modifier applies,
 * the base number goes through it first and the result is then multiplied by the count.
 */
#include "content/CardAmounts.h"

#include "content/BattleOperations.h"
#include "content/Player.h"
#include "content/PlayerAction.h"

namespace vf::CardAmounts {

namespace {

BattleOperations& Battle() {
    return BattleOperations::Current();
}

int Enemies() {
    return static_cast<int>(Battle().Creatures().size());
}

}  // namespace

int SpendAllBlock() {
    auto& player = Player::GetInstance();
    const int block = player.defense;
    // The old value is saved above, so 12 block returns 12 and a second call returns 0.
    player.defense = 0;
    Battle().UpdateDefenseText();
    return block;
}

int HalfHealth() {
    // Integer division rounds down: 7 health gives 3, and 1 gives 0.
    return Player::GetInstance().health / 2;
}

int CurrentBlock() {
    return Player::GetInstance().defense;
}

int CardsInDeck() {
    return static_cast<int>(Player::GetInstance().deck.originalCards.size());
}

int GrappleDamage() {
    return PlayerAction::GetModifiedDamage(7, DamageType::physical) * Battle().EnergyLeft();
}

int PsychicBlastDamage() {
    return PlayerAction::GetModifiedDamage(3, DamageType::magic) * Battle().EnergyLeft();
}

int HelmOfWitBlock() {
    // A count of 1 gives 0 and a count of 3 gives 8: the subtracted 4 takes out the card itself.
    return 4 * Battle().CardsPlayedThisTurn() - 4;
}

int MissingHealth() {
    const auto& player = Player::GetInstance();
    return player.maxHealth - player.health;
}

int JustificationHeal() {
    return PlayerAction::GetModifiedHeal(3) * Battle().GetNumBurningMonsters();
}

int BookOfLifeHeal() {
    return PlayerAction::GetModifiedHeal(1) * CardsInDeck();
}

int AngryMobDamage() {
    return PlayerAction::GetModifiedDamage(6, DamageType::physical) * Enemies();
}

int RoyalGuardBlock() {
    return PlayerAction::GetModifiedBlock(4) * Enemies();
}

int EnemiesInBottomRow() {
    return static_cast<int>(Battle().GetCreaturesInRow(1).size());
}

int BlueGemHeal() {
    return PlayerAction::GetModifiedHeal(2) * Enemies();
}

}  // namespace vf::CardAmounts
