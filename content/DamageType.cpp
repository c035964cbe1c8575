/*
 * Turns a damage type into its printed name; a value outside the enum gives an empty string.
 */
#include "content/DamageType.h"

namespace vf {

std::string DamageTypeName(DamageType type) {
    switch (type) {
        case DamageType::none:
            return "none";
        case DamageType::physical:
            return "physical";
        case DamageType::magic:
            return "magic";
    }
    return "";
}

}  // namespace vf
