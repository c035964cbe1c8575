/*
 * Passes the online screens to AddScene with one shared scene manager; a further online screen
 * needs its own line here.
 */
#include "ui/online/OnlineScenes.h"

#include "ui/AddScene.h"
#include "ui/online/EnterScoreManager.h"
#include "ui/online/ScoreboardManager.h"
#include "ui/online/ScoreboardManagerV2.h"

namespace vf {

void RegisterOnlineScenes(engine::SceneManager& scenes) {
    AddScene<EnterScoreManager>(scenes);
    AddScene<ScoreboardManagerV2>(scenes);
    AddScene<ScoreboardManager>(scenes);
}

}  // namespace vf
