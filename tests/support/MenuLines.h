#pragma once
#include <string>
#include <vector>

namespace testing_support {

// Driver lines that reach the game's screens as a player would.

// A tap on a shown entity by name.
inline std::string TapLine(const std::string& entity) {
    return R"({"cmd":"tap","entity":")" + entity + R"("})";
}

// A battle against a foe far too strong, its turns ended until the run is over and the results
// screen shows.
inline std::vector<std::string> LinesToDeath() {
    std::vector<std::string> lines = {
        R"({"cmd":"battle","endRun":true,"foes":[{"name":"Undead Lord","level":60}]})"};
    for (int i = 0; i < 80; ++i) {
        lines.push_back(TapLine("Clock"));
    }
    return lines;
}

// A screen of the menus and the lines that reach it from the main menu.
struct MenuRoute {
    const char* name;
    std::vector<std::string> lines;
};

// Every screen the main menu's panels lead to, a locked class and the results of a lost run.
inline std::vector<MenuRoute> MenuRoutes() {
    return {
        {"play", {TapLine("PlayButton")}},
        {"rankings", {TapLine("RankingButton")}},
        {"almanac", {TapLine("AlmanacButton")}},
        {"about", {TapLine("AboutButton")}},
        {"guardian", {TapLine("GuardianButton")}},
        {"select", {TapLine("PlayButton"), TapLine("NewGameButton")}},
        {"avatar", {TapLine("PlayButton"), TapLine("NewGameButton"), TapLine("GoButton")}},
        {"locked", {TapLine("PlayButton"), TapLine("NewGameButton"), TapLine("ClassRoyal")}},
        {"history", {TapLine("RankingButton"), TapLine("HistoryButton")}},
        {"results", LinesToDeath()},
    };
}

}  // namespace testing_support
