#pragma once
#include <array>
#include <string>

#include "engine/log/Log.h"

namespace vf {

// Reports every error and exception the game logs to the score server, except a few known
// harmless ones. Installed once per world on the engine's log.
class GlobalErrorHandler {
  public:
    // What one report carries, in the order it is sent.
    struct SerializableLogMessage {
        std::string condition;
        std::string stackTrace;
        std::string deviceModel;
        std::string deviceType;

        std::string ToJson() const;
    };

    // Messages never reported: a report of them would tell nothing new.
    static const std::array<std::string, 3> whitelist;

    GlobalErrorHandler() = default;
    ~GlobalErrorHandler();
    GlobalErrorHandler(const GlobalErrorHandler&) = delete;
    GlobalErrorHandler& operator=(const GlobalErrorHandler&) = delete;

    // Puts the handler on the log of the current world, once.
    static void SetupExceptionHandling();

    // Whether an entry is to be reported (its level and the ignored messages).
    static bool ShouldReport(const engine::LogEntry& entry);
    // The report of an entry, with what the platform tells of the device.
    static SerializableLogMessage ReportOf(const engine::LogEntry& entry);

  private:
    void HandleLog(const engine::LogEntry& entry);

    engine::Log* log_ = nullptr;
    engine::Log::ListenerId listener_ = 0;
};

}  // namespace vf
