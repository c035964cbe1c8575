/*
 * Checks the JSON text of the score lists by writing records and parsing them back, then by
 * parsing text with wrong or missing parts. Bad members fall back to empty values, while text that
 * is no JSON object gives no result.
 */
#include "protocol/ScoreRecords.h"

#include <gtest/gtest.h>

namespace vf::protocol {
namespace {

TEST(ScoreRecordsTest, WhatTheServerWritesTheGameReadsBack) {
    // The quotes and the non-ASCII letter must survive escaping.
    const ScoreDataV2 full{
        {{"Ann", 450, 7, 1, 2, "<PastRun/>", true}, {"Zoë \"Z\"", 3, 0, 0, 0, "", false}}};
    EXPECT_EQ(ParseScoreDataV2(WriteScoreDataV2(full)), full);
    const ScoreData older{{{"Ann", 450, true}, {"(anon)", 0, false}}};
    EXPECT_EQ(ParseScoreData(WriteScoreData(older)), older);
    EXPECT_EQ(WriteScoreData({}), R"({"scores":[]})");
}

TEST(ScoreRecordsTest, ReadsMissingOrMistypedMembersAsEmpty) {
    const auto read =
        ParseScoreDataV2(R"({"scores":[{"name":5,"score":"7","extra":1},3,{"score":99999999999},)"
                         R"({"score":-4,"info":"x","verified":1},{"verified":true}]})");
    // Each of the five elements keeps its place, even the bare 3. The score 99999999999 does not
    // fit 32 bits and reads as 0.
    ASSERT_TRUE(read);
    // An older server's rows have no verified member; only a true boolean reads as verified.
    const std::vector<ScoreDataRowV2> rows{{"", 0, 0, 0, 0, "", false},
                                           {"", 0, 0, 0, 0, "", false},
                                           {"", 0, 0, 0, 0, "", false},
                                           {"", -4, 0, 0, 0, "x", false},
                                           {"", 0, 0, 0, 0, "", true}};
    EXPECT_EQ(read->scores, rows);
    EXPECT_EQ(ParseScoreData(R"({"other":1})"), ScoreData{});
    for (const char* notAList : {"", "[]", "null", "{", "\"scores\""}) {
        EXPECT_FALSE(ParseScoreDataV2(notAList)) << notAList;
        EXPECT_FALSE(ParseScoreData(notAList)) << notAList;
    }
}

}  // namespace
}  // namespace vf::protocol
