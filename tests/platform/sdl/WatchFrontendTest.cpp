// The window's side of watching a past run: the popup's Watch starts it after the frame, the
// window steps and draws the watched game instead of the player's, the bar alone takes the touches,
// and Stop or the back key returns to the history as it was left.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/headless/BattleCommands.h"
#include "platform/headless/Driver.h"
#include "platform/headless/FloorCommands.h"
#include "platform/replay/ReplayWatch.h"
#include "platform/sdl/SdlFrontend.h"
#include "platform/sdl/SdlGame.h"
#include "support/DriverSession.h"
#include "support/FloorBot.h"

namespace {

using Json = nlohmann::json;

// Building this object sets the variables, so it has to exist before SDL is first initialised. As
// a member of the fixture it is constructed before SetUp runs. The last argument of setenv
// replaces a value already in the environment.
struct OffscreenDevices {
    OffscreenDevices() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// SetUp plays a real run to its death without a window, copies the resulting data folder, opens a
// window on the copy and leaves the history showing that run's popup. The tests go on from there:
// StartWatching begins the replay, Click queues mouse input, and PollEvents followed by Step lets
// it take effect.
class WatchFrontendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A data folder whose history keeps one run with its replay.
        {
            // The block ends this session before the window opens the copied folder.
            testing_support::DriverSession game{63};
            vf::AddBattleCommands(game.driver);
            vf::AddFloorCommands(game.driver);
            ASSERT_TRUE(
                game.Ask({{"cmd", "run"}, {"class", "Viking"}, {"seed", 63}}).value("ok", false));
            testing_support::FloorBot bot{game};
            const Json end = bot.PlayUntil([](const Json& s) { return s["scene"] != "Floor"; },
                                           testing_support::FloorBot::Downstairs);
            // The class and seed are fixed, so a run that ends any other way fails here; a fatal
            // failure in SetUp keeps the test body from running.
            ASSERT_EQ(end["scene"], "YouDied");
            std::filesystem::copy(game.data.Path(), data.Path(),
                                  std::filesystem::copy_options::recursive |
                                      std::filesystem::copy_options::overwrite_existing);
        }
        vf::SdlGameOptions options;
        // The player's own session has another seed than the recorded run's 63.
        options.session.seed = 5;
        options.session.dataDirectory = data.Path();
        options.session.printFrom = engine::LogLevel::Exception;
        // An offscreen window exactly the logical screen's size.
        options.screenshot = data.Path() / "unused.png";
        frontend = std::make_unique<vf::SdlFrontend>(options);
        // The driver commands the frontend's own session, so its taps reach the game that the
        // window shows.
        driver = std::make_unique<vf::Driver>(frontend->Session());
        frontend->GetEngine().Scenes().Load("History");
        Tap("PastRunEntry0");
    }

    void Tap(const std::string& name) {
        const Json answer =
            Json::parse(driver->Handle(Json{{"cmd", "tap"}, {"entity", name}}.dump()));
        ASSERT_FALSE(answer.contains("error")) << answer.dump();
        // The answer is checked before time moves on, so a missing entity is reported by the tap
        // itself.
        driver->Handle(R"({"cmd":"advance","seconds":1})");
    }

    void StartWatching() {
        Tap("WatchButton");
        // The tap alone does not swap the games; the frontend's own Step does, so Watching() is
        // checked after it.
        frontend->Step(1);
        ASSERT_NE(frontend->Watching(), nullptr);
    }

    // Queues a press and a release at one point; nothing handles them until PollEvents. World
    // positions serve directly as window pixels because the window has the logical screen's size.
    void Click(engine::Vec2 at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.button.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
            SDL_PushEvent(&event);
        }
    }

    std::string Scene() { return frontend->GetEngine().CurrentScene()->Name(); }

    // Members are destroyed in reverse order: the driver before the frontend whose session it
    // uses, and the folder last.
    testing_support::TempDir data;
    OffscreenDevices devices;
    std::unique_ptr<vf::SdlFrontend> frontend;
    std::unique_ptr<vf::Driver> driver;
};

TEST_F(WatchFrontendTest, TheWindowPlaysTheWatchedRunUntilTheBarsStop) {
    StartWatching();
    const auto playersFrame = frontend->GetEngine().GetClock().Frame();
    auto* watch = frontend->Watching();
    const auto frame = watch->GetEngine().GetClock().Frame();
    frontend->Step(3);
    EXPECT_EQ(watch->GetEngine().GetClock().Frame(), frame + 3);
    EXPECT_TRUE(frontend->ShowFrame(false)) << "a watched run is drawn every frame";
    // A touch where the popup's Close lies behind the watched run reaches only the bar; one on
    // Pause pauses.
    Click(frontend->GetEngine().CurrentScene()->Find("ClosePopupButton")->WorldPosition());
    Click(watch->Controls().Find("WatchPauseButton")->WorldPosition());
    // One call handles both queued clicks, in order. Had the first reached the popup's Close, the
    // visibility check further down would fail.
    ASSERT_TRUE(frontend->PollEvents());
    EXPECT_TRUE(watch->Paused());
    Click(watch->Controls().Find("WatchStopButton")->WorldPosition());
    ASSERT_TRUE(frontend->PollEvents());
    // Stop ends the watching in this Step, so the watch pointer is not used after it.
    frontend->Step(1);
    EXPECT_EQ(frontend->Watching(), nullptr);
    EXPECT_EQ(Scene(), "History");
    EXPECT_TRUE(frontend->GetEngine().CurrentScene()->Find("PastRunPopup")->visible)
        << "the popup is still open";
    // The count was taken once watching had begun, so neither the three watched steps nor the one
    // that ends it may move the player's clock.
    EXPECT_EQ(frontend->GetEngine().GetClock().Frame(), playersFrame)
        << "the player's game stood still while the run was watched";
    EXPECT_TRUE(frontend->ShowFrame(false)) << "the history is drawn again";
}

TEST_F(WatchFrontendTest, TheBackKeyStopsWatchingInsteadOfLeavingTheGame) {
    StartWatching();
    SDL_Event event{};
    event.key.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&event);
    // SDL reports Android's back button as this key. PollEvents returning true means that the
    // program keeps running, and the Step after it ends the watching.
    EXPECT_TRUE(frontend->PollEvents()) << "the game goes on";
    frontend->Step(1);
    EXPECT_EQ(frontend->Watching(), nullptr);
    EXPECT_EQ(Scene(), "History");
}

}  // namespace
