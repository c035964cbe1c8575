/*
 * Draws small scenes through vf::SceneDrawer into a hidden window with SDL's software renderer,
 * reads the pixels back and compares colours at chosen points. A test arranges layers or entities,
 * calls Draw() and then asks At(), which sees the last frame drawn. With the camera at the origin,
 * a world position lands at x = 270 + 96 * wx and y = 480 - 96 * wy; entities under the screen
 * root are placed in pixels, y downwards. Several tests draw repeatedly with one drawer, because
 * it keeps layers and pictures between frames and a stale copy would show.
 */
#include "platform/sdl/SceneDrawer.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlWindow.h"
#include "support/TestEngine.h"

namespace {

using engine::Color;

constexpr Color Red{255, 0, 0, 255};
constexpr Color Blue{0, 0, 255, 255};
constexpr Color Green{0, 255, 0, 255};

// Drawing needs no display: SDL's offscreen video and its software renderer.
struct OffscreenVideo {
    // SDL reads these variables when its video starts, so this object has to be built before the
    // libraries; the 1 replaces a value already set in the environment.
    OffscreenVideo() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
};

// A sheet of 4x2 pixels: a red square on the left, a blue one on the right.
void WriteAtlas(const std::filesystem::path& folder) {
    vf::SdlPtr<SDL_Surface> sheet(
        SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect left{0, 0, 2, 2};
    const SDL_Rect right{2, 0, 2, 2};
    SDL_FillRect(sheet.get(), &left, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
    SDL_FillRect(sheet.get(), &right, SDL_MapRGBA(sheet->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(sheet.get(), (folder / "sheet.png").c_str()), 0);
    std::ofstream index(folder / "index.tsv");
    // Tabs separate kind, name, sheet, then x, y, width and height within the sheet. TextIcons/0
    // is the blue half again, under the name an inline text icon uses.
    index << "picture\tRed\tsheet.png\t0\t0\t2\t2\n"
          << "picture\tBlue\tsheet.png\t2\t0\t2\t2\n"
          << "picture\tBoth\tsheet.png\t0\t0\t4\t2\n"
          << "picture\tTextIcons/0\tsheet.png\t2\t0\t2\t2\n";
}

// One scene drawn into a hidden 540x960 window; the camera shows 96 logical pixels per unit
// with the world origin at the middle of the screen.
struct SceneDrawerTest : ::testing::Test {
    // Member order matters: the environment is set before SDL starts, SDL starts before the
    // window, and the window exists before the pictures, text and drawer that use its renderer.
    // Destruction runs the other way round.
    OffscreenVideo video;
    vf::SdlLibraries libraries;
    testing_support::TestEngine test;
    testing_support::TempDir assets;
    vf::SdlWindow window{test.engine->GetScreen(), true};
    vf::SdlPictures pictures{window.Renderer(), test.engine->Assets(), test.engine->GetLog()};
    vf::SdlText text{window.Renderer(), pictures, test.engine->GetLog()};
    vf::SceneDrawer drawer{window.Renderer(), pictures, text};
    engine::Scene scene{*test.engine, "Drawn"};
    std::vector<Uint32> pixels;

    void SetUp() override {
        WriteAtlas(assets.Path());
        ASSERT_TRUE(test.engine->Assets().LoadIndex(assets.Path() / "index.tsv"));
        scene.background = {0, 0, 0, 255};
    }

    void Draw() {
        drawer.Draw(scene, window.CurrentLetterbox());
        pixels.assign(std::size_t{540} * 960, 0);
        ASSERT_EQ(SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       pixels.data(), 540 * 4),
                  0);
    }
    // Rows lie one after another, so (300, 450) is index 450 * 540 + 300 = 243300. There is no
    // range check: x must stay below 540 and y below 960, and Draw() must have run. Alpha is
    // reported as 255 whatever was read, so comparisons concern colour alone.
    Color At(int x, int y) const {
        Uint8 r, g, b, a;
        SDL_PixelFormat* format = SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32);
        SDL_GetRGBA(pixels[static_cast<std::size_t>(y * 540 + x)], format, &r, &g, &b, &a);
        SDL_FreeFormat(format);
        return {r, g, b, 255};
    }
    engine::Entity& Box(engine::Entity& parent, engine::Vec2 at, engine::Vec2 size, Color fill) {
        auto& e = parent.AddChild("Box");
        e.position = at;
        e.size = size;
        e.fill = fill;
        return e;
    }
};

TEST_F(SceneDrawerTest, TileLayersStackByDrawOrderWithWorldYUp) {
    // The layers are added out of order, so the order of adding cannot produce the expected
    // result. The hidden one has the highest draw order and would turn the cell red if it were
    // drawn.
    auto& over = scene.Tiles().AddLayer("Over", 2);
    auto& under = scene.Tiles().AddLayer("Under", 1);
    auto& hidden = scene.Tiles().AddLayer("Hidden", 3);
    over.Set({0, 0}, "Blue");
    under.Set({0, 0}, "Red");
    under.Set({1, 1}, "Red");
    hidden.Set({0, 0}, "Red");
    hidden.visible = false;
    Draw();
    // Cell (0, 0) spans x 270..366 and, y growing upwards, 384..480 on the screen.
    EXPECT_EQ(At(300, 450), Blue);
    EXPECT_EQ(At(400, 330), Red);
    EXPECT_EQ(At(300, 500), (Color{0, 0, 0, 255}));
    EXPECT_EQ(At(260, 450), (Color{0, 0, 0, 255}));
}

// The layers are kept drawn between frames: every kind of change must still reach the screen.
TEST_F(SceneDrawerTest, ChangedLayersAreDrawnAnewAndUnchangedOnesFollowTheCamera) {
    constexpr Color Black{0, 0, 0, 255};
    auto& layer = scene.Tiles().AddLayer("Floor", 0);
    layer.Set({0, 0}, "Red");
    Draw();
    EXPECT_EQ(At(300, 450), Red);

    layer.Set({0, 0}, "Blue");
    layer.Set({-2, 2}, "Red");
    Draw();
    EXPECT_EQ(At(300, 450), Blue) << "a changed cell";
    // Cell (-2, 2) spans x 78..174 and y 192..288.
    EXPECT_EQ(At(126, 240), Red) << "a cell that widened the layer";

    // One unit to the right shifts the picture 96 pixels left: what was at x 300 is now at 204,
    // and what was at 126 is at 30.
    scene.MainCamera().position = {1, 0};
    Draw();
    EXPECT_EQ(At(204, 450), Blue) << "the camera moved one cell to the right";
    EXPECT_EQ(At(30, 240), Red);

    layer.Clear({0, 0});
    // This cell lies within the extent from (-2, 2) to (0, 0) that the layer already had, so
    // unlike the earlier change it does not widen the layer.
    layer.Set({-1, 1}, "Blue");
    Draw();
    EXPECT_EQ(At(204, 450), Black) << "a cleared cell";
    // Cell (-1, 1) now spans x 78..174 and y 288..384.
    EXPECT_EQ(At(126, 330), Blue) << "a cell filled inside the layer";

    auto& over = scene.Tiles().AddLayer("Over", 1);
    over.Set({-2, 2}, "Blue");
    over.Set({-1, 1}, "Red");
    Draw();
    EXPECT_EQ(At(30, 240), Blue);
    over.Clear({-2, 2});
    Draw();
    EXPECT_EQ(At(30, 240), Red) << "the layer under a cleared cell shows again";
    EXPECT_EQ(At(126, 330), Red) << "cells that did not change stay";

    over.ClearAll();
    layer.opacity = 0.5f;
    Draw();
    EXPECT_NEAR(At(30, 240).r, 128, 2) << "the layer's opacity";

    layer.ClearAll();
    scene.Tiles().AddLayer("Later", 1).Set({0, 0}, "Blue");
    Draw();
    EXPECT_EQ(At(30, 240), Black) << "an emptied layer";
    EXPECT_EQ(At(204, 450), Blue) << "a layer added after the first frame";
}

// A grid with a drawn area shows only its cells, and a marker that moves about inside it, or
// leaves its layer empty for a frame, shows where it is now and nowhere else.
TEST_F(SceneDrawerTest, ADrawnAreaBoundsTheTilesAndAMovingMarkerShowsWhereItIs) {
    constexpr Color Black{0, 0, 0, 255};
    // Both corners belong to the area: of the 25 floor cells set below, the nine from (-1, -1) to
    // (1, 1) are drawn.
    scene.Tiles().drawnArea = {{-1, -1}, {1, 1}};
    auto& floor = scene.Tiles().AddLayer("Floor", 0);
    auto& marker = scene.Tiles().AddLayer("Marker", 1);
    for (int x = -2; x <= 2; ++x) {
        for (int y = -2; y <= 2; ++y) {
            floor.Set({x, y}, "Red");
        }
    }
    marker.Set({0, 0}, "Blue");
    Draw();
    EXPECT_EQ(At(300, 450), Blue);
    // Cell (1, 0) spans x 366..462; cell (2, 0) 462..558, outside the area.
    EXPECT_EQ(At(400, 450), Red);
    EXPECT_EQ(At(500, 450), Black) << "beyond the drawn area";
    marker.Clear({0, 0});
    Draw();
    EXPECT_EQ(At(300, 450), Red) << "the marker's layer is empty";
    marker.Set({1, 0}, "Blue");
    Draw();
    EXPECT_EQ(At(400, 450), Blue) << "the marker moved";
    EXPECT_EQ(At(300, 450), Red);
    marker.Set({2, 0}, "Blue");
    Draw();
    EXPECT_EQ(At(500, 450), Black) << "a marker beyond the area is not drawn";
}

TEST_F(SceneDrawerTest, EntitiesStackByDrawOrderThenTreeOrderAndScreenOverWorld) {
    // Green comes first in the tree, so only its draw order can put it over the red box. Each
    // covers x 222..318 and y 432..528, which takes in (300, 450).
    Box(scene.WorldRoot(), {0, 0}, {1, 1}, Green).drawOrder = 1;
    Box(scene.WorldRoot(), {0, 0}, {1, 1}, Red);
    Box(scene.WorldRoot(), {2, 0}, {1, 1}, Red);
    Box(scene.WorldRoot(), {2, 0}, {1, 1}, Blue);
    Box(scene.ScreenRoot(), {270, 480}, {20, 20}, Blue).drawOrder = -5;
    auto& hiddenParent = Box(scene.ScreenRoot(), {100, 100}, {10, 10}, {0, 0, 0, 0});
    hiddenParent.visible = false;
    // The position is relative to the parent at (100, 100), so a visible child would be found at
    // (100, 200).
    Box(hiddenParent, {0, 100}, {20, 20}, Red);
    Draw();
    EXPECT_EQ(At(300, 450), Green);
    EXPECT_EQ(At(462, 480), Blue) << "equal draw order keeps tree order";
    EXPECT_EQ(At(270, 480), Blue) << "screen entities lie over the world";
    EXPECT_EQ(At(100, 200), (Color{0, 0, 0, 255})) << "a hidden parent hides its children";
}

TEST_F(SceneDrawerTest, SpinSquashesTurnRotatesAndOpacityFades) {
    auto& spun = Box(scene.ScreenRoot(), {100, 100}, {100, 40}, Red);
    // The cosine of 60 degrees halves the width to 50, so the box spans x 75..125: 120 is inside
    // and 130 is not, though the unspun box would reach 150.
    spun.spin = 60;
    auto& turned = Box(scene.ScreenRoot(), {270, 700}, {100, 10}, Green);
    // A quarter turn makes the 100x10 bar 10 wide and 100 high, spanning y 650..750. The point
    // (310, 700) would be green if it had not turned.
    turned.rotation = 90;
    Box(scene.ScreenRoot(), {400, 100}, {20, 20}, {255, 255, 255, 255});
    auto& parent = scene.ScreenRoot().AddChild("Fading");
    parent.opacity = 0.5f;
    Box(parent, {400, 200}, {20, 20}, {255, 255, 255, 255});
    Draw();
    EXPECT_EQ(At(120, 100), Red);
    EXPECT_EQ(At(130, 100), (Color{0, 0, 0, 255}));
    EXPECT_EQ(At(270, 660), Green);
    EXPECT_EQ(At(310, 700), (Color{0, 0, 0, 255}));
    EXPECT_EQ(At(400, 100).r, 255);
    EXPECT_NEAR(At(400, 200).r, 128, 2);
}

// Large pictures are kept scaled from their second frame on: the kept copy must look the same
// and follow every change of size, tint, mirroring and fade.
TEST_F(SceneDrawerTest, LargePicturesLookTheSameOnEveryFrameAndFollowTheirChanges) {
    auto& backdrop = scene.ScreenRoot().AddChild("Backdrop");
    backdrop.picture = "Both";
    backdrop.position = {270, 480};
    backdrop.size = {400, 200};
    for (int frame = 0; frame < 3; ++frame) {
        Draw();
        EXPECT_EQ(At(170, 480), Red) << frame;
        EXPECT_EQ(At(370, 480), Blue) << frame;
    }
    backdrop.scale = {-1, 1};
    // The first draw meets the change and the second is the frame from which a scaled copy is
    // kept, so checking after both tests the copy.
    Draw();
    Draw();
    EXPECT_EQ(At(170, 480), Blue) << "mirrored";
    backdrop.tint = {255, 0, 255, 255};
    Draw();
    Draw();
    EXPECT_EQ(At(370, 480), Red) << "tinted: the red half lost nothing, now on the right";
    EXPECT_EQ(At(170, 480), Blue);
    backdrop.tint = {0, 0, 255, 255};
    backdrop.opacity = 0.5f;
    Draw();
    Draw();
    EXPECT_EQ(At(370, 480), (Color{0, 0, 0, 255})) << "tinted blue, the red half is black";
    EXPECT_NEAR(At(170, 480).b, 128, 2) << "faded";
    backdrop.opacity = 1;
    // The picture now spans x 170..370, so 160 is bare although the old 70..470 covered it.
    // Mirroring and the blue tint still hold, which keeps the left half blue.
    backdrop.size = {200, 100};
    Draw();
    Draw();
    EXPECT_EQ(At(220, 480), Blue) << "resized";
    EXPECT_EQ(At(160, 480), (Color{0, 0, 0, 255}));
}

TEST_F(SceneDrawerTest, PicturesComeFromTheSheetAndANegativeScaleMirrorsThem) {
    auto& plain = scene.ScreenRoot().AddChild("Plain");
    plain.picture = "Both";
    plain.position = {100, 100};
    plain.size = {40, 20};
    auto& mirrored = scene.ScreenRoot().AddChild("Mirrored");
    mirrored.picture = "Both";
    mirrored.position = {300, 100};
    mirrored.size = {40, 20};
    mirrored.scale = {-1, 1};
    // A picture missing from the index must not stop the others from being drawn; it shows up as a
    // warning in the log.
    scene.ScreenRoot().AddChild("Unknown").picture = "Nope";
    Draw();
    EXPECT_EQ(At(90, 100), Red);
    EXPECT_EQ(At(110, 100), Blue);
    EXPECT_EQ(At(290, 100), Blue);
    EXPECT_EQ(At(310, 100), Red);
    EXPECT_TRUE(test.Logged(engine::LogLevel::Warning, "Missing picture \"Nope\""));
}

TEST_F(SceneDrawerTest, TextShowsItsInlineIconsAtTheTextHeight) {
    auto& label = scene.ScreenRoot().AddChild("Gold");
    label.position = {270, 850};
    // With no size, the text is centred on its position. At text size 40 the icon reaches roughly
    // from y 830 to 870, so 835 is covered and 800 is not.
    label.size = {0, 0};
    label.text = "<sprite=0>";
    label.textStyle.size = 40;
    Draw();
    EXPECT_EQ(At(270, 850), Blue);
    EXPECT_EQ(At(270, 835), Blue);
    EXPECT_EQ(At(270, 800), (Color{0, 0, 0, 255}));
}

}  // namespace
