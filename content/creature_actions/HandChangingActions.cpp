/*
 * Creature actions that upset the player's hand. The work is done by the current battle, and the
 * acting creature plays no part. Disarm and unshield split the hand between them, attack cards to
 * one and the rest to the other. Their messages are fixed, whatever the hand held.
 */
#include "content/creature_actions/HandChangingActions.h"

#include "content/BattleOperations.h"
#include "content/MonsterStatistics.h"

namespace vf {

std::string CreatureDisarmPlayer::Execute(CreatureCard& /*creature*/) {
    BattleOperations::Current().CreatureDisarmPlayer();
    return "It transformed your attack cards!";
}

std::string CreatureDisarmPlayer::GetInfo() const {
    return name + ": Transmutes all attack cards in the player's hand to a useless bit of paper";
}

std::string CreatureUnshieldPlayer::Execute(CreatureCard& /*creature*/) {
    BattleOperations::Current().CreatureUnshieldPlayer();
    return "It transformed your non-attack cards!";
}

std::string CreatureUnshieldPlayer::GetInfo() const {
    return name +
           ": Transmutes all cards EXCEPT attack cards from the player's hand into useless bits "
           "of paper";
}

std::string CreatureReshufflePlayerDeck::Execute(CreatureCard& /*creature*/) {
    // The player's own ReshuffleDeckAction makes this same call, so a change to it affects both
    // sides.
    BattleOperations::Current().ReshuffleDeck();
    return "It reshuffled your hand!";
}

std::string CreatureReshufflePlayerDeck::GetInfo() const {
    return name + ": Discards all the player's cards and draws new ones";
}

float CreatureReshufflePlayerDeck::getAverageDamage() const {
    return MonsterStatistics::ReshuffleHandStatistic;
}

}  // namespace vf
