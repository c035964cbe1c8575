// Writes the save file of a ten-floor run the game generated, and one file per record kind with
// that record as the root, each enciphered next to the summary the independent reader must print.
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "../GraphSummary.h"
#include "format/FormatError.h"
#include "format/NrbfWriter.h"
#include "game/save/SaveSamples.h"
#include "run/save/SaveGraphWriter.h"
#include "run/save/SaveKeys.h"
#include "support/TestWorld.h"

namespace {

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    if (!out.flush()) {
        throw format::FormatError("cannot write " + path);
    }
}

void WriteSample(const format::Graph& graph, const std::string& prefix) {
    const auto keys = vf::save::SaveKeys::Defaults();
    const format::DesCbcCipher cipher(keys.key, keys.iv);
    const auto sealed = cipher.Encrypt(format::NrbfWriter::Write(graph));
    WriteFile(prefix + ".dat", std::string(sealed.begin(), sealed.end()));
    WriteFile(prefix + ".expected", format::testing::Summarise(graph).Text());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: save_mono_samples OUT_PREFIX\n";
        return 2;
    }
    try {
        testing_support::TestWorld env(1'700'000'000'000, 42);
        testing_support::SavedRunBuilder builder(*env.engine);
        testing_support::PlayALittle();
        const auto save = builder.Generate(10);
        const format::Graph graph = vf::save::SaveGraphWriter::Write(*save);
        const std::string prefix = argv[1];
        WriteSample(graph, prefix + "-run");
        // Each record kind on its own: the first record of the kind as the root.
        std::set<std::string> written;
        for (std::size_t i = 0; i < graph.Size(); ++i) {
            const auto* record = std::get_if<format::ClassRecord>(&graph.At({i}));
            if (record == nullptr || !written.insert(record->name).second) {
                continue;
            }
            format::Graph alone = graph;
            alone.SetRoot({i});
            WriteSample(alone, prefix + "-" + record->name.substr(record->name.find('.') + 1));
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
