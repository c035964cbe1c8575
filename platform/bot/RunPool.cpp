/*
 * Plays many bot runs across forked processes and gathers one record per run. PlayRuns gives each
 * job a fixed share of the run indices and forks a child for it; the child appends a JSON line per
 * finished run to the job's records file. That file is how results get back to the parent, which
 * also reads it to find where a dead child stopped. Parent and child both rebuild a run's plan
 * from its index with PlanOf, so it must depend on nothing but the pool and the index.
 */
#include "platform/bot/RunPool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <map>

#include "platform/bot/RunLoop.h"
#include "platform/bot/RunReport.h"
#include "replay/ReplayRecorder.h"

namespace vf::bot {

namespace {

// Holds as long as Final is the last enumerator and the values run from zero without gaps.
constexpr int GloryLevels = static_cast<int>(GloryLevel::Final) + 1;

std::filesystem::path RecordsOf(const PoolPlan& pool, int job) {
    return pool.out / ("records-" + std::to_string(job) + ".jsonl");
}

std::filesystem::path DataOf(const PoolPlan& pool, int index) {
    const auto root = pool.dataRoot.empty() ? pool.out / "data" : pool.dataRoot;
    return root / ("run-" + std::to_string(index));
}

// The runs of one process: every jobs-th from its first, starting at `from`.
std::vector<int> Share(const PoolPlan& pool, int job, int from) {
    // With 10 runs and 4 jobs, job 1 gets 1, 5 and 9; from 6 on, just 9. The shares of different
    // jobs never overlap.
    std::vector<int> share;
    for (int i = job; i < pool.runs; i += pool.jobs) {
        if (i >= from) {
            share.push_back(i);
        }
    }
    return share;
}

// The replay the run left in its history, kept beside the records.
void KeepReplay(const std::filesystem::path& data, const std::filesystem::path& to) {
    // The error code overloads keep a missing folder or a failed copy from throwing, so a lost
    // replay doesn't end the process and the runs after it.
    std::error_code failed;
    for (std::filesystem::directory_iterator it(data, failed), end; !failed && it != end;
         it.increment(failed)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(replay::ReplayRecorder::HistoryPrefix)) {
            std::filesystem::create_directories(to.parent_path(), failed);
            std::filesystem::copy_file(it->path(), to,
                                       std::filesystem::copy_options::overwrite_existing, failed);
            // The first history entry found is the one kept; the folder was emptied before the
            // run, so it belongs to this run.
            return;
        }
    }
}

// The child's work: plays its runs and appends one line per run to its records file.
[[noreturn]] void PlayShare(const PoolPlan& pool, int job, const std::vector<int>& share) {
    // Appending matters: a process that takes over after a crash must add to the records of the
    // one that died.
    std::ofstream records(RecordsOf(pool, job), std::ios::app);
    for (const int index : share) {
        const RunPlan plan = PlanOf(pool, index);
        // Files left by an earlier pool would otherwise be found by the game and by KeepReplay.
        std::filesystem::remove_all(plan.dataDirectory);
        std::filesystem::create_directories(plan.dataDirectory);
        const RunRecord record = PlayRun(plan);
        KeepReplay(plan.dataDirectory,
                   pool.out / "replays" / ("run-" + std::to_string(index) + ".vfr"));
        // A crash never gets this far, so the folder of a crashed run stays as well.
        if (!record.failure) {
            std::filesystem::remove_all(plan.dataDirectory);
        }
        nlohmann::json line = RecordJson(record);
        line["run"] = index;
        // Flushed after each run, so that if the next one crashes, the finished ones are on disk
        // and the parent can tell which run was under way.
        records << line.dump() << '\n' << std::flush;
    }
    // The child leaves without running the parent's exit handlers twice.
    _exit(0);
}

pid_t StartShare(const PoolPlan& pool, int job, const std::vector<int>& share) {
    // Both processes return from fork, but PlayShare never returns, so just the parent reaches the
    // return below.
    const pid_t child = fork();
    if (child == 0) {
        PlayShare(pool, job, share);
    }
    return child;
}

// The records a process wrote, by run index.
std::map<int, RunRecord> ReadRecords(const PoolPlan& pool, int job) {
    std::map<int, RunRecord> records;
    std::ifstream in(RecordsOf(pool, job));
    for (std::string text; std::getline(in, text);) {
        // Parsing without exceptions turns a line cut short by a dying process into a discarded
        // value, which is skipped.
        const auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_discarded() && line.contains("run")) {
            records[line["run"].get<int>()] = RecordFromJson(line);
        }
    }
    return records;
}

RunRecord CrashedRecord(const PoolPlan& pool, int index, int status) {
    const RunPlan plan = PlanOf(pool, index);
    RunRecord record;
    // The dead process left no record, so these come from the plan. The floor stays 0, which keeps
    // the run out of the summary's ending floors.
    record.seed = plan.seed;
    record.characterClass = plan.characterClass;
    record.glory = plan.glory;
    record.outcome = "crashed";
    record.failure = RunFailure{
        WIFSIGNALED(status) ? "the process died of signal " + std::to_string(WTERMSIG(status))
                            : "the process exited with " + std::to_string(WEXITSTATUS(status)),
        0,
        {},
        {}};
    return record;
}

}  // namespace

RunPlan PlanOf(const PoolPlan& pool, int index) {
    RunPlan plan;
    plan.seed = pool.seed + static_cast<std::uint64_t>(index);
    int rest = index;
    if (pool.characterClass) {
        plan.characterClass = *pool.characterClass;
    } else {
        // The remainder picks the class and the quotient is passed on to the glory level. If there
        // were 3 classes, run 7 would get class 1 and a rest of 2. With a fixed class the rest is
        // the index itself, so the glory level changes from run to run.
        plan.characterClass = static_cast<CharacterClass>(rest % CharacterClassCount);
        rest /= CharacterClassCount;
    }
    plan.glory = pool.glory ? *pool.glory : static_cast<GloryLevel>(rest % GloryLevels);
    plan.continueEvery = pool.continueEvery;
    plan.dataDirectory = std::filesystem::absolute(DataOf(pool, index));
    plan.moveLimit = pool.moveLimit;
    plan.frameSeconds = pool.frameSeconds;
    plan.policy = pool.policy;
    return plan;
}

std::vector<RunRecord> PlayRuns(const PoolPlan& pool) {
    std::filesystem::create_directories(pool.out);
    std::map<pid_t, int> jobOf;
    std::map<int, RunRecord> crashed;
    for (int job = 0; job < pool.jobs; ++job) {
        // The children append, so records of an earlier pool in the same folder would be counted
        // as this one's.
        std::filesystem::remove(RecordsOf(pool, job));
        // With more jobs than runs some shares are empty and get no process.
        if (const auto share = Share(pool, job, 0); !share.empty()) {
            jobOf[StartShare(pool, job, share)] = job;
        }
    }
    while (!jobOf.empty()) {
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        const auto it = jobOf.find(ended);
        // Waiting for any child can also return one this pool did not start.
        if (it == jobOf.end()) {
            continue;
        }
        const int job = it->second;
        jobOf.erase(it);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            continue;
        }
        // The first run of its share without a record is the one it died in.
        const auto done = ReadRecords(pool, job);
        for (const int index : Share(pool, job, 0)) {
            // Runs that crashed earlier in this share have no record either, so they are passed
            // over to find the new one.
            if (!done.contains(index) && !crashed.contains(index)) {
                crashed[index] = CrashedRecord(pool, index, status);
                std::cerr << "run " << index << " (seed " << PlanOf(pool, index).seed
                          << ") crashed\n";
                // Starting past the crashed run means it is never tried again. If job 1 of 4 with
                // 10 runs dies in run 5, its next process plays just 9.
                if (const auto rest = Share(pool, job, index + 1); !rest.empty()) {
                    jobOf[StartShare(pool, job, rest)] = job;
                }
                break;
            }
        }
    }
    std::vector<RunRecord> records(static_cast<std::size_t>(pool.runs));
    for (int job = 0; job < pool.jobs; ++job) {
        for (auto& [index, record] : ReadRecords(pool, job)) {
            records[static_cast<std::size_t>(index)] = std::move(record);
        }
    }
    for (auto& [index, record] : crashed) {
        records[static_cast<std::size_t>(index)] = std::move(record);
    }
    return records;
}

}  // namespace vf::bot
