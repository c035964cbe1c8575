// The bot command: plays whole runs headless in several processes, checking the rules'
// invariants as it goes, and writes a record per run, a summary and a chart.
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/tools/ToolCommands.h"
#include "platform/bot/BalanceReport.h"
#include "platform/bot/BattlePolicy.h"
#include "platform/bot/Chart.h"
#include "platform/bot/PairedComparison.h"
#include "platform/bot/RunPool.h"
#include "platform/bot/RunReport.h"
#include "platform/headless/RunArguments.h"

namespace vf::tools {
namespace {

// The initial values are what a plain "bot" command plays with, as CLI11 overwrites only the
// fields whose options are given.
struct BotOptions {
    int runs = 1;
    std::string characterClass = "all";
    std::string glory = "all";
    std::int64_t seed = 1;
    int jobs = 1;
    int continueEvery = 0;
    std::string out = "bot-out";
    int moveLimit = 8000;
    double frameSeconds = 0;
    std::string dataRoot;
    std::string policy = bot::BattlePolicy::Greedy;
    // Two policies to play the same seeds with, or none.
    std::vector<std::string> compare;
};

// A class or glory level as the driver's arguments take it: a number when all digits, else a name.
Driver::Json ChoiceValue(const std::string& text) {
    // At most three digits count as a number, which keeps stoi within range: "2" becomes the
    // number 2, while "1234" is passed on as a name.
    const bool number = !text.empty() && text.size() < 4 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    return number ? Driver::Json(std::stoi(text)) : Driver::Json(text);
}

// Writes one JSON line per run and prints the details of failed runs as it meets them, then the
// totals. A chart that cannot be made is only mentioned on stderr; it does not change the
// command's exit status.
void Report(const std::vector<bot::RunRecord>& records, const std::filesystem::path& out) {
    std::ofstream lines(out / "runs.jsonl");
    bot::Summary summary;
    for (const auto& record : records) {
        lines << bot::RecordJson(record).dump() << '\n';
        summary.Add(record);
        if (record.failure) {
            std::cout << "run with seed " << record.seed << " (" << ClassName(record.characterClass)
                      << ", glory " << bot::GloryText(record.glory) << ") " << record.outcome
                      << " at move " << record.failure->move << ": " << record.failure->invariant
                      << "\n";
            for (const auto& line : record.failure->lastLines) {
                std::cout << "  " << line << "\n";
            }
        }
    }
    // The temporary stream closes at the end of this statement, so the summary is flushed before
    // the charts are begun.
    std::ofstream(out / "summary.json") << summary.Json().dump(2) << '\n';
    std::cout << summary.Text();
    if (const auto error = bot::DrawChart(summary, out); !error.empty()) {
        std::cerr << "No chart: " << error << "\n";
    }
    if (const auto error = bot::BalanceReport(records).Write(out); !error.empty()) {
        std::cerr << "No balance chart: " << error << "\n";
    }
}

// Plays the pool's runs, reports them in its folder and says how long they took.
std::vector<bot::RunRecord> Play(const bot::PoolPlan& pool) {
    // The steady clock is not disturbed by changes to the system time. Only the playing is timed,
    // not the report: 120 runs in 60 s print as 2 runs/s over all processes together.
    const auto started = std::chrono::steady_clock::now();
    auto records = bot::PlayRuns(pool);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    Report(records, pool.out);
    std::cout << records.size() << " runs in " << took.count()
              << " s: " << static_cast<double>(records.size()) / took.count() << " runs/s on "
              << pool.jobs << " processes\n";
    return records;
}

// Decides the exit status by adding the records up again in a fresh summary; a single broken or
// crashed run is enough.
bool Faulty(const std::vector<bot::RunRecord>& records) {
    bot::Summary summary;
    for (const auto& record : records) {
        summary.Add(record);
    }
    return summary.Broken() + summary.Crashed() > 0;
}

// The same seeds with two policies, each reported in a folder of its own, then the pairs.
int Compare(bot::PoolPlan pool, const std::string& first, const std::string& second) {
    // Kept before pool.out is changed, otherwise the second policy's folder would end up inside
    // the first's.
    const std::filesystem::path out = pool.out;
    // Comparing a policy with itself needs two folders, or the second report would overwrite the
    // first: "greedy" twice gives "greedy" and "greedy-again".
    const std::string secondFolder = second == first ? second + "-again" : second;
    // The pool is this function's own copy. Only policy and folder change between the two plays;
    // seed, run count and the rest stay equal, which is what lets the records be paired.
    pool.policy = first;
    pool.out = out / first;
    std::cout << "policy " << first << ":\n";
    const auto a = Play(pool);
    pool.policy = second;
    pool.out = out / secondFolder;
    std::cout << "policy " << second << ":\n";
    const auto b = Play(pool);
    const std::string text = bot::PairedComparison::Of(a, b).Text(first, secondFolder);
    std::ofstream(out / "compare.txt") << text;
    std::cout << text;
    return Faulty(a) || Faulty(b) ? 1 : 0;
}

// Returns 2 when the class or glory level is refused, 1 when a run was faulty and 0 otherwise. The
// choices are resolved first, so a wrong name stops the command before any run is played.
int PlayBot(const BotOptions& options) {
    bot::PoolPlan pool;
    try {
        // "all" leaves the pool's field untouched. Other texts are wrapped as a driver command's
        // arguments, so the bot accepts the same names and numbers as the driver and reports its
        // DriverError.
        if (options.characterClass != "all") {
            pool.characterClass = ClassArgument({{"class", ChoiceValue(options.characterClass)}});
        }
        if (options.glory != "all") {
            pool.glory = GloryArgument({{"glory", ChoiceValue(options.glory)}});
        }
    } catch (const DriverError& e) {
        std::cerr << e.what() << " (or \"all\")\n";
        return 2;
    }
    pool.runs = options.runs;
    // The cast cannot change the value, because the option's check refuses negative seeds.
    pool.seed = static_cast<std::uint64_t>(options.seed);
    pool.jobs = options.jobs;
    pool.continueEvery = options.continueEvery;
    pool.out = options.out;
    pool.moveLimit = options.moveLimit;
    pool.frameSeconds = options.frameSeconds;
    pool.dataRoot = options.dataRoot;
    pool.policy = options.policy;
    // The list holds two policies or none, as the option expects exactly two. When it is filled,
    // Compare sets the policy itself and the one from --policy goes unused.
    if (options.compare.size() == 2) {
        return Compare(pool, options.compare[0], options.compare[1]);
    }
    const auto records = Play(pool);
    return Faulty(records) ? 1 : 0;
}

}  // namespace

// greedy, search or search:N.
CLI::Validator KnownPolicy() {
    // Serves both --policy and --compare; CLI11 runs it on each of the two values given to the
    // latter.
    return CLI::Validator(
        [](const std::string& kind) {
            return kind == bot::BattlePolicy::Greedy || bot::BattlePolicy::SearchOf(kind)
                       ? std::string()
                       : "no such policy: " + kind;
        },
        "POLICY");
}

std::function<int()> SetUpBot(CLI::App& command) {
    // Shared because the options must outlive this call: CLI11 writes into them through references
    // while parsing, and the returned function reads them later. That function holds the lasting
    // owner, so the caller must keep it until parsing is done.
    auto options = std::make_shared<BotOptions>();
    // The upper bounds of the whole-number options also keep the values within the int fields they
    // are stored in.
    command.add_option("--runs", options->runs, "how many runs to play")
        ->check(WholeNumberFrom(1, 10000000));
    // Class and glory have no check here; PlayBot resolves them after parsing.
    command.add_option("--class", options->characterClass,
                       "class by name or number 0-7, or all (each in turn)");
    command.add_option("--glory", options->glory,
                       "glory level Normal, One, Two, Final or 0-3, or all (each in turn)");
    // Half the range leaves room for seed + i: even the largest first seed plus ten million runs
    // stays far below the 64-bit limit.
    command.add_option("--seed", options->seed, "seed of the first run; run i plays seed + i")
        ->check(WholeNumberFrom(0, LargestSeed / 2));
    command.add_option("--jobs", options->jobs, "processes playing at once")
        ->check(WholeNumberFrom(1, 256));
    command
        .add_option("--continue-every", options->continueEvery,
                    "save, close and continue the run after every this many won battles")
        ->check(WholeNumberFrom(0, 1000));
    command.add_option("--out", options->out, "folder for the records, summary and chart")
        ->check(NamesAFolder());
    command
        .add_option("--move-limit", options->moveLimit,
                    "bot moves after which an unfinished run counts as stuck")
        ->check(WholeNumberFrom(100, 10000000));
    command
        .add_option("--frame", options->frameSeconds,
                    "seconds of game time per frame while the bot waits (0: 1/60)")
        ->check(CLI::Range(0.0, 1.0));
    // Since an empty name is refused, an empty dataRoot can only mean that the option was not
    // given.
    command
        .add_option("--data-root", options->dataRoot,
                    "folder for the runs' data folders (default OUT/data); a memory-backed "
                    "one such as /dev/shm spares the disk the saves' syncs")
        ->check(NamesAFolder());
    command
        .add_option("--policy", options->policy,
                    "how battles are played: greedy, search or search:N (N playouts a decision)")
        ->check(KnownPolicy());
    command
        .add_option("--compare", options->compare,
                    "play the same seeds with two policies and compare them in pairs")
        ->expected(2)
        ->check(KnownPolicy());
    return [options] { return PlayBot(*options); };
}

}  // namespace vf::tools
