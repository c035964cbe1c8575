#pragma once
#include <SDL.h>

namespace vf {

// Copies a whole texture of this many pixels, scaled into the box (output pixels), but only
// the pixels that show inside the clip. The software renderer scales a copy that reaches past
// the window's edge into a temporary picture of the whole box first; this never asks it to,
// except for thin strips at the edges.
void CopyCropped(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Point texels,
                 const SDL_Rect& box, const SDL_Rect& clip);

}  // namespace vf
