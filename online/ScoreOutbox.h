#pragma once
#include <string>
#include <vector>

#include "engine/net/FormEncoding.h"
#include "engine/net/HttpClient.h"

namespace vf {

// Scores that could not reach the server, kept in the preferences until they can: a player who
// finishes a run offline does not lose the score. Each is the exact form that was to be posted,
// so a later send carries the run's own identifiers, not those of whatever run is in play then.
class ScoreOutbox {
  public:
    struct Entry {
        engine::FormFields form;
        // The value the request is signed over (the score).
        std::string signedValue;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // The outbox of the current world.
    static ScoreOutbox& Current();

    // Whether an answer leaves hope for a later try: no connection, a time-out, a busy or failing
    // server. A refusal (bad signature, a run already stored, a bad field) never gets better.
    static bool WorthRetrying(const engine::HttpResponse& response);

    // The kept scores, oldest first; an unreadable list is logged and read as empty.
    std::vector<Entry> Pending() const;
    // Keeps a score for later and notes that the player has not been told yet.
    void Keep(const Entry& entry);
    // Drops the first kept score equal to this one.
    void Forget(const Entry& entry);
    // True once after each Keep: a screen that says so takes it.
    bool TakeUnannounced();

    // Set while a routine is sending the kept scores, so that two never post the same one.
    bool sending = false;

  private:
    void Store(const std::vector<Entry>& entries);
    bool unannounced_ = false;
};

}  // namespace vf
