/*
 * Tells which byte codes name a primitive kind (1 to 16 except 4) and which array layouts carry
 * lower bounds.
 */
#include "format/NrbfEnums.h"

namespace format {

bool IsKnownPrimitive(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

bool HasLowerBounds(BinaryArrayType layout) {
    return layout == BinaryArrayType::SingleOffset || layout == BinaryArrayType::JaggedOffset ||
           layout == BinaryArrayType::RectangularOffset;
}

}  // namespace format
