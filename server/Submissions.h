#pragma once
#include <string>
#include <string_view>

#include "server/FormFields.h"
#include "server/Records.h"

namespace vf::server {

// The name the game shows for a player who skipped naming themselves.
inline constexpr std::string_view kAnonymousName = "(anon)";

// A typed name as the game cleans it: only letters a-z and A-Z, digits, space and hyphen
// stay. "(anon)" is kept as it is; a name with nothing left becomes "(anon)".
std::string CleanName(std::string_view typed);

// A device identifier: eight hexadecimal digits, as the game makes them.
bool IsDeviceId(std::string_view text);
// A run identifier: a device identifier's form, or empty when the game had none.
bool IsRunId(std::string_view text);

// The longest replay file a score may carry: five times a long run's (bot runs to the fifth
// floor take 3 to 18 KB).
inline constexpr std::size_t kMaxReplayBytes = 64 * 1024;

// The longest body any of the forms below can have with every field at its bound, escaped.
std::size_t MaxFormBytes();

// Each reader checks every field of its form and refuses the request (RequestRefused) at the
// first one out of bounds. A score is refused unless its run record parses and yields it; its
// replay, when there is one, must be canonical Base64 (whether it plays is the verifier's
// question), and a daily run's date a date.
ScoreSubmission ReadScoreSubmission(const FormFields& form);
LogReport ReadLogReport(const FormFields& form);
RunStats ReadRunStats(const FormFields& form);

}  // namespace vf::server
