#include "ui/online/ScoreOutboxNotice.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "online/ScoreOutbox.h"
#include "online/ScoreRequests.h"
#include "ui/Widgets.h"

namespace vf {

namespace {

// How long the notice stays on the screen.
constexpr double NoticeSeconds = 8;

}  // namespace

void AttachScoreOutboxNotice(engine::Scene& menu) {
    auto& engine = menu.GetEngine();
    if (!ScoreOutbox::Current().Pending().empty()) {
        // The request outlives the menu, as a submission does.
        engine.Routines().Start(engine.ProcessHost(), SendPendingScores());
    }
    // Above the title, where no button lies.
    const auto& screen = engine.GetScreen();
    auto& notice = MakeLabel(menu.ScreenRoot(), "ScoreKeptNotice",
                             "Your score could not be sent now.\nIt will be sent later.",
                             {static_cast<float>(screen.width) / 2, 100}, 24);
    notice.fill = {28, 20, 24, 220};
    notice.size = {static_cast<float>(screen.width) - 40, 80};
    notice.drawOrder = 30;
    notice.visible = false;
    // A watch for as long as the menu lives, so it never keeps the menu from being idle.
    engine.Routines().StartWatcher(menu.Routines(), [](engine::Entity& shown) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            if (ScoreOutbox::Current().TakeUnannounced()) {
                shown.visible = true;
                co_await engine::Wait{NoticeSeconds};
                shown.visible = false;
            }
        }
    }(notice));
}

}  // namespace vf
