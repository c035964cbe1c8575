#pragma once
#include <vector>

#include "art/table/Recipe.h"

namespace art {

// Every picture the game names, in the enumeration order the game relies on: the "Tiles/"
// entries come first, in the order of the game's tile catalogue, because saved tile codes are
// positions in that order.
const std::vector<PictureRecipe>& PictureTable();

// Every sound effect the game names, footsteps, reactions, magic and breaking families included.
const std::vector<SoundRecipe>& SoundTable();

// The four songs, each rendered as a seamless loop under "Music/<name>".
const std::vector<SongRecipe>& SongTable();

}  // namespace art
