// The card thumbnails place their energy marker after the title from an estimate of the title's
// width; the estimate must stay close to what the game's face really draws.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>

#include "content/Player.h"
#include "content/PlayerCards.h"
#include "engine/log/Log.h"
#include "interact/dialogs/DisplayUtils.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlLibraries.h"
#include "support/TestWorld.h"

namespace {

TEST(ThumbnailTitleWidthTest, TheEstimateOfEveryCardTitleIsWithinAFewPercentOfTheFace) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    testing_support::TestWorld t;
    vf::Player::ResetInstance();
    vf::SdlLibraries libraries;
    engine::Log log;
    vf::SdlFonts fonts(log);
    constexpr int size = 100;
    TTF_Font* face = fonts.Get(size, false);
    ASSERT_NE(face, nullptr);
    int checked = 0;
    for (const auto& card : vf::Player::GetInstance().deck.Library()) {
        const std::string title = card->name + "  " + card->EnergyCostStr();
        int width = 0;
        int height = 0;
        ASSERT_EQ(TTF_SizeUTF8(face, title.c_str(), &width, &height), 0);
        const float estimate = vf::DisplayUtils::EstimatedTextWidth(title, size);
        EXPECT_LE(std::abs(estimate - static_cast<float>(width)), 0.04f * static_cast<float>(width))
            << title << ": estimated " << estimate << ", drawn " << width;
        ++checked;
    }
    EXPECT_GT(checked, 50) << "the card library is there";
}

}  // namespace
