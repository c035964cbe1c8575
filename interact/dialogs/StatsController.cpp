/*
 * Turns the player's figures into six lines of text and lays them out as a column of labels under
 * one page entity. For makes the strings without touching the scene, and Build places them. The
 * texts are a snapshot, so a change in the player shows only after the page is built again.
 */
#include "interact/dialogs/StatsController.h"

#include "content/Player.h"
#include "content/ShortPowerDescriptions.h"
#include "interact/dialogs/DialogLook.h"

namespace vf {

namespace {

// The separator goes in front of a name once something has been joined: "A" and "B" give "A, B",
// with no comma at the end.
std::string AltarList(const std::vector<std::string>& names) {
    if (names.empty()) {
        return "None yet!";
    }
    std::string joined;
    for (const auto& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

}  // namespace

StatsController::Lines StatsController::For(const Player& player) {
    // Matched to the fields of Lines by position, so the order here must follow theirs.
    return {
        "Level " + std::to_string(player.level) + " " + ClassName(player.characterClass),
        "health: " + std::to_string(player.health) + "/" + std::to_string(player.maxHealth),
        "experience: " + std::to_string(player.experience) + "/" +
            std::to_string(player.experienceUntilNextLevel),
        "gold: " + std::to_string(player.gold),
        ShortPowerDescriptions::Get(player.characterClass),
        "Altars: " + AltarList(player.worshippedAltarNames),
    };
}

engine::Entity& StatsController::Build(engine::Entity& parent, engine::Vec2 at,
                                       const Player& player) {
    auto& page = parent.AddChild("StatsPage");
    page.position = at;
    // The page is only an anchor for its rows; destroying it removes them together.
    page.size = {0, 0};
    page.hitTestable = false;
    page.drawOrder = parent.drawOrder + 1;
    const Lines lines = For(player);
    // Points into the local lines, which outlives the loop.
    const std::array<std::pair<const char*, const std::string*>, 6> rows{{
        {"LevelText", &lines.LevelText},
        {"HealthText", &lines.HealthText},
        {"ExpText", &lines.ExpText},
        {"GoldText", &lines.GoldText},
        {"PowerText", &lines.PowerText},
        {"AltarsText", &lines.AltarsText},
    }};
    float y = 0;
    for (const auto& [name, text] : rows) {
        auto& line = page.AddChild(name);
        line.position = {0, y};
        line.size = {0, 0};
        line.hitTestable = false;
        line.text = *text;
        line.textStyle.size = DialogLook::BodySize;
        line.textStyle.color = DialogLook::Parchment;
        line.textStyle.wrapWidth = 420;
        line.drawOrder = page.drawOrder + 1;
        // Rows stand 56 apart going down: 0, 56, 112 and so on to 280 for the sixth.
        y += 56;
    }
    return page;
}

}  // namespace vf
