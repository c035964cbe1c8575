// Scores posted with their replays, played by the verification worker: only a replay that
// plays to the very record posted with it verifies its score.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/bot/RunLoop.h"
#include "platform/replay/ReplayPlayer.h"
#include "protocol/Base64.h"
#include "protocol/RunScore.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"
#include "server/PostgresScoreStore.h"
#include "server/SqliteScoreStore.h"
#include "server/support/PostgresCluster.h"
#include "server/support/Submissions.h"
#include "server/support/TempDir.h"
#include "server/support/TestServer.h"
#include "server/verify/ReplayCheck.h"
#include "server/verify/Verifier.h"

namespace vf::server {
namespace {

namespace fs = std::filesystem;
using testing::PostScore;
using testing::ScoreForm;

// A bot's whole run: its replay and the record the game would post with it.
struct RecordedRun {
    replay::Replay replay;
    protocol::RunRecord record;
};

// Read as binary, so the bytes stay as they were written; a file that cannot be opened gives an
// empty vector.
std::vector<std::uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lets a bot play a whole run in a temporary data folder, picks up the replay file it leaves
// there, and returns the decoded replay with the record that playing it gives. Throws when the
// replay does not decode or does not play, so no test starts from a broken run.
RecordedRun Record(CharacterClass characterClass, std::uint64_t seed) {
    testing::TempDir data;
    bot::RunPlan plan;
    plan.seed = seed;
    plan.characterClass = characterClass;
    plan.dataDirectory = data.path;
    bot::PlayRun(plan);
    std::vector<std::uint8_t> bytes;
    for (const auto& entry : fs::directory_iterator(data.path)) {
        // The loop keeps the last match, so it counts on the run leaving one such file. With none,
        // bytes stays empty and goes to DecodeReplay as it is.
        if (entry.path().filename().string().starts_with(replay::ReplayRecorder::HistoryPrefix)) {
            bytes = ReadAll(entry.path());
        }
    }
    std::string error;
    auto decoded = replay::DecodeReplay(bytes, &error);
    if (!decoded) {
        throw std::runtime_error("the bot's run left no replay: " + error);
    }
    // The record the run left is what its replay plays to.
    const auto played = replay::PlayReplayBytes(bytes);
    if (!played.record) {
        throw std::runtime_error("the bot's replay does not play: " + played.error);
    }
    return {std::move(*decoded), *played.record};
}

std::string Base64Of(const replay::Replay& replay) {
    return protocol::EncodeBase64(replay::EncodeReplay(replay));
}

// The game's score form plus a "replay" field. The device is the same for every form, so the runs
// are told apart by runId.
httplib::Params FormWithReplay(const protocol::RunRecord& record, const std::string& name,
                               const std::string& runId, const replay::Replay& replay) {
    auto form = ScoreForm(record, name, "0a1b2c3d", runId);
    form.emplace("replay", Base64Of(replay));
    return form;
}

// The n-th input of a kind in the replay.
replay::Input* NthInput(replay::Replay& replay, engine::PointerInput::Kind kind, int n) {
    // n counts from 0 and falls only on inputs of the wanted kind: for n = 1 the first match
    // lowers it to 0 and the second is returned. The pointer leads into the replay's own records,
    // so a caller can edit the input in place, and holds only while that vector is not resized.
    // Null means there are fewer such inputs, which is how the first test counts its taps.
    for (auto& record : replay.records) {
        if (auto* input = std::get_if<replay::Input>(&record); input && input->input.kind == kind) {
            if (n-- == 0) {
                return input;
            }
        }
    }
    return nullptr;
}

// A replay that would never end.
JobOutcome Spin() {
    // volatile makes each step a real memory access, so the compiler cannot drop the loop.
    volatile std::uint64_t spin = 0;
    for (;;) {
        spin = spin + 1;
    }
}

class ServerVerificationTest : public ::testing::Test {
  protected:
    // One recorded run serves the whole suite. The tests copy its replay or record before changing
    // anything, and must go on doing so, or one test would alter what the next one posts.
    static void SetUpTestSuite() { run = new RecordedRun(Record(CharacterClass::Viking, 41)); }
    static void TearDownTestSuite() {
        delete run;
        run = nullptr;
    }

    ServiceOptions Options() {
        ServiceOptions options;
        // PostScore signs with this same text by default, so the service can check the forms'
        // signatures.
        options.signingText = testing::kSigningText;
        // One device posts every run here.
        options.scoreLimit = {1000, 1000};
        return options;
    }

    // Each row's name with whether it is verified, as the class's table serves them.
    std::map<std::string, bool> Table(int characterClass) {
        const auto listed = client->Get(std::string(kHighScoresPath) +
                                        "?characterClass=" + std::to_string(characterClass));
        EXPECT_TRUE(listed && listed->status == 200);
        // Keyed by name, so two rows with one name would fall together; the tests give each post a
        // name of its own. No answer at all leaves the table empty.
        std::map<std::string, bool> table;
        if (listed) {
            const auto body = nlohmann::json::parse(listed->body);
            for (const auto& row : body["scores"]) {
                table[row["name"].get<std::string>()] = row["verified"].get<bool>();
            }
        }
        return table;
    }

    // The reason of each refused replay by score id. The map sorts by id, which the first test
    // uses to match reasons to its posts.
    std::map<std::int64_t, std::string> Refusals() {
        std::map<std::int64_t, std::string> reasons;
        for (const auto& refused : store.RefusedReplays(100)) {
            reasons[refused.scoreId] = refused.reason;
        }
        return reasons;
    }

    static RecordedRun* run;
    // The order of these members matters: the store's file lies in the folder, the server uses the
    // store, and the client needs the server's port. They go in reverse, so the server has stopped
    // before the store closes, and the store has closed before the folder is removed.
    testing::TempDir folder;
    SqliteScoreStore store{(folder.path / "scores.db").string()};
    testing::TestServer server{store, Options()};
    std::unique_ptr<httplib::Client> client = server.Client();
};

RecordedRun* ServerVerificationTest::run = nullptr;

// Posts the genuine pair of replay and record, five pairs in which one side was changed, and one
// form without a replay. The worker then has to verify the first and refuse the five, each with a
// fitting reason.
TEST_F(ServerVerificationTest, OnlyTheUntouchedReplayVerifiesItsScore) {
    using Kind = engine::PointerInput::Kind;
    const replay::Replay& genuine = run->replay;
    const protocol::RunRecord& record = run->record;

    auto movedTaps = genuine;
    // Ends as the number of releases in the replay, since NthInput gives null for the first number
    // past the last.
    int taps = 0;
    while (NthInput(movedTaps, Kind::Up, taps) != nullptr) {
        ++taps;
    }
    // Five taps from the middle of the run: with 40 taps, numbers 20 to 24. This counts on at
    // least nine releases and as many presses, since the pointers are used unchecked.
    for (int n = taps / 2; n < taps / 2 + 5; ++n) {
        // Press and release move by the same 96, so a tap stays a tap and only lands elsewhere.
        NthInput(movedTaps, Kind::Down, n)->input.point.y += 96;
        NthInput(movedTaps, Kind::Up, n)->input.point.y += 96;
    }
    // Another card: the first press that starts a drag lands on the next card of the hand.
    auto otherCard = genuine;
    bool dragged = false;
    for (std::size_t i = 0; i + 1 < otherCard.records.size() && !dragged; ++i) {
        auto* down = std::get_if<replay::Input>(&otherCard.records[i]);
        if (down == nullptr || down->input.kind != Kind::Down) {
            continue;
        }
        // Looks for the next input after the press, passing over records of other kinds. A Move
        // means the press began a drag and is the one to shift; any other input means it did not,
        // and the outer loop goes on to the next press.
        for (std::size_t j = i + 1; j < otherCard.records.size(); ++j) {
            if (auto* next = std::get_if<replay::Input>(&otherCard.records[j])) {
                if (next->input.kind == Kind::Move) {
                    down->input.point.x += 120;
                    dragged = true;
                }
                break;
            }
        }
    }
    ASSERT_TRUE(dragged) << "the run plays a card";
    auto editedEnd = genuine;
    // Only the result inside the replay changes; the record posted with it stays genuine. The last
    // record must be an End, or std::get throws.
    std::get<replay::End>(editedEnd.records.back()).result.score += 100;
    // A record the score formula accepts, but not the one the replay plays to.
    auto richer = record;
    richer.gold += 100;
    richer.score = protocol::RunScore(richer);
    // Here the score stays as it was and only the card list differs, so the refusal has to come
    // from comparing the records.
    auto otherDeck = record;
    otherDeck.cards += " - Strike\n";

    // The order counts: the refusal reasons are matched to these rows by position further down.
    const struct {
        const char* name;
        protocol::RunRecord record;
        const replay::Replay* replay;
    } posts[] = {
        {"genuine", record, &genuine},     {"movedTaps", record, &movedTaps},
        {"otherCard", record, &otherCard}, {"editedEnd", record, &editedEnd},
        {"moreGold", richer, &genuine},    {"otherDeck", otherDeck, &genuine},
    };
    // Run ids go from 10000001 to 10000006, so none repeats and none meets the older form's
    // 19999999.
    int runNumber = 10000000;
    for (const auto& post : posts) {
        const auto result = PostScore(
            *client,
            FormWithReplay(post.record, post.name, std::to_string(++runNumber), *post.replay));
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << post.name << ": " << result->body;
    }
    // The older game's form, without a replay, is taken as before and stays unverified.
    ASSERT_EQ(PostScore(*client, ScoreForm(record, "olderGame", "0a1b2c3d", "19999999"))->status,
              200);
    const int klass = record.characterClass;
    for (const auto& [name, verified] : Table(klass)) {
        EXPECT_FALSE(verified) << name << ": nothing is verified before a worker played it";
    }

    Verifier verifier(store, {});
    // Six jobs for the six forms with a replay; the older form left none.
    EXPECT_EQ(verifier.Drain(), 6);
    const auto table = Table(klass);
    const std::map<std::string, bool> expected{
        {"genuine", true},   {"movedTaps", false}, {"otherCard", false}, {"editedEnd", false},
        {"moreGold", false}, {"otherDeck", false}, {"olderGame", false}};
    // The maps are compared whole, so a missing or an extra row fails the test too, not only a
    // wrong flag.
    EXPECT_EQ(table, expected);
    // Verified scores lead the table, however small.
    const auto listed =
        client->Get(std::string(kHighScoresPath) + "?characterClass=" + std::to_string(klass));
    EXPECT_EQ(nlohmann::json::parse(listed->body)["scores"][0]["name"], "genuine");

    const auto reasons = Refusals();
    // An ASSERT, since the lines below index five texts and must not run with fewer.
    ASSERT_EQ(reasons.size(), 5u);
    std::vector<std::string> texts;
    // Ids are taken to grow in the order of posting, so texts[0] to texts[4] belong to movedTaps,
    // otherCard, editedEnd, moreGold and otherDeck.
    for (const auto& [id, reason] : reasons) {
        texts.push_back(reason);
    }
    EXPECT_NE(texts[0].find("does not hold"), std::string::npos) << texts[0];
    EXPECT_NE(texts[1].find("does not hold"), std::string::npos) << texts[1];
    EXPECT_NE(texts[2].find("does not hold"), std::string::npos) << texts[2];
    EXPECT_NE(texts[3].find("gold"), std::string::npos) << texts[3];
    EXPECT_NE(texts[4].find("cards"), std::string::npos) << texts[4];
    // Refused jobs have left the queue as well as the verified one.
    EXPECT_EQ(store.Counts().verifyJobs, 0u);
}

TEST_F(ServerVerificationTest, AReplayOfAnotherRunThanItsScoreIsRefused) {
    // The Viking's replay posted as another class's score with a record of that class.
    auto otherClass = run->record;
    otherClass.characterClass = 2;
    // The score is computed anew for the changed class, so form and record agree with each other
    // and only the replay contradicts them.
    otherClass.score = protocol::RunScore(otherClass);
    ASSERT_EQ(
        PostScore(*client, FormWithReplay(otherClass, "borrowed", "20000001", run->replay))->status,
        200);
    Verifier verifier(store, {});
    EXPECT_EQ(verifier.Drain(), 1);
    EXPECT_EQ(Table(2), (std::map<std::string, bool>{{"borrowed", false}}));
    const auto reasons = Refusals();
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons.begin()->second.find("another class"), std::string::npos);
}

// What a replay made to exhaust its worker would do, each in the replay's own process under its
// limits: the process is stopped, the job refused with the reason, and the worker (this
// process, serving requests all along) goes on.
TEST_F(ServerVerificationTest, AReplayProcessPastItsLimitsIsStoppedAndTheWorkerGoesOn) {
    VerifyLimits limits;
    // One second of processor time against twenty of waiting: a replay that spins meets the
    // processor limit long before the other.
    limits.cpuSeconds = 1;
    limits.wallTime = std::chrono::seconds(20);
    // Room for this process as it is, and 64 MB more.
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    // The first number in statm is the whole virtual size in pages. With 50000 pages of 4096 bytes
    // the limit is 204800000 + 67108864 = 271908864 bytes.
    statm >> pages;
    limits.memoryBytes = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + (64u << 20);
    VerifyLimits asleep = limits;
    // A sleeping process uses next to no processor time, so only the wall time can end it; 300
    // milliseconds keep the test from waiting the full 20 seconds.
    asleep.wallTime = std::chrono::milliseconds(300);
    const struct {
        const char* what;
        std::function<JobOutcome()> check;
        VerifyLimits limits;
        // Any one of these words in the outcome is enough, since the same end can be reported in
        // more than one way.
        std::vector<const char*> reasons;
    } cases[] = {
        {"spins", Spin, limits, {"processor time"}},
        {"allocates without end",
         [] {
             std::vector<std::unique_ptr<char[]>> hoard;
             // Each round keeps one more megabyte and writes to it, so with 64 MB to spare the
             // limit is met after some 64 rounds at the latest.
             for (;;) {
                 hoard.push_back(std::make_unique<char[]>(1 << 20));
                 hoard.back()[0] = 1;
             }
             // Not reached; it gives the lambda its return type.
             return JobOutcome{true, {}};
         },
         limits,
         {"memory", "crashed"}},
        {"crashes",
         [] {
             raise(SIGSEGV);
             return JobOutcome{true, {}};
         },
         limits,
         {"crashed", "answered nothing"}},
        {"sleeps",
         [] {
             pause();
             return JobOutcome{true, {}};
         },
         asleep,
         {"took longer"}},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) == "allocates without end" && !MemoryLimitApplies()) {
            continue;  // AddressSanitizer's shadow memory is larger than any limit.
        }
        const JobOutcome outcome = RunLimited(c.check, c.limits);
        EXPECT_FALSE(outcome.verified) << c.what;
        bool named = false;
        for (const char* reason : c.reasons) {
            named = named || outcome.reason.find(reason) != std::string::npos;
        }
        EXPECT_TRUE(named) << c.what << ": " << outcome.reason;
    }
    // A check that ends within its limits gets its own reason through to the caller unchanged.
    EXPECT_EQ(RunLimited([] { return JobOutcome{false, "a reason"}; }, limits).reason, "a reason");

    // The worker whose first replay spun goes on to verify the next one.
    ASSERT_EQ(
        PostScore(*client, FormWithReplay(run->record, "spinner", "30000001", run->replay))->status,
        200);
    ASSERT_EQ(
        PostScore(*client, FormWithReplay(run->record, "genuine", "30000002", run->replay))->status,
        200);
    VerifierOptions options;
    // Chooses by the row's name: "spinner" gets the endless loop under the tight limits, and the
    // other job gets the real check under the default ones. limits is held by reference and
    // outlives the verifier.
    options.check = [&limits](const VerifyJob& job) {
        if (job.row.name == "spinner") {
            return RunLimited(Spin, limits);
        }
        return RunLimited([&job] { return CheckReplay(job); }, VerifyLimits{});
    };
    Verifier verifier(store, options);
    // Both jobs are counted, the stopped one too, so one Drain went on past the spinning replay.
    EXPECT_EQ(verifier.Drain(), 2);
    EXPECT_EQ(Table(run->record.characterClass),
              (std::map<std::string, bool>{{"spinner", false}, {"genuine", true}}));
}

// A worker that dies holding a job (here: one that takes it and never finishes) leaves it to
// the next worker once its lease ran out; a job that keeps killing its workers is refused.
TEST_F(ServerVerificationTest, ADeadWorkersJobIsTakenAgainAfterItsLease) {
    ASSERT_EQ(
        PostScore(*client, FormWithReplay(run->record, "orphan", "50000001", run->replay))->status,
        200);
    double now = 1000;
    VerifierOptions options;
    options.leaseSeconds = 60;
    // The clock reads now by reference, so the test moves time forward by changing the variable
    // and never has to wait.
    options.clock = [&now] { return now; };
    // Taking the job straight from the store and never finishing it stands for the worker that
    // died. Its lease runs from 1000 to 1060.
    ASSERT_TRUE(store.TakeJob(now, options.leaseSeconds)) << "the worker that then died";
    Verifier verifier(store, options);
    EXPECT_FALSE(verifier.VerifyOne()) << "its lease still holds";
    // At 1061 the lease has run out and the job can be taken again.
    now += 61;
    EXPECT_TRUE(verifier.VerifyOne());
    EXPECT_EQ(Table(run->record.characterClass), (std::map<std::string, bool>{{"orphan", true}}));

    ASSERT_EQ(
        PostScore(*client, FormWithReplay(run->record, "deadly", "50000002", run->replay))->status,
        200);
    // Uses up all the attempts: with three, the job is taken at 1061, 1122 and 1183, and each
    // lease has run out by the next try.
    for (int death = 0; death < options.maxAttempts; ++death) {
        ASSERT_TRUE(store.TakeJob(now, options.leaseSeconds)) << death;
        now += 61;
    }
    // True although nothing gets verified: refusing the worn-out job at 1244 counts as handling
    // it.
    EXPECT_TRUE(verifier.VerifyOne());
    const auto reasons = Refusals();
    // Only "deadly" is here, as "orphan" was verified above. The text below ties this test to a
    // default of three attempts.
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_NE(reasons.begin()->second.find("stopped 3 times"), std::string::npos);
}

// Two vellumfall-verifier processes on one PostgreSQL database, as on two machines, drain its
// jobs at once: each score is verified, and no job is taken by both.
TEST_F(ServerVerificationTest, TwoWorkerProcessesOnPostgresTakeEachJobOnce) {
    std::string whyNot;
    const auto cluster = testing::PostgresCluster::Start(whyNot);
    // Without PostgreSQL on the machine this test fails rather than being skipped, and the message
    // says what was missing.
    ASSERT_TRUE(cluster) << "PostgreSQL could not start: " << whyNot;
    const std::string database = cluster->NewDatabase();
    constexpr int kJobs = 6;
    {
        // This store lives only in the inner block, so its connection is closed before the workers
        // start.
        PostgresScoreStore shared(database);
        for (int i = 0; i < kJobs; ++i) {
            // The submissions go straight into the store, without HTTP. All six carry the same
            // replay and differ in name and run id.
            ScoreSubmission submission;
            submission.row = {"p" + std::to_string(i),    run->record.score,
                              run->record.characterClass, run->record.avatar,
                              run->record.gloryLevel,     protocol::WriteRunRecord(run->record)};
            submission.deviceId = "0a1b2c3d";
            submission.runId = std::to_string(60000000 + i);
            submission.replay = Base64Of(run->replay);
            ASSERT_EQ(shared.AddScore(submission), AddOutcome::Added);
        }
    }
    std::vector<fs::path> logs{folder.path / "first.log", folder.path / "second.log"};
    std::vector<std::thread> workers;
    // Sized before the threads start, and each thread writes only its own element, so no lock is
    // needed. A place never written keeps -1 and fails the check below.
    std::vector<int> exits(logs.size(), -1);
    for (std::size_t w = 0; w < logs.size(); ++w) {
        // w is copied because the loop changes it; the rest is held by reference, which is sound
        // because the threads are joined before any of it goes.
        workers.emplace_back([&, w] {
            // The quotes keep the connection string, which has spaces in it, one argument for the
            // shell. The program's error output becomes the log read below.
            const std::string command = std::string(VF_VERIFIER_PROGRAM) + " --drain --postgres '" +
                                        database + "' 2> '" + logs[w].string() + "'";
            exits[w] = std::system(command.c_str());
        });
    }
    for (auto& worker : workers) {
        worker.join();
    }
    int taken = 0;
    for (std::size_t w = 0; w < logs.size(); ++w) {
        EXPECT_EQ(exits[w], 0) << w;
        std::ifstream in(logs[w]);
        const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A job handed out a second time would leave this text in a log, even if its score came
        // out right in the end.
        EXPECT_EQ(log.find("taken again"), std::string::npos) << log;
        const auto at = log.find(" jobs taken");
        ASSERT_NE(at, std::string::npos) << log;
        // at is the space before "jobs", and rfind finds the one before the number: "4 jobs taken"
        // gives 4. With the number at the very start of the log, npos + 1 wraps to 0, which is
        // right as well.
        taken += std::stoi(log.substr(log.rfind(' ', at - 1) + 1));
    }
    // How the jobs are shared out is left open, 4 and 2 or 6 and 0; a job taken by both would push
    // the sum above six.
    EXPECT_EQ(taken, kJobs);
    // A fresh connection reads what the two processes left in the database.
    PostgresScoreStore shared(database);
    const auto counts = shared.Counts();
    EXPECT_EQ(counts.verified, static_cast<std::size_t>(kJobs));
    EXPECT_EQ(counts.verifyJobs, 0u);
    EXPECT_EQ(counts.refusedReplays, 0u);
}

}  // namespace
}  // namespace vf::server
