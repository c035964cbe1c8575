#include "protocol/ScoreRecords.h"

#include <gtest/gtest.h>

namespace vf::protocol {
namespace {

TEST(ScoreRecordsTest, WhatTheServerWritesTheGameReadsBack) {
    const ScoreDataV2 full{{{"Ann", 450, 7, 1, 2, "<PastRun/>"}, {"Zoë \"Z\"", 3, 0, 0, 0, ""}}};
    EXPECT_EQ(ParseScoreDataV2(WriteScoreDataV2(full)), full);
    const ScoreData older{{{"Ann", 450}, {"(anon)", 0}}};
    EXPECT_EQ(ParseScoreData(WriteScoreData(older)), older);
    EXPECT_EQ(WriteScoreData({}), R"({"scores":[]})");
}

TEST(ScoreRecordsTest, ReadsMissingOrMistypedMembersAsEmpty) {
    const auto read =
        ParseScoreDataV2(R"({"scores":[{"name":5,"score":"7","extra":1},3,{"score":99999999999},)"
                         R"({"score":-4,"info":"x"}]})");
    ASSERT_TRUE(read);
    const std::vector<ScoreDataRowV2> rows{
        {"", 0, 0, 0, 0, ""}, {"", 0, 0, 0, 0, ""}, {"", 0, 0, 0, 0, ""}, {"", -4, 0, 0, 0, "x"}};
    EXPECT_EQ(read->scores, rows);
    EXPECT_EQ(ParseScoreData(R"({"other":1})"), ScoreData{});
    for (const char* notAList : {"", "[]", "null", "{", "\"scores\""}) {
        EXPECT_FALSE(ParseScoreDataV2(notAList)) << notAList;
        EXPECT_FALSE(ParseScoreData(notAList)) << notAList;
    }
}

}  // namespace
}  // namespace vf::protocol
