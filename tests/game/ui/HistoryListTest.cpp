// The history's list of past runs: longer than the screen, it scrolls by drag between the title
// and the buttons; a drag never opens a run, a tap does, and Back stays in reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/PastRun.h"
#include "support/TestWorld.h"
#include "ui/AddScene.h"
#include "ui/PastRunsManager.h"

namespace {

constexpr int RunCount = 14;

class HistoryListTest : public ::testing::Test {
  protected:
    HistoryListTest() {
        for (int i = 0; i < RunCount; ++i) {
            vf::PastRun run;
            run.characterClass = i % 4;
            run.score = 100 + i;
            run.deathText = "Fell on floor " + std::to_string(i % 9 + 1);
            run.Save();
        }
        vf::AddScene<vf::PastRunsManager>(game.engine->Scenes());
        game.engine->Scenes().Register("NewMenu", [](engine::Engine& e) {
            return std::make_unique<engine::Scene>(e, "NewMenu");
        });
        game.engine->Scenes().Load(vf::PastRunsManager::SceneName);
        game.engine->Advance(0.1);
    }
    engine::Scene& Screen() { return *game.engine->CurrentScene(); }
    const engine::Entity& Entry(int i) {
        return *Screen().Find("PastRunEntry" + std::to_string(i));
    }
    // The entries shown, each wholly between the title and the buttons.
    std::vector<int> Shown() {
        const auto* back = Screen().Find("BackButton");
        const float buttonsTop = back->WorldPosition().y - back->size.y / 2;
        std::vector<int> shown;
        for (int i = 0; i < RunCount; ++i) {
            const auto& entry = Entry(i);
            if (entry.Shown()) {
                shown.push_back(i);
                EXPECT_GT(entry.WorldPosition().y - entry.size.y / 2, 100) << i;
                EXPECT_LT(entry.WorldPosition().y + entry.size.y / 2, buttonsTop) << i;
            }
        }
        return shown;
    }
    void Drag(engine::Vec2 from, float dy) {
        auto& input = Screen().Input();
        input.PointerDown(from, game.engine->Now());
        game.engine->Advance(0.02);
        for (int step = 1; step <= 5; ++step) {
            input.PointerMove(from + engine::Vec2{0, dy * static_cast<float>(step) / 5},
                              game.engine->Now());
            game.engine->Advance(0.02);
        }
        input.PointerUp(from + engine::Vec2{0, dy}, game.engine->Now());
        game.engine->Advance(0.05);
    }
    void Tap(engine::Vec2 at) {
        auto& input = Screen().Input();
        input.PointerDown(at, game.engine->Now());
        game.engine->Advance(0.05);
        input.PointerUp(at, game.engine->Now());
        game.engine->Advance(0.2);
    }
    testing_support::TestWorld game;
};

TEST_F(HistoryListTest, ALongHistoryScrollsByDragAndOpensARunOnlyByTap) {
    const auto first = Shown();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), 0);
    EXPECT_LT(first.back(), RunCount - 1) << "fourteen runs do not fit on one screen";

    // A drag upwards that starts on an entry brings later runs into view and opens nothing.
    Drag(Entry(2).WorldPosition(), -3 * vf::PastRunsManager::EntrySpacing);
    EXPECT_FALSE(Screen().Find("PastRunPopup")->visible) << "a drag opens no run";
    const auto scrolled = Shown();
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled.front(), 3);

    // Far past the end: the last run comes into view, and Back is still there.
    Drag(Entry(scrolled.front()).WorldPosition(), -5000);
    EXPECT_EQ(Shown().back(), RunCount - 1);
    EXPECT_TRUE(Screen().Find("BackButton")->Shown());

    // A tap on a shown run opens its popup.
    const int last = Shown().back();
    Tap(Entry(last).WorldPosition());
    EXPECT_TRUE(Screen().Find("PastRunPopup")->visible);
}

TEST_F(HistoryListTest, BackLeavesTheHistoryWhereverTheListStands) {
    Drag(Entry(1).WorldPosition(), -5000);
    Tap(Screen().Find("BackButton")->WorldPosition());
    game.engine->Advance(0.5);
    EXPECT_EQ(game.engine->CurrentScene()->Name(), "NewMenu");
}

}  // namespace
