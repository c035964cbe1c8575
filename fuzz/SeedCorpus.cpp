// vellumfall-fuzz-seeds: writes a seed corpus for every fuzz target, each input made by the
// game's own writers while it plays a few runs headless: save files, their object graphs, past
// runs, score lists, posted forms and driver lines.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "format/DesCbcCipher.h"
#include "fuzz/HeadlessGame.h"
#include "fuzz/RecordingHttpClient.h"
#include "online/EncounterStats.h"
#include "online/ScoreRequests.h"
#include "progress/PastRun.h"
#include "protocol/ScoreRecords.h"
#include "run/GameManager.h"
#include "run/save/SaveFileStore.h"

namespace {

namespace fs = std::filesystem;
using Json = vf::Driver::Json;

// The inputs of one target, numbered as they come.
class Corpus {
  public:
    Corpus(const fs::path& root, const std::string& target) : folder_(root / target) {
        fs::create_directories(folder_);
    }
    void Add(const std::string& bytes) {
        std::ofstream(folder_ / std::to_string(count_++), std::ios::binary) << bytes;
    }
    void Add(const std::vector<std::uint8_t>& bytes) {
        Add(std::string(bytes.begin(), bytes.end()));
    }

  private:
    fs::path folder_;
    int count_ = 0;
};

// One short run: started as the menus would, a few steps walked and a battle set up, each line
// kept for the driver's corpus.
std::string PlayBriefly(vf::Driver& driver, const std::string& characterClass, int seed) {
    const std::vector<Json> lines = {
        {{"cmd", "run"}, {"class", characterClass}, {"seed", seed}},
        {{"cmd", "tap"}, {"cell", {{"x", 1}, {"y", 0}}}},
        {{"cmd", "advance"}, {"seconds", 1}},
        {{"cmd", "wheel"}, {"delta", 1}},
        {{"cmd", "pinch"}, {"scale", 1.5}},
        {{"cmd", "state"}},
    };
    std::string script;
    for (const auto& line : lines) {
        script += line.dump() + "\n";
        driver.Handle(line.dump());
    }
    return script;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The save file the game writes now, and its object graph as deciphered.
void AddSave(const vf::fuzz::HeadlessGame& game, Corpus& files, Corpus& graphs) {
    if (!vf::GameManager::Instance()->SaveToFile()) {
        std::cerr << "vellumfall-fuzz-seeds: the game did not save its run\n";
        std::exit(1);
    }
    const std::string bytes = ReadFile(game.DataFolder() / vf::save::SaveFileStore::kFileName);
    files.Add(bytes);
    const auto keys = vf::save::SaveKeys::Defaults();
    const format::DesCbcCipher cipher(keys.key, keys.iv);
    graphs.Add(cipher.Decrypt(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
}

// The posts the game makes at the end of a battle and of a run, sent through the routines
// that send them; each fails for want of a network, which the game reports in a post of its
// own.
void SendPosts(engine::Engine& engine, const std::vector<vf::PastRun>& runs) {
    auto& stats = vf::EncounterStats::Instance();
    stats.BeginEncounter();
    stats.CardPlayed("Strike");
    stats.CardPlayed("Strike");
    stats.CardPlayed("Defend");
    stats.LogEncounterStats({"Rat", "Rat", "Crow"}, 4);
    stats.LogVictory();
    for (const auto& run : runs) {
        vf::ScoreSubmission submission;
        submission.row = {"Player-1", run.score,      run.characterClass,
                          run.avatar, run.gloryLevel, vf::PastRun::SerializeToString(run)};
        engine.Routines().Start(engine.ProcessHost(), vf::SubmitScore(std::move(submission)));
    }
    engine.Advance(0.5);
}

void AddScoreLists(const std::vector<vf::PastRun>& runs, Corpus& lists) {
    vf::protocol::ScoreDataV2 full;
    vf::protocol::ScoreData older;
    for (const auto& run : runs) {
        full.scores.push_back({"Player-1", run.score, run.characterClass, run.avatar,
                               run.gloryLevel, vf::PastRun::SerializeToString(run)});
        older.scores.push_back({"Player-1", run.score});
    }
    lists.Add(vf::protocol::WriteScoreDataV2(full));
    lists.Add(vf::protocol::WriteScoreData(older));
    lists.Add(vf::protocol::WriteScoreDataV2({}));
}

int WriteSeeds(const fs::path& root) {
    std::vector<std::string> bodies;
    vf::fuzz::HeadlessGame game(std::make_unique<vf::fuzz::RecordingHttpClient>(bodies));
    auto& driver = game.GetDriver();
    Corpus saveFiles(root, "save_file"), saveGraphs(root, "save_graph"), pastRuns(root, "past_run"),
        scoreLists(root, "score_json"), forms(root, "form"), lines(root, "driver");
    for (const auto& command : driver.Commands()) {
        lines.Add(Json{{"cmd", command.name}}.dump() + "\n");
    }
    std::vector<vf::PastRun> runs;
    int seed = 1;
    for (const char* characterClass : {"Crusader", "Viking", "Sorcerer", "Nomad"}) {
        lines.Add(PlayBriefly(driver, characterClass, seed));
        AddSave(game, saveFiles, saveGraphs);
        vf::PastRun run;
        run.DidLose(seed++);
        pastRuns.Add(vf::PastRun::SerializeToString(run));
        runs.push_back(run);
    }
    pastRuns.Add(vf::PastRun::SerializeToString(runs));
    AddScoreLists(runs, scoreLists);
    SendPosts(game.Session().GetEngine(), runs);
    for (const auto& body : bodies) {
        forms.Add(body);
    }
    std::cout << "vellumfall-fuzz-seeds: " << runs.size() << " saves, " << bodies.size()
              << " forms and " << driver.Commands().size() + runs.size() << " driver scripts under "
              << root.string() << "\n";
    return bodies.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vellumfall-fuzz-seeds FOLDER\n";
        return 2;
    }
    return WriteSeeds(argv[1]);
}
