#pragma once

namespace vf {

// The name of every altar, in table order, so that the altar table and the altars' effects spell
// each one once.
namespace AltarNames {
inline constexpr const char* UnchartedOasis = "Uncharted Oasis";
inline constexpr const char* DryFountain = "Dry Fountain";
inline constexpr const char* HellishGrave = "Hellish Grave";
inline constexpr const char* TwistedGrave = "Twisted Grave";
inline constexpr const char* HideousDemon = "Hideous Demon";
inline constexpr const char* RingOfDeath = "Ring of Death";
inline constexpr const char* Cemetery = "Cemetery";
inline constexpr const char* DoubleDaggers = "Double Daggers";
inline constexpr const char* VastLibrary = "Vast Library";
inline constexpr const char* RoyalThrone = "Royal Throne";
inline constexpr const char* PiercingDagger = "Piercing Dagger";
inline constexpr const char* WellWellWell = "Well Well Well";
}  // namespace AltarNames

}  // namespace vf
