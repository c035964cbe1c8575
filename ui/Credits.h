#pragma once
#include <string>
#include <vector>

namespace vf {

// Where every picture and sound of the game comes from, with its licence: the credits roll and
// the about page show it.
const std::string& ArtAndSoundCredits();
// The about page: the game, its licence and the credits.
std::vector<std::string> AboutPages();
// The note for parents and guardians.
const std::string& GuardianText();
// The end credits, our team and the sources.
std::string CreditsText();

}  // namespace vf
