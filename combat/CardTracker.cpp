/*
 * Counts cards as they are played and turns certain counts into class unlocks or healing. PlayCard
 * raises each counter before testing it, so the current card is included. StartTurn and
 * StartCombat must be called at their moments, or counts run on from earlier turns or battles.
 */
#include "combat/CardTracker.h"

#include "content/BattleOperations.h"
#include "content/Player.h"
#include "content/PlayerCard.h"
#include "core/World.h"
#include "progress/Achievements.h"
#include "run/GameManager.h"

namespace vf {

// With unlocks false, counting and the Hoodlum's heal still go on.
void CardTracker::Unlock(CharacterClass unlocked) const {
    if (unlocks) {
        Achievements::Instance().DoUnlock(unlocked);
    }
}

CardTracker& CardTracker::Instance() {
    return World::Current().Instance<CardTracker>();
}

void CardTracker::ResetInstance() {
    World::Current().Reset<CardTracker>();
}

void CardTracker::PlayCard(const PlayerCard& card) {
    ++totalCardsPlayed;
    // Testing for equality fires once per turn, on the tenth card and not the eleventh.
    if (++cardsPlayedThisTurn == 10) {
        Unlock(CharacterClass::Hoodlum);
    }
    if (card.action && card.action->damageType == DamageType::magic &&
        ++magicCardsPlayedThisTurn == 4) {
        Unlock(CharacterClass::Sorcerer);
    }
    if (card.name == "Health Potion" && ++healthPotionsPlayedThisCombat == 3) {
        Unlock(CharacterClass::Bishop);
    }
    if (Player::GetInstance().characterClass == CharacterClass::Hoodlum &&
        totalCardsPlayed % GameManager::HoodlumCardsPlayedPerHeal == 0) {
        BattleOperations::Current().HealPlayer(GameManager::HoodlumCardsPlayedHealAmount);
    }
}

void CardTracker::EndTurn() {
    // Ten unspent energy qualifies, nine does not.
    if (BattleOperations::Current().EnergyLeft() > 9) {
        Unlock(CharacterClass::Nomad);
    }
}

void CardTracker::StartTurn() {
    cardsPlayedThisTurn = 0;
    magicCardsPlayedThisTurn = 0;
}

void CardTracker::StartCombat() {
    StartTurn();
    healthPotionsPlayedThisCombat = 0;
}

}  // namespace vf
