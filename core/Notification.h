#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace vf {

// A rule announces something a screen shows later (a dialog, a label): screens subscribe, the
// rule raises, and the rule never needs to know who draws it.
template <class... Args>
class Notification {
  public:
    using Handler = std::function<void(Args...)>;
    using SubscriptionId = int;

    // Adds a handler; the id removes it again.
    SubscriptionId Subscribe(Handler handler) {
        handlers_.emplace_back(nextId_, std::move(handler));
        return nextId_++;
    }
    // Removes the handler with this id, if it is still there.
    void Unsubscribe(SubscriptionId id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    // Calls every handler in subscription order.
    void Raise(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) {
            entry.second(args...);
        }
    }

  private:
    std::vector<std::pair<SubscriptionId, Handler>> handlers_;
    SubscriptionId nextId_ = 1;
};

}  // namespace vf
