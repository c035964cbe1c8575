/*
 * Gives each card name a compile-time constant, so that a misspelt reference fails to compile
 * instead of silently matching no card. The text is more than a label: PlayerCard::Equals compares
 * names, so two kinds with the same text would count as one card, and changing a text changes
 * which cards are equal. The constants are inline, which lets many source files include this
 * header and share one definition. They are plain character pointers, so compare them through
 * std::string, as == between two of them compares addresses.
 */
#pragma once

namespace vf {

// The name of every card kind, so that rules and content refer to cards by one spelling.
namespace PlayerCardNames {
inline constexpr const char* Flask = "Flask";
inline constexpr const char* Shield = "Shield";
// Names are matched whole, so "Sword" does not equal "Spooky Sword" or "Dark Sword" even though
// both contain it.
inline constexpr const char* Sword = "Sword";
inline constexpr const char* Fatigue = "Fatigue";
// The identifier drops the space but the text keeps it; "PolishArmor" as a string would not equal
// this name.
inline constexpr const char* PolishArmor = "Polish Armor";
inline constexpr const char* FuryStrike = "Fury Strike";
inline constexpr const char* MagicMissile = "Magic Missile";
inline constexpr const char* RadiantLight = "Radiant Light";
inline constexpr const char* Prophesy = "Prophesy";
inline constexpr const char* UncannySkill = "Uncanny Skill";
inline constexpr const char* Wander = "Wander";
inline constexpr const char* ImposeTax = "Impose Tax";
inline constexpr const char* TwigBarrage = "Twig Barrage";
inline constexpr const char* Fireball = "Fireball";
inline constexpr const char* RedGem = "Red Gem";
inline constexpr const char* HealthPotion = "Health Potion";
inline constexpr const char* Canteen = "Canteen";
inline constexpr const char* Buckler = "Buckler";
inline constexpr const char* TowerShield = "Tower Shield";
inline constexpr const char* BlockPotion = "Block Potion";
inline constexpr const char* Dagger = "Dagger";
inline constexpr const char* LongBow = "Long Bow";
inline constexpr const char* SpookySword = "Spooky Sword";
inline constexpr const char* Cleave = "Cleave";
inline constexpr const char* Headbutt = "Headbutt";
inline constexpr const char* Metallicize = "Metallicize";
inline constexpr const char* PoisonCup = "Poison Cup";
inline constexpr const char* PoisonDagger = "Poison Dagger";
inline constexpr const char* Morningstar = "Morningstar";
// The small "of" is part of the text, and string comparison is case-sensitive, so "Ring Of Fear"
// would be a different card.
inline constexpr const char* RingofFear = "Ring of Fear";
inline constexpr const char* IceBow = "Ice Bow";
inline constexpr const char* GamblingRing = "Gambling Ring";
inline constexpr const char* Crossbow = "Crossbow";
inline constexpr const char* Bloodlust = "Bloodlust";
inline constexpr const char* Dictionary = "Dictionary";
inline constexpr const char* Torch = "Torch";
inline constexpr const char* BurningHeart = "Burning Heart";
inline constexpr const char* Grapple = "Grapple";
inline constexpr const char* PsychicBlast = "Psychic Blast";
inline constexpr const char* Contagion = "Contagion";
inline constexpr const char* FrostScroll = "Frost Scroll";
// The apostrophe follows the s here, while "Dragon's Rage" has it before the s; both belong to the
// compared text.
inline constexpr const char* AtlasBlade = "Atlas' Blade";
inline constexpr const char* RedMushroom = "Red Mushroom";
inline constexpr const char* IceMace = "Ice Mace";
inline constexpr const char* HelmofWit = "Helm of Wit";
// Identifier and text differ here: the card is shown and matched as "Thesaurus", so a search for
// "Iron Tome" in names or card text finds nothing.
inline constexpr const char* IronTome = "Thesaurus";
inline constexpr const char* FireShield = "Fire Shield";
inline constexpr const char* Sacrifice = "Sacrifice";
inline constexpr const char* DispelMagic = "Dispel Magic";
inline constexpr const char* PlagueAmulet = "Plague Amulet";
inline constexpr const char* Nightfall = "Nightfall";
inline constexpr const char* Horcrux = "Horcrux";
inline constexpr const char* DragonsRage = "Dragon's Rage";
inline constexpr const char* Berserk = "Berserk";
inline constexpr const char* FocusStrength = "Focus Strength";
inline constexpr const char* LuckyNecklace = "Lucky Necklace";
inline constexpr const char* Justification = "Justification";
inline constexpr const char* Confusion = "Confusion";
inline constexpr const char* BookofLife = "Book of Life";
inline constexpr const char* BarrelRoll = "Barrel Roll";
inline constexpr const char* CompoundBow = "Compound Bow";
inline constexpr const char* AngryMob = "Angry Mob";
inline constexpr const char* RoyalGuard = "Royal Guard";
inline constexpr const char* Agility = "Agility";
inline constexpr const char* Pebble = "Pebble";
// A separate kind from "Buckler", with its own constant; neither name stands in for the other in a
// comparison.
inline constexpr const char* MetalBuckler = "Metal Buckler";
inline constexpr const char* GoldenBow = "Golden Bow";
inline constexpr const char* BlueMushroom = "Blue Mushroom";
inline constexpr const char* Pitcher = "Pitcher";
inline constexpr const char* Enflame = "Enflame";
inline constexpr const char* BlueGem = "Blue Gem";
inline constexpr const char* DarkSword = "Dark Sword";
inline constexpr const char* Mitosis = "Mitosis";
inline constexpr const char* LightningRod = "Lightning Rod";
inline constexpr const char* PokerFace = "Poker Face";
inline constexpr const char* Investment = "Investment";
inline constexpr const char* UselessBurn = "Useless Burn";
inline constexpr const char* UselessAcid = "Useless Acid";
inline constexpr const char* Demon = "Demon";
inline constexpr const char* CursedImp = "Cursed Imp";
// Left behind by other cards; not in the library.
inline constexpr const char* Wound = "Wound";
// When a card like this is set as leavesBehindCard, PlayerCard::GetDescription puts its name in
// lower case for the sentence; the capital here still counts for matching.
inline constexpr const char* Ashes = "Ashes";
}  // namespace PlayerCardNames

}  // namespace vf
