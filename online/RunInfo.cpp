/*
 * Turns a run record's XML into plain values and supplies the XML of the latest run. An empty text
 * stands for no run on the supplying side, and the reader answers it with nothing.
 */
#include "online/RunInfo.h"

#include <pugixml.hpp>

#include "progress/PastRun.h"

namespace vf {

std::optional<RunInfo> ReadRunInfo(const std::string& xml) {
    pugi::xml_document document;
    if (xml.empty() || !document.load_buffer(xml.data(), xml.size())) {
        return std::nullopt;
    }
    const pugi::xml_node run = document.child("PastRun");
    if (!run) {
        return std::nullopt;
    }
    // A missing or non-numeric element reads as 0, so a record lacking some figures is still
    // accepted.
    const auto number = [&](const char* name) { return run.child(name).text().as_int(); };
    RunInfo info;
    info.didWin = run.child("didWin").text().as_bool();
    info.characterClass = number("characterClass");
    info.avatar = number("avatar");
    info.level = number("level");
    info.floor = number("floor");
    info.gold = number("gold");
    info.encounters = number("encounters");
    info.score = number("score");
    info.gloryLevel = number("gloryLevel");
    info.cards = run.child("cards").text().as_string();
    info.altars = run.child("altars").text().as_string();
    info.deathText = run.child("deathText").text().as_string();
    // These three are checked because they select among fixed sets; a gloryLevel of 4 rejects the
    // whole record, while the other numbers are taken as they come.
    const bool inRange = info.characterClass >= 0 && info.characterClass <= 7 && info.avatar >= 0 &&
                         info.avatar <= 1 && info.gloryLevel >= 0 && info.gloryLevel <= 3;
    return inRange ? std::optional<RunInfo>(info) : std::nullopt;
}

}  // namespace vf

namespace vf {

std::string MostRecentRunSource::Read() const {
    // A given reader has the last word: if it returns an empty text, the past runs are not
    // consulted.
    if (read) {
        return read();
    }
    const auto& run = PastRun::MostRecent();
    return run ? PastRun::SerializeToString(*run) : std::string();
}

}  // namespace vf
