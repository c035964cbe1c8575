#pragma once

namespace vf {

// The one rounding rule of every scaled number in the game: the single-precision product of a
// multiplier and a whole number, taken to the nearest integer with ties to the even neighbour
// (2.5 becomes 2, 3.5 becomes 4).
int RoundScaled(float multiplier, int value);

// A single-precision value taken to the nearest integer, ties to the even neighbour.
int RoundHalfEven(float value);

}  // namespace vf
