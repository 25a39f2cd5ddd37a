#include "core/GameSession.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace tapquest {

namespace {
GameSession* current = nullptr;
}

GameSession::GameSession(platform::KeyValueStore& store, platform::WallClock& wallClock,
                         const platform::FrameClock& frameClock, std::uint64_t seed)
    : store_(store), wallClock_(wallClock), frameClock_(frameClock), random_(seed),
      previous_(current) {
    current = this;
}

GameSession::~GameSession() {
    // Each instance leaves its slot before it is destroyed, as it always left the list, so a
    // destructor that asks for it again gets a new one rather than a dying one.
    while (!instances_.empty()) {
        Holder dying = std::move(instances_.back().object);
        slots_[instances_.back().slot] = nullptr;
        instances_.pop_back();
        dying.reset();
    }
    current = previous_;
}

std::size_t GameSession::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

GameSession& GameSession::Current() {
    if (current == nullptr) {
        throw std::logic_error("No game session is running");
    }
    return *current;
}

bool GameSession::Exists() {
    return current != nullptr;
}

} // namespace tapquest
