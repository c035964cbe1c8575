/*
 * Checks that a full cache drops its least recently used entry, and that replacing a value leaves
 * neither a second entry nor a stray reference behind.
 */
#include "platform/sdl/LruCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(LruCache, ForgetsTheEntryUsedLongestAgo) {
    vf::LruCache<std::string, int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // A lookup counts as use: after it "b" is the oldest, so inserting "c" into the two places
    // drops "b".
    ASSERT_NE(cache.Find("a"), nullptr);
    cache.Insert("c", 3);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Find("b"), nullptr);
    ASSERT_NE(cache.Find("a"), nullptr);
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
}

TEST(LruCache, ReplacingAKeyKeepsOneEntryAndReleasesTheOldValue) {
    vf::LruCache<int, std::shared_ptr<int>> cache(4);
    auto first = std::make_shared<int>(1);
    cache.Insert(7, first);
    cache.Insert(7, std::make_shared<int>(2));
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(**cache.Find(7), 2);
    // A count of 1 means the cache gave up its copy of the pointer.
    EXPECT_EQ(first.use_count(), 1);
}

}  // namespace
