#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vf::server {

// Counts the open connections, in all and per network address, and admits a new one only below
// both caps. Safe to use from several threads.
class Admission {
  public:
    Admission(std::size_t maxConnections, std::size_t maxPerAddress);

    // An admitted connection's place, given back when the slot goes.
    class Slot {
      public:
        Slot() = default;
        Slot(Admission* owner, std::string address);
        ~Slot();
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        explicit operator bool() const { return owner_ != nullptr; }

      private:
        Admission* owner_ = nullptr;
        std::string address_;
    };

    // A slot for a connection from the address, or an empty one (with the reason) when a cap is
    // reached.
    Slot Admit(const std::string& address, std::string& whyNot);
    std::size_t Open() const;
    // Waits until exactly `count` connections are open, at most `atMost`; whether they are.
    bool WaitUntilOpen(std::size_t count, std::chrono::milliseconds atMost) const;
    // Connections closed since the start.
    std::size_t Closed() const;

  private:
    void Release(const std::string& address);

    const std::size_t maxConnections_;
    const std::size_t maxPerAddress_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::size_t open_ = 0;
    std::size_t closed_ = 0;
    std::unordered_map<std::string, std::size_t> perAddress_;
};

}  // namespace vf::server
