/*
 * Exercises the scene layer: the entity tree with its hit tests, deferred destruction and handles,
 * the tile grid and its layers, the camera, and buttons driven by pointer input. The tests build
 * small trees under the world or screen root and compare them with results worked out by hand.
 * Destruction takes two steps, Destroy and then SweepDestroyed, and the tests look at the scene
 * between them. World points go through the camera to become the screen points that the hit tests
 * take.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Buttons.h"
#include "engine/scene/Scene.h"
#include "support/TestEngine.h"

namespace {

using engine::Int2;
using engine::Vec2;

struct SceneTest : ::testing::Test {
    // Declared before the scene because members are built in this order and torn down in reverse,
    // so the scene goes before the engine it was given.
    testing_support::TestEngine t;
    engine::Scene scene{*t.engine, "Test"};
};

TEST_F(SceneTest, HitTestsFindTheFrontmostPictureUnderAPoint) {
    auto& back = scene.WorldRoot().AddChild("back");
    back.size = {4, 4};
    auto& front = scene.WorldRoot().AddChild("front");
    front.size = {1, 1};
    front.position = {1, 0};
    front.drawOrder = 13;
    auto& hidden = scene.WorldRoot().AddChild("hidden");
    hidden.visible = false;

    // Boxes are centred on their position: back covers -2 to 2 on both axes and front covers 0.5
    // to 1.5 across, so (1, 0) lies in both, and the higher drawOrder is listed first. At x = 1.6
    // front is missed by 0.1 and just back is left.
    auto hits = scene.EntitiesAt(scene.WorldToScreen({1, 0}));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], &front);
    EXPECT_EQ(hits[1], &back);
    EXPECT_EQ(scene.EntitiesAt(scene.WorldToScreen({1.6f, 0})).size(), 1u);
    EXPECT_TRUE(scene.EntitiesAt(scene.WorldToScreen({3, 3})).empty());
}

TEST_F(SceneTest, ChildrenArePlacedAndScaledThroughTheirParents) {
    auto& slot = scene.WorldRoot().AddChild("slot");
    slot.position = {2, 1};
    slot.scale = {2, 2};
    auto& badge = slot.AddChild("badge");
    badge.position = {0.5f, 0.5f};
    badge.size = {0.5f, 0.5f};
    // The parent's scale applies to the child's offset and size: 2 + 0.5 * 2 = 3 and 1 + 0.5 * 2 =
    // 2. The badge is 0.5 * 2 = 1 unit wide and reaches from x = 2.5 to 3.5.
    EXPECT_EQ(badge.WorldPosition(), (Vec2{3, 2}));
    EXPECT_TRUE(badge.Contains({3.4f, 2.4f}));
    EXPECT_FALSE(badge.Contains({3.6f, 2}));
    // Setting a world position solves for the local one: (0 - 2) / 2 = -1 and (0 - 1) / 2 = -0.5.
    badge.SetWorldPosition({0, 0});
    EXPECT_EQ(badge.position, (Vec2{-1, -0.5f}));
}

TEST_F(SceneTest, DestroyedEntitiesVanishAtTheFramesEndAndLeaveFindAtOnce) {
    auto& card = scene.WorldRoot().AddChild("card");
    card.AddChild("icon");
    card.Destroy();
    EXPECT_EQ(scene.Find("card"), nullptr);
    // Until the sweep the card still sits in its parent's list, so code walking Children can meet
    // destroyed entities. After the sweep the card reference must not be used.
    EXPECT_EQ(scene.WorldRoot().Children().size(), 1u);
    scene.SweepDestroyed();
    EXPECT_TRUE(scene.WorldRoot().Children().empty());
    // A sweep walks only where something was destroyed: a leaf deep under a branch swept
    // before, destroyed later, still goes, and its siblings stay.
    auto& panel = scene.WorldRoot().AddChild("panel");
    auto& row = panel.AddChild("row");
    auto& first = row.AddChild("first");
    row.AddChild("second");
    first.Destroy();
    scene.SweepDestroyed();
    ASSERT_EQ(row.Children().size(), 1u);
    row.Children().front()->Destroy();
    scene.SweepDestroyed();
    EXPECT_TRUE(row.Children().empty());
    EXPECT_EQ(scene.WorldRoot().Children().size(), 1u);
}

TEST_F(SceneTest, HandlesResolveUntilTheirEntityIsDestroyedAndNeverDangle) {
    const engine::EntityHandle none;
    EXPECT_EQ(none, nullptr);
    auto& card = scene.WorldRoot().AddChild("card");
    auto& icon = card.AddChild("icon");
    const engine::EntityHandle cardHandle = card.Handle();
    const engine::EntityHandle iconHandle = icon.Handle();
    EXPECT_EQ(cardHandle.Get(), &card);
    EXPECT_EQ(iconHandle->Name(), "icon");
    // Destroyed with its parent: gone at once, before the sweep frees it.
    card.Destroy();
    EXPECT_EQ(cardHandle, nullptr);
    EXPECT_FALSE(iconHandle);
    scene.SweepDestroyed();
    EXPECT_EQ(cardHandle.Get(), nullptr);
    EXPECT_EQ(iconHandle.Get(), nullptr);
    // A handle outlives the whole scene.
    engine::EntityHandle kept;
    {
        engine::Scene other(*t.engine, "Other");
        // Nothing calls Destroy here; the handle has to turn null from the end of its scene alone.
        kept = other.WorldRoot().AddChild("figure").Handle();
        EXPECT_NE(kept, nullptr);
    }
    EXPECT_EQ(kept, nullptr);
}

TEST_F(SceneTest, TileLayersAreFoundByTagAndKnowTheirUsedArea) {
    auto& grid = scene.Tiles();
    // The layer with order 2 goes in before the one with order 1, so finding Floors at the front
    // shows sorting by that number and not by insertion.
    grid.AddLayer("Walls", 2);
    grid.AddLayer("Floors", 1);
    ASSERT_NE(grid.FindByTag("Walls"), nullptr);
    EXPECT_EQ(grid.FindByTag("Doors"), nullptr);
    EXPECT_EQ(grid.Layers().front()->Tag(), "Floors") << "layers are kept in drawing order";

    auto& walls = *grid.FindByTag("Walls");
    EXPECT_TRUE(walls.UsedArea().Empty());
    walls.Set({-21, 4}, "Tiles/Wall");
    walls.Set({3, -2}, "Tiles/Wall");
    walls.Set({0, 21}, "Tiles/Wall");
    // Both corners are inclusive and can mix cells: min takes x from {-21, 4} and y from {3, -2},
    // max takes x from {3, -2} and y from {0, 21}.
    const auto area = walls.UsedArea();
    EXPECT_EQ(area.min, (Int2{-21, -2}));
    EXPECT_EQ(area.max, (Int2{3, 21}));
    ASSERT_NE(walls.Get({3, -2}), nullptr);
    EXPECT_EQ(*walls.Get({3, -2}), "Tiles/Wall");
    walls.Clear({3, -2});
    EXPECT_EQ(walls.Get({3, -2}), nullptr);
    walls.ClearAll();
    EXPECT_TRUE(walls.UsedArea().Empty());
}

// The layer's array grows towards every side a tile lands beyond it; what was set before stays,
// each name keeps one id, and a cell set to its own tile again is no change.
TEST_F(SceneTest, ATileLayerKeepsItsCellsAsItGrowsInEveryDirection) {
    engine::TileLayer layer("Floors", 1);
    const std::vector<std::pair<Int2, std::string>> cells{
        {{0, 0}, "a"},   {{40, 0}, "b"},   {{-40, 0}, "a"},  {{0, 55}, "c"},
        {{0, -70}, "b"}, {{-3, 200}, "c"}, {{90, -90}, "a"}, {{-100, 100}, "d"}};
    for (const auto& [cell, tile] : cells) {
        layer.Set(cell, tile);
    }
    EXPECT_EQ(layer.Count(), cells.size());
    EXPECT_EQ(layer.PaletteSize(), 4u);
    for (const auto& [cell, tile] : cells) {
        ASSERT_NE(layer.Get(cell), nullptr) << cell.x << "," << cell.y;
        EXPECT_EQ(*layer.Get(cell), tile);
    }
    EXPECT_EQ(layer.Get({1, 0}), nullptr);
    EXPECT_EQ(layer.IdAt({0, 0}), layer.IdAt({-40, 0}));
    std::vector<std::pair<Int2, std::string>> visited;
    layer.ForEach([&](Int2 cell, const std::string& tile) { visited.emplace_back(cell, tile); });
    auto sorted = cells;
    // Pairs sort by cell first, x before y, so column 0 is visited as -70, 0, 55, between x = -3
    // and x = 40.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(visited, sorted) << "column by column, from the lowest x";
    const auto changes = layer.ChangeCount();
    layer.Set({40, 0}, "b");
    layer.Clear({1000, 1000});
    EXPECT_EQ(layer.ChangeCount(), changes);
    layer.Set({40, 0}, "a");
    EXPECT_EQ(layer.ChangeCount(), changes + 1);
    EXPECT_EQ(layer.Count(), cells.size());
}

TEST_F(SceneTest, GridCellsConvertToWorldAndBack) {
    auto& grid = scene.Tiles();
    grid.origin = {-0.5f, -0.5f};
    EXPECT_EQ(grid.CellToWorld({2, -3}), (Vec2{1.5f, -3.5f}));
    EXPECT_EQ(grid.CellCentre({2, -3}), (Vec2{2, -3}));
    // The cell is the floor of the distance from the origin: 2.49 + 0.5 = 2.99 gives 2 and -2.51 +
    // 0.5 = -2.01 gives -3. Below, -0.01 must give -1, where truncation would give 0.
    EXPECT_EQ(grid.WorldToCell({2.49f, -2.51f}), (Int2{2, -3}));
    EXPECT_EQ(grid.WorldToCell({-0.51f, 0}), (Int2{-1, 0}));
}

TEST_F(SceneTest, TheCameraMapsScreenPointsToWorldPointsAndBack) {
    auto& camera = scene.MainCamera();
    camera.position = {10, -4};
    camera.halfHeight = 6;
    const auto& screen = t.engine->GetScreen();
    const Vec2 centre{static_cast<float>(screen.width) / 2, static_cast<float>(screen.height) / 2};
    EXPECT_EQ(scene.ScreenToWorld(centre), (Vec2{10, -4}));
    // Screen y grows downwards from 0 while world y grows upwards, so the top edge is -4 + 6 = 2.
    EXPECT_EQ(scene.ScreenToWorld({centre.x, 0}), (Vec2{10, 2})) << "the top edge is halfHeight up";
    const Vec2 p{12.5f, -1};
    const Vec2 back = scene.ScreenToWorld(scene.WorldToScreen(p));
    EXPECT_NEAR(back.x, p.x, 1e-4);
    EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST_F(SceneTest, ButtonsTakeTapsThroughTheirChildrenAndAreBlockedByWhatIsInFront) {
    engine::Buttons buttons(scene);
    auto& button = scene.ScreenRoot().AddChild("button");
    button.position = {100, 100};
    button.size = {80, 40};
    auto& caption = button.AddChild("caption");
    caption.size = {20, 10};
    int presses = 0;
    buttons.Add(button, [&] { ++presses; });

    scene.Input().PointerDown({100, 100}, 0);
    scene.Input().PointerUp({100, 100}, 0);
    EXPECT_EQ(presses, 1) << "the caption in front passes the tap to its button";

    auto& popup = scene.ScreenRoot().AddChild("popup");
    popup.position = {100, 100};
    popup.size = {300, 300};
    popup.drawOrder = 5;
    // The popup covers -50 to 250 on both axes and is no registered button, yet it stops the
    // press: the callback does not run, which the final count of 2 confirms.
    EXPECT_FALSE(buttons.Press({100, 100}));
    popup.visible = false;
    EXPECT_TRUE(buttons.Press({100, 100}));
    EXPECT_EQ(presses, 2);
}

}  // namespace
