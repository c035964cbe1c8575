/*
 * Registers two text commands and a state section with the driver. Their lambdas keep a reference
 * to the driver's session, so it must outlive them, and they look up the current scene at each
 * call because scenes change between commands.
 */
#include "platform/headless/OnlineCommands.h"

#include "ui/online/EnterScoreManager.h"

namespace vf {

namespace {

engine::Scene& TextScene(GameSession& session) {
    engine::Scene* scene = session.GetEngine().CurrentScene();
    if (scene == nullptr || !scene->WantsText()) {
        throw DriverError("this screen has no text field");
    }
    return *scene;
}

}  // namespace

void AddOnlineCommands(Driver& driver) {
    GameSession& session = driver.Session();
    driver.AddCommand({"type", "{text}", "type text into the screen's text field",
                       [&session](const Driver::Json& args) {
                           // A missing or non-string "text" throws here, before the scene is
                           // touched.
                           const std::string text = args.at("text").get<std::string>();
                           TextScene(session).TextTyped(text);
                           return Driver::Json{{"ok", true}};
                       }});
    driver.AddCommand(
        {"backspace", "{}", "take back the last typed character", [&session](const Driver::Json&) {
             TextScene(session).BackspacePressed();
             return Driver::Json{{"ok", true}};
         }});
    driver.AddStateSection("online", [&session] {
        Driver::Json online{{"requestsInFlight", session.GetEngine().Http().InFlight()}};
        // The cast gives null for another kind of scene and for no scene at all, so "typedName" is
        // then simply left out.
        if (auto* entry = dynamic_cast<EnterScoreManager*>(session.GetEngine().CurrentScene())) {
            online["typedName"] = entry->TypedName();
        }
        return online;
    });
}

}  // namespace vf
