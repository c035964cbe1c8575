#pragma once
#include <string>

#include "engine/random/Random.h"
#include "engine/scene/Entity.h"
#include "engine/time/Routine.h"

namespace vf {

// The short timed moves of the battle screen. Each is a routine over one entity; start it hosted
// by that entity so it ends when the entity goes.
namespace anim {

// Four random offsets of at most 0.1 around home, stepSeconds (0.05 s) apart, then back home.
// Shakes that overlap all return to the same home.
engine::Routine Shake(engine::Entity& target, engine::Vec2 home, engine::Random& random,
                      double stepSeconds = 0.05);
// One unit straight toward the goal (in the parent's units) per step, a wait of stepSeconds after
// each; within 0.5 of the goal on both axes it is put on the goal.
engine::Routine MoveTo(engine::Entity& target, engine::Vec2 goal, double stepSeconds);
// One full turn about the vertical axis: ten steps of 36 degrees, 0.01 s apart.
engine::Routine Spin(engine::Entity& target);
// Once round a circle of radius 0.3 through the start (centre 0.3 to the right), five steps
// stepSeconds (0.06 s) apart, then back to the start.
engine::Routine Swirl(engine::Entity& target, double stepSeconds = 0.06);
// The red overlay's alpha rises by step ten times 0.001 s apart, falls the same way, and the
// overlay is hidden.
engine::Routine RedFlash(engine::Entity& overlay, float step);
// Fades from full to clear in 20 steps of 0.05 s, then destroys the entity. Its child named
// "Particles" is hidden once three quarters of the fade remain.
engine::Routine Crumble(engine::Entity& target);
// Waits, then destroys the entity (explosions, visual effects).
engine::Routine DestroyAfter(engine::Entity& target, double seconds);
// Waits, then hides the entity.
engine::Routine HideAfter(engine::Entity& target, double seconds);
// The end-turn clock blinking: highlighted, normal, highlighted, normal, highlighted, 0.3 s apart.
engine::Routine BlinkClock(engine::Entity& clock, std::string normalPicture,
                           std::string highlightedPicture);
// The hero's fall at death, over about 0.8 s: the field darkens while the figure tips over onto
// its side and drops; it ends lying down, the field nearly black.
engine::Routine Fall(engine::Entity& figure, engine::Entity& shade);
// A floating text rising 0.05 five times 0.1 s apart, staying 1 s, then destroyed.
engine::Routine RiseAndVanish(engine::Entity& text);

}  // namespace anim

}  // namespace vf
