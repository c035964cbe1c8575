#pragma once

namespace vf {

class Creatures;

// Adds every monster kind of the game to the bestiary, in bestiary order.
void LoadBestiary(Creatures& creatures);

}  // namespace vf
