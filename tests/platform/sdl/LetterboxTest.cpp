#include "platform/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/ViewTransform.h"

namespace {

using engine::Vec2;

struct FitCase {
    engine::Int2 window;
    engine::Int2 output;
    float scale;
    Vec2 offset;
};

TEST(Letterbox, FitsThePortraitScreenByWholeFactorsOnceItIsNotShrunk) {
    // The smaller of the two ratios decides. For 1920x2000 they are 3.56 and 2.08, so the scale
    // drops to 2 and the borders are (1920 - 1080) / 2 = 420 and (2000 - 1920) / 2 = 40. Below 1
    // the ratio is kept as it is: 540x480 gives 0.5 and a side border of (540 - 270) / 2 = 135.
    const FitCase cases[] = {
        {{540, 960}, {540, 960}, 1, {0, 0}},
        {{1080, 1920}, {1080, 1920}, 2, {0, 0}},
        // 1.04 times would blur pixel art: it stays at 1 with borders.
        {{1000, 1000}, {1000, 1000}, 1, {230, 20}},
        // A landscape desktop: bars left and right.
        {{1920, 1080}, {1920, 1080}, 1, {690, 60}},
        {{1920, 2000}, {1920, 2000}, 2, {420, 40}},
        // A window smaller than the screen shrinks it smoothly.
        {{270, 480}, {270, 480}, 0.5f, {0, 0}},
        {{540, 480}, {540, 480}, 0.5f, {135, 0}},
        // A high density display has twice the pixels of its window units.
        {{540, 960}, {1080, 1920}, 2, {0, 0}},
    };
    for (const auto& c : cases) {
        const auto box = vf::Letterbox::Fit(c.window, c.output, {});
        EXPECT_FLOAT_EQ(box.scale, c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(box.offset, c.offset) << c.window.x << "x" << c.window.y;
    }
}

TEST(Letterbox, WindowPointsMapToLogicalPixelsThroughTheBorders) {
    const auto box = vf::Letterbox::Fit({1000, 1000}, {1000, 1000}, {});
    EXPECT_EQ(box.WindowToLogical({230, 20}), (Vec2{0, 0}));
    EXPECT_EQ(box.WindowToLogical({500, 500}), (Vec2{270, 480}));
    EXPECT_TRUE(box.OnScreen(box.WindowToLogical({500, 500})));
    // Window x 100 lies left of the 230 wide border's end and maps to -130; y 990 in the next
    // check maps to 970, below the 960 high screen.
    EXPECT_FALSE(box.OnScreen(box.WindowToLogical({100, 500})));
    EXPECT_FALSE(box.OnScreen(box.WindowToLogical({500, 990})));
    EXPECT_EQ(box.ClampToScreen(box.WindowToLogical({100, 990})), (Vec2{0, 960}));

    const auto dense = vf::Letterbox::Fit({540, 960}, {1080, 1920}, {});
    // The window point doubles to output pixels and the scale of 2 halves it again, so logical and
    // window units agree here.
    EXPECT_EQ(dense.WindowToLogical({270, 480}), (Vec2{270, 480}));
    EXPECT_EQ(dense.LogicalToOutput({270, 480}), (Vec2{540, 960}));

    const auto shrunk = vf::Letterbox::Fit({540, 480}, {540, 480}, {});
    // Past the border of 135 there are 135 window units left, and dividing by the scale of 0.5
    // gives 270.
    EXPECT_EQ(shrunk.WindowToLogical({135 + 135, 240}), (Vec2{270, 480}));
}

TEST(Letterbox, AMinimisedWindowKeepsTheArithmeticFinite) {
    // A scale of 0 from an empty window would make the way back to logical pixels a division by
    // zero.
    const auto box = vf::Letterbox::Fit({0, 0}, {0, 0}, {});
    const Vec2 p = box.WindowToLogical({0, 0});
    EXPECT_GT(box.scale, 0);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(ViewTransform, WorldUnitsGoThroughTheCameraWithYUp) {
    const auto box = vf::Letterbox::Fit({1000, 1000}, {1000, 1000}, {});
    engine::Camera camera;
    camera.position = {3, 4};
    camera.halfHeight = 5;
    const auto world = vf::ViewTransform::ForWorld(camera, box);
    // The camera looks at the middle of the letterboxed screen.
    EXPECT_EQ(world.ToOutput({3, 4}), (Vec2{500, 500}));
    // 960 logical pixels show 10 units.
    EXPECT_FLOAT_EQ(world.PixelsPerUnit(), 96);
    // One unit right and one up is 96 pixels each way, and since output y grows downwards, 500
    // becomes 404.
    EXPECT_EQ(world.ToOutput({4, 5}), (Vec2{596, 404}));
    const Vec2 back = world.FromOutput({596, 404});
    EXPECT_NEAR(back.x, 4, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);

    const auto screen = vf::ViewTransform::ForScreen(box);
    // Screen units skip the camera and keep y downwards: the offset (230, 20) is simply added to
    // (10, 20).
    EXPECT_EQ(screen.ToOutput({10, 20}), (Vec2{240, 40}));
    EXPECT_FLOAT_EQ(screen.PixelsPerUnit(), 1);
}

}  // namespace

// A phone is filled by its own shape's screen at whatever scale that takes: a 390 by 844 CSS
// pixel page at three device pixels each leaves no border.
TEST(Letterbox, APhonesScreenIsFilledEdgeToEdge) {
    const auto screen = engine::Screen::Filling(390, 844);
    EXPECT_EQ(screen.height, 1169);
    const auto box =
        vf::Letterbox::Fit({390, 844}, {1170, 2532}, screen, vf::Letterbox::Scaling::Fill);
    EXPECT_NEAR(box.scale, 1170.0f / 540.0f, 0.01f);
    EXPECT_NEAR(box.offset.x, 0, 1);
    EXPECT_NEAR(box.offset.y, 0, 1);
    const auto whole = vf::Letterbox::Fit({390, 844}, {1170, 2532}, screen);
    EXPECT_EQ(whole.scale, 2) << "the desktop keeps whole steps";
    // Shapes beyond 16:9 and 21:9 keep the nearest screen, with borders.
    EXPECT_EQ(engine::Screen::Filling(1000, 1000).height, 960);
    EXPECT_EQ(engine::Screen::Filling(300, 900).height, 1260);
}
