/*
 * Counts open connections and hands out a Slot for each one let in. Admit raises the counts under
 * the mutex, and the Slot gives its place back through Release when it is destroyed or
 * overwritten, so a caller keeps it for as long as the connection lives. Moving a Slot empties the
 * source, which keeps one admission to one release. An Admission must outlive its slots, as they
 * hold a plain pointer to it.
 */
#include "server/Admission.h"

#include <utility>

namespace vf::server {

Admission::Admission(std::size_t maxConnections, std::size_t maxPerAddress)
    : maxConnections_(maxConnections), maxPerAddress_(maxPerAddress) {}

Admission::Slot::Slot(Admission* owner, std::string address)
    : owner_(owner), address_(std::move(address)) {}

Admission::Slot::~Slot() {
    if (owner_ != nullptr) {
        owner_->Release(address_);
    }
}

Admission::Slot::Slot(Slot&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), address_(std::move(other.address_)) {}

Admission::Slot& Admission::Slot::operator=(Slot&& other) noexcept {
    if (this != &other) {
        // The old place goes back first, while address_ still names the address it was counted
        // under.
        if (owner_ != nullptr) {
            owner_->Release(address_);
        }
        owner_ = std::exchange(other.owner_, nullptr);
        address_ = std::move(other.address_);
    }
    return *this;
}

Admission::Slot Admission::Admit(const std::string& address, std::string& whyNot) {
    std::lock_guard lock(mutex_);
    if (open_ >= maxConnections_) {
        whyNot = std::to_string(open_) + " connections are open, the most the server takes";
        return {};
    }
    std::size_t& fromAddress = perAddress_[address];
    if (fromAddress >= maxPerAddress_) {
        whyNot = std::to_string(fromAddress) + " connections from this address are open already";
        return {};
    }
    ++fromAddress;
    ++open_;
    changed_.notify_all();
    return Slot(this, address);
}

std::size_t Admission::Open() const {
    std::lock_guard lock(mutex_);
    return open_;
}

bool Admission::WaitUntilOpen(std::size_t count, std::chrono::milliseconds atMost) const {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, atMost, [&] { return open_ == count; });
}

std::size_t Admission::Closed() const {
    std::lock_guard lock(mutex_);
    return closed_;
}

void Admission::Release(const std::string& address) {
    std::lock_guard lock(mutex_);
    --open_;
    ++closed_;
    const auto found = perAddress_.find(address);
    // An address whose last connection closed is dropped, so the map does not grow with every
    // address ever seen.
    if (found != perAddress_.end() && --found->second == 0) {
        perAddress_.erase(found);
    }
    changed_.notify_all();
}

}  // namespace vf::server
