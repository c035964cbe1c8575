#include "ui/online/OnlineScenes.h"

#include "ui/online/EnterScoreManager.h"
#include "ui/online/ScoreboardManager.h"
#include "ui/online/ScoreboardManagerV2.h"

namespace vf {

namespace {

template <class SceneType>
void Add(engine::SceneManager& scenes) {
    scenes.Register(SceneType::SceneName,
                    [](engine::Engine& engine) { return std::make_unique<SceneType>(engine); });
}

}  // namespace

void RegisterOnlineScenes(engine::SceneManager& scenes) {
    Add<EnterScoreManager>(scenes);
    Add<ScoreboardManagerV2>(scenes);
    Add<ScoreboardManager>(scenes);
}

}  // namespace vf
