#pragma once

namespace engine {
class Scene;
}

namespace vf {

// Gives the main menu the kept scores' part: it sends the scores that could not reach the server
// before, and tells the player, for a while, when a score had to be kept for later.
void AttachScoreOutboxNotice(engine::Scene& menu);

}  // namespace vf
