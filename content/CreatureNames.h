/*
 * Gives code a compile-time constant for each monster name, so a mistyped identifier fails to
 * build where a mistyped literal would go unnoticed. The strings serve as keys, so changing one
 * means changing whatever text is matched against it. Being inline, each constant is a single
 * object shared by all the sources that include the header.
 */
#pragma once

namespace vf {

// The name of every monster kind of the bestiary, in bestiary order, and one that names none.
namespace CreatureNames {
// The identifier drops the space that the string keeps. Compare these through std::string, as
// CreatureBlueprint::name allows: == between two plain const char* values compares addresses, not
// text.
inline constexpr const char* HorseFly = "Horse Fly";
inline constexpr const char* Rat = "Rat";
inline constexpr const char* WildDog = "Wild Dog";
// Also the beginning of "Kobold Hermit", "Kobold Archer" and "Kobold Minion", so match whole
// names; a prefix test would catch four kinds.
inline constexpr const char* Kobold = "Kobold";
inline constexpr const char* Thief = "Thief";
inline constexpr const char* Bandit = "Bandit";
inline constexpr const char* Crow = "Crow";
inline constexpr const char* GnollSavage = "Gnoll Savage";
inline constexpr const char* GnollWarrior = "Gnoll Warrior";
inline constexpr const char* GnollShaman = "Gnoll Shaman";
inline constexpr const char* Wolf = "Wolf";
// Spelled with a "d" in both identifier and string. Text comparison is exact, so anything meant to
// match must use the same spelling.
inline constexpr const char* Pidgeon = "Pidgeon";
inline constexpr const char* StoneRat = "Stone Rat";
inline constexpr const char* KoboldHermit = "Kobold Hermit";
inline constexpr const char* BlinkDog = "Blink Dog";
inline constexpr const char* KoboldArcher = "Kobold Archer";
inline constexpr const char* KoboldMinion = "Kobold Minion";
inline constexpr const char* MagmaTroll = "Magma Troll";
inline constexpr const char* LavaSpider = "Lava Spider";
inline constexpr const char* Angel = "Angel";
inline constexpr const char* Devil = "Devil";
inline constexpr const char* RedHood = "Red Hood";
inline constexpr const char* Brigand = "Brigand";
inline constexpr const char* GenasiRogue = "Genasi Rogue";
inline constexpr const char* GenasiGoon = "Genasi Goon";
inline constexpr const char* VampireBat = "Vampire Bat";
inline constexpr const char* BlackWidow = "Black Widow";
inline constexpr const char* Pharaoh = "Pharaoh";
inline constexpr const char* Mummy = "Mummy";
inline constexpr const char* Cobra = "Cobra";
inline constexpr const char* BlueOoze = "Blue Ooze";
inline constexpr const char* Genie = "Genie";
inline constexpr const char* BrownMinotaur = "Brown Minotaur";
inline constexpr const char* GrayMinotaur = "Gray Minotaur";
inline constexpr const char* Ghost = "Ghost";
inline constexpr const char* FireGolem = "Fire Golem";
inline constexpr const char* StoneGolem = "Stone Golem";
inline constexpr const char* Necromancer = "Necromancer";
// A prefix test for this name would also catch "Skeleton Warrior" and "Skeleton Archer".
inline constexpr const char* Skeleton = "Skeleton";
inline constexpr const char* GreenOoze = "Green Ooze";
inline constexpr const char* TumblefenShaman = "Tumblefen Shaman";
inline constexpr const char* TumblefenMama = "Tumblefen Mama";
inline constexpr const char* TumblefenFighter = "Tumblefen Fighter";
inline constexpr const char* AnimatedTree = "Animated Tree";
inline constexpr const char* WaterDroplet = "Water Droplet";
inline constexpr const char* Zombie = "Zombie";
inline constexpr const char* FireDroplet = "Fire Droplet";
inline constexpr const char* DarkGhost = "Dark Ghost";
// Also the ending of "Blue Witch", so a search for this text inside a name can hit either one.
inline constexpr const char* Witch = "Witch";
inline constexpr const char* SandWorm = "Sand Worm";
inline constexpr const char* BlueWitch = "Blue Witch";
inline constexpr const char* Scorpion = "Scorpion";
inline constexpr const char* Mimic = "Mimic";
inline constexpr const char* Beholder = "Beholder";
inline constexpr const char* EyeballSwarm = "Eyeball Swarm";
inline constexpr const char* SkeletonWarrior = "Skeleton Warrior";
inline constexpr const char* SkeletonArcher = "Skeleton Archer";
inline constexpr const char* UndeadLord = "Undead Lord";
inline constexpr const char* GrimReaper = "Grim Reaper";
inline constexpr const char* Vellumfaller = "Vellumfaller";
// Testing for the ending "Knight" would accept RedKnight too, which is no bestiary kind.
inline constexpr const char* YellowKnight = "Yellow Knight";
inline constexpr const char* BlueKnight = "Blue Knight";
// Names no kind: asking the bestiary for it finds nothing.
inline constexpr const char* RedKnight = "Red Knight";
}  // namespace CreatureNames

}  // namespace vf
