#include "online/GlobalErrorHandler.h"

#include <nlohmann/json.hpp>

#include "core/World.h"
#include "online/Telemetry.h"

namespace vf {

const std::array<std::string, 3> GlobalErrorHandler::whitelist = {
    "'Treasure' AnimationEvent has no function name specified!",
    "Can't summon creature -- no available spaces!", "Can't find path!"};

std::string GlobalErrorHandler::SerializableLogMessage::ToJson() const {
    // An ordered object, so the members go out in the order of the record.
    nlohmann::ordered_json json;
    json["condition"] = condition;
    json["stackTrace"] = stackTrace;
    json["deviceModel"] = deviceModel;
    json["deviceType"] = deviceType;
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

GlobalErrorHandler::~GlobalErrorHandler() {
    if (log_ != nullptr) {
        log_->RemoveListener(listener_);
    }
}

void GlobalErrorHandler::SetupExceptionHandling() {
    auto& handler = World::Current().Instance<GlobalErrorHandler>();
    if (handler.log_ != nullptr) {
        return;
    }
    handler.log_ = &World::Current().GetEngine().GetLog();
    handler.listener_ = handler.log_->AddListener(
        [&handler](const engine::LogEntry& entry) { handler.HandleLog(entry); });
}

bool GlobalErrorHandler::ShouldReport(const engine::LogEntry& entry) {
    if (entry.level != engine::LogLevel::Error && entry.level != engine::LogLevel::Exception) {
        return false;
    }
    for (const auto& ignored : whitelist) {
        if (entry.message.find(ignored) != std::string::npos) {
            return false;
        }
    }
    return true;
}

GlobalErrorHandler::SerializableLogMessage GlobalErrorHandler::ReportOf(
    const engine::LogEntry& entry) {
    // The platform tells nothing of the device it runs on.
    return {entry.message, entry.stackTrace, "", "Unknown"};
}

void GlobalErrorHandler::HandleLog(const engine::LogEntry& entry) {
    if (!ShouldReport(entry)) {
        return;
    }
    // Reports ride on the run controller; with none (on the menus) they are dropped.
    auto* host = RunControllerHost();
    if (host == nullptr) {
        return;
    }
    World::Current().GetEngine().Routines().Start(*host, PostLogReport(ReportOf(entry).ToJson()));
}

}  // namespace vf
