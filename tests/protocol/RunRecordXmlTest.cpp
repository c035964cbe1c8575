/*
 * Tests the writer of a run record's XML together with its two readers. ReadRunRecord is forgiving
 * and returns an optional; ReadExactRunRecord refuses whatever departs from the written form and
 * returns a problem text beside its optional record. A fixed run is written, then damaged one
 * piece at a time to test the refusals. Generated runs finally check that both readers agree on
 * whatever the writer produces.
 */
#include "protocol/RunRecordXml.h"

#include <gtest/gtest.h>

#include <random>

#include "protocol/RunScore.h"

namespace vf::protocol {
namespace {

// The score is computed from the numbers already set, so they have to come before it. The line
// breaks in cards and altars make the round trip cover text of several lines.
RunRecord SomeRun() {
    RunRecord run;
    run.characterClass = 5;
    run.avatar = 1;
    run.level = 4;
    run.floor = 3;
    run.xp = 40;
    run.gold = 77;
    run.encounters = 4;
    run.tilesWalked = 210;
    run.gloryLevel = 2;
    run.score = static_cast<std::int32_t>(RunScore(run));
    run.cards = " - Defend\n - Strike x 2\n";
    run.altars = "\nAltars:\nNone!";
    run.deathText = "Withered heartlessly on floor 3";
    run.wasUploaded = true;
    return run;
}

// The game's own text with one piece replaced.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = WriteRunRecord(SomeRun());
    // Only the first occurrence is replaced. If the piece is absent, the check fails and replace
    // then throws on npos, so a case can't go on with an unedited record after the format changes.
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(RunRecordXmlTest, WritesTheGamesFormAndReadsItBackBothWays) {
    const std::string text = WriteRunRecord(SomeRun());
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<PastRun xmlns:xsi=\"http://"
                         "www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/"
                         "XMLSchema\">\n  <didWin>false</didWin>\n  <characterClass>5</",
                         0),
              0u)
        << text;
    EXPECT_EQ(ReadRunRecord(text), SomeRun());
    const auto exact = ReadExactRunRecord(text);
    EXPECT_EQ(exact.record, SomeRun()) << exact.problem;
}

TEST(RunRecordXmlTest, TheGamesReadingIsLenient) {
    // Unknown elements are skipped, spaces around a number are dropped, the first of two equal
    // elements wins, so floor is 4 and not 9, and an absent number reads as 0.
    const auto read = ReadRunRecord(
        "<PastRun><unknown>x</unknown><gold> 12 </gold>\n<didWin>true</didWin>"
        "<floor>4</floor><floor>9</floor></PastRun>");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->didWin);
    EXPECT_EQ(read->gold, 12);
    EXPECT_EQ(read->floor, 4);
    EXPECT_EQ(read->encounters, 0);
    // Leniency ends at the root: it must be a closed PastRun element, and a list holding one does
    // not count.
    for (const char* notOne : {"", "not xml", "<PastRun><gold>1</gold>", "<Other/>",
                               "<ArrayOfPastRun><PastRun/></ArrayOfPastRun>"}) {
        EXPECT_FALSE(ReadRunRecord(notOne)) << notOne;
    }
}

// The server keeps only what the game's writer could have written.
TEST(RunRecordXmlTest, TheExactReadingRefusesEveryHostileRecord) {
    const std::string game = WriteRunRecord(SomeRun());
    // The record without its XML declaration, for cases that put something else before or around
    // the root. The entity case cuts its edited text at the same offset, which holds because that
    // edit lies behind the root's start.
    const std::string body = game.substr(game.find("<PastRun"));
    // Each row breaks one rule of the written form. The second score is placed before the real
    // one, where a reader that takes the first would accept 999999.
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"not xml", "not XML"},
        {Edited("</PastRun>", ""), "unclosed"},
        {Edited("<score>", "<score>999999</score><score>"), "a second score"},
        {Edited("<gold>77</gold>", ""), "a missing field"},
        {Edited("<cards>", "<script>alert(1)</script><cards>"), "a script element"},
        {Edited("<cards> - Defend", "<cards><b>x</b> - Defend"), "markup inside a field"},
        {Edited("<cards> - Defend\n - Strike x 2\n</cards>", "<cards><![CDATA[<script>]]></cards>"),
         "CDATA"},
        {"<?xml version=\"1.0\"?>\n<!DOCTYPE PastRun [<!ENTITY xxe SYSTEM "
         "\"file:///etc/passwd\">]>" +
             Edited("<deathText>Withered heartlessly on floor 3", "<deathText>&xxe;")
                 .substr(game.find("<PastRun")),
         "an external entity"},
        {"<!DOCTYPE PastRun>" + body, "a bare DOCTYPE"},
        {Edited("<didWin>", "<?php echo 1; ?><didWin>"), "a processing instruction"},
        {Edited("<didWin>", "<!-- hi --><didWin>"), "a comment"},
        {game + "<PastRun/>", "two roots"},
        {Edited("<PastRun ", "<PastRun onload=\"x\" "), "a root attribute"},
        {Edited("<gold>", "<gold id=\"1\">"), "a field attribute"},
        {Edited("<gold>77", "<gold> 77"), "a padded number"},
        {Edited("<gold>77", "<gold>0x4d"), "a hexadecimal number"},
        {Edited("<gold>77", "<gold>99999999999"), "a number beyond 32 bits"},
        {Edited("<didWin>false", "<didWin>0"), "a boolean as a digit"},
        {Edited("<didWin>", "stray<didWin>"), "text between fields"},
        {Edited("<deathText>Withered", "<deathText>\x01Withered"), "a control character"},
        {Edited("<deathText>Withered",
                "<deathText>\xff"
                "Withered"),
         "broken UTF-8"},
        {Edited("<?xml version=\"1.0\"", "<?xml version=\"1.1\""), "another XML version"},
        {body + "<?pi?>", "a processing instruction after the root"},
        {"<ArrayOfPastRun>" + body + "</ArrayOfPastRun>", "a list"},
    };
    for (const auto& c : cases) {
        const auto read = ReadExactRunRecord(c.text);
        EXPECT_FALSE(read.record) << c.why;
        // A refusal has to give its reason as well as leave the record empty.
        EXPECT_FALSE(read.problem.empty()) << c.why;
    }
    // Without the declaration, and in another field order, it is still the game's record.
    EXPECT_EQ(ReadExactRunRecord(body).record, SomeRun());
    // Moving the element also leaves blank space at its old place and no indentation at the new
    // one. Whitespace between fields may therefore vary, while other text there is refused.
    std::string reordered = Edited("<didWin>false</didWin>", "");
    reordered.insert(reordered.find("</PastRun>"), "<didWin>false</didWin>");
    EXPECT_EQ(ReadExactRunRecord(reordered).record, SomeRun()) << reordered;
}

// Records as the game makes them, with every kind of text it can hold: each is written, read
// exactly as the server reads it, and read as the game reads it, to the same record.
TEST(RunRecordXmlTest, GeneratedRecordsReadTheSameBothWays) {
    // The fixed seed repeats the same records on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(26);
    // Both bounds are included. The fields and texts draw from this one generator, so adding or
    // reordering a draw changes all the values after it.
    const auto number = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // The pieces mix markup characters, quotes, white space and non-ASCII letters. The literal
    // "&amp;" must come back as those five characters, not as a single ampersand.
    const std::string pieces[] = {" - Strike", " x 3", "\n", "<",    ">",   "&",   "\"",   "'",
                                  "é",         "  ",   "\t", "\r\n", "Zoë", "]]>", "&amp;"};
    const auto text = [&] {
        std::string out;
        // Up to twelve pieces are joined; a draw of 0 gives an empty field.
        for (int i = number(0, 12); i > 0; --i) {
            out += pieces[static_cast<std::size_t>(number(0, std::size(pieces) - 1))];
        }
        return out;
    };
    for (int i = 0; i < 500; ++i) {
        RunRecord run;
        run.didWin = number(0, 1) == 1;
        run.characterClass = number(0, 7);
        run.avatar = number(0, 1);
        run.level = number(1, 30);
        run.floor = number(1, 10);
        run.xp = number(0, 100000);
        // Every tenth run may hold up to 33554431 gold, the others at most 5000.
        run.gold = number(0, i % 10 == 0 ? INT32_MAX / 64 : 5000);
        run.encounters = number(0, 200);
        run.tilesWalked = number(0, 100000);
        run.gloryLevel = number(0, 3);
        // As in SomeRun, the score comes after the numbers it is computed from.
        run.score = static_cast<std::int32_t>(RunScore(run));
        run.cards = text();
        run.altars = text();
        run.deathText = text();
        run.wasUploaded = number(0, 1) == 1;
        const std::string written = WriteRunRecord(run);
        const auto exact = ReadExactRunRecord(written);
        // The XML form does not keep a carriage return as such.
        const bool keepsText =
            (run.cards + run.altars + run.deathText).find('\r') == std::string::npos;
        ASSERT_TRUE(exact.record) << exact.problem << "\n" << written;
        // The two readers must agree even when a carriage return was lost; only the comparison
        // with the original run is then left out.
        EXPECT_EQ(ReadRunRecord(written), exact.record) << written;
        if (keepsText) {
            EXPECT_EQ(exact.record, run) << written;
        }
    }
}

}  // namespace
}  // namespace vf::protocol
