#pragma once

namespace vf {

// The numbers of the variable cards, worked out when the card is played (before its costs are
// paid). The deck is the player's whole deck; the enemies are the creatures still in the battle.
namespace CardAmounts {
// Cleave: all the player's block, which is spent.
int SpendAllBlock();
// Headbutt: half the player's health.
int HalfHealth();
// Metallicize and Crossbow: the player's block as it is.
int CurrentBlock();
// Dictionary, Thesaurus: one per card in the deck.
int CardsInDeck();
// Grapple: 7 physical, scaled, per energy left.
int GrappleDamage();
// Psychic Blast: 3 magic, scaled, per energy left.
int PsychicBlastDamage();
// Helm of Wit: 4 block per card played before it this turn.
int HelmOfWitBlock();
// Berserk and Pitcher: the player's missing health.
int MissingHealth();
// Justification: 3 healing, scaled, per burning enemy.
int JustificationHeal();
// Book of Life: 1 healing, scaled, per card in the deck.
int BookOfLifeHeal();
// Angry Mob: 6 physical, scaled, per enemy.
int AngryMobDamage();
// Royal Guard: 4 block, scaled, per enemy.
int RoyalGuardBlock();
// Agility: one energy per enemy in the bottom row.
int EnemiesInBottomRow();
// Blue Gem: 2 healing, scaled, per enemy.
int BlueGemHeal();
}  // namespace CardAmounts

}  // namespace vf
