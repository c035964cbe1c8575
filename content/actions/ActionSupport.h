#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/DamageType.h"

namespace vf {

class CreatureCard;

// A card's number that is only known when it is played (block held, cards in the deck, ...).
using AmountFunction = std::function<int()>;

// Whether a targeted card got its target. The battle only plays targeted cards on a creature;
// should one arrive without, that is logged and the card does nothing to the field.
bool HasTarget(const CreatureCard* target);
// Deals damage to the card's target through the battle (focus and the target's defences apply)
// and returns what reached its health; 0 without a target.
int DealToTarget(CreatureCard* target, int damage);
// Deals the same damage to each creature in turn; returns what reached the last one (0 if none).
int DealToEach(const std::vector<CreatureCard*>& creatures, int damage);
// "You did 8 physical damage" — the opening every attack message shares.
std::string DidDamage(int dealt, DamageType type);

}  // namespace vf
