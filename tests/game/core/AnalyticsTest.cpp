// The analytics keep a window of the newest events, so a long session stays within bounds.
#include <gtest/gtest.h>

#include "core/Analytics.h"
#include "support/TestWorld.h"

namespace {

TEST(AnalyticsTest, KeepsOnlyTheNewestEventsWithTheirValues) {
    testing_support::TestWorld t;
    auto& analytics = vf::Analytics::Instance();
    // Fills the window three times over and a bit more, so old events are dropped many times and
    // the end doesn't fall on a multiple of the size.
    const std::size_t sent = vf::Analytics::KeptEvents * 3 + 7;
    for (std::size_t i = 0; i < sent; ++i) {
        analytics.CustomEvent("Event" + std::to_string(i), {{"index", static_cast<int>(i)}});
        ASSERT_LE(analytics.Events().size(), vf::Analytics::KeptEvents);
    }
    const auto& events = analytics.Events();
    ASSERT_EQ(events.size(), vf::Analytics::KeptEvents);
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Index of the oldest kept event plus i. With a window of 10, sent would be 37 and the
        // kept indices 27 to 36.
        const std::size_t index = sent - events.size() + i;
        EXPECT_EQ(events[i].name, "Event" + std::to_string(index));
        EXPECT_EQ(events[i].values.at("index"), static_cast<int>(index));
    }
    analytics.LevelStart(4);
    // events refers to the live window, so it shows this event without a new call. One more event
    // pushes out exactly one, moving the front up by one index.
    EXPECT_EQ(events.back().name, "LevelStart");
    EXPECT_EQ(events.back().values.at("level"), 4);
    EXPECT_EQ(events.front().name, "Event" + std::to_string(sent - events.size() + 1));
}

}  // namespace
