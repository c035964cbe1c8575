#include "core/Rounding.h"

#include <cmath>

namespace vf {

int RoundScaled(float multiplier, int value) {
    return RoundHalfEven(multiplier * static_cast<float>(value));
}

int RoundHalfEven(float value) {
    // The default rounding mode rounds ties to even.
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace vf
