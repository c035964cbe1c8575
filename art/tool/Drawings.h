#pragma once
#include "art/table/Recipe.h"
#include "art/tool/Image.h"

namespace art {

// Draws one of our own pictures, at a small pixel size that the game scales by whole factors.
Image DrawPicture(const Drawn& drawn);

}  // namespace art
