/*
 * Playing this card changes nothing and only returns a message; the target is ignored.
 */
#include "content/Fatigue.h"

namespace vf {

std::string Fatigue::Execute(CreatureCard*) {
    return "You feel a weight lifted off your shoulders.";
}

std::string Fatigue::GetDescription() {
    return "Take " + std::to_string(damage) +
           " damage each time you play another card while this is in your hand";
}

}  // namespace vf
