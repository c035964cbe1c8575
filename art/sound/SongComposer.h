#pragma once
#include <vector>

#include "art/table/Recipe.h"

namespace art {

// Renders a song as mono samples whose end runs straight into its start: every note that rings
// past the end is folded back onto the beginning, so the loop has no seam.
std::vector<float> RenderSong(const SongRecipe& song);

}  // namespace art
