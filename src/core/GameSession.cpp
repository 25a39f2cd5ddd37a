#include "core/GameSession.h"

#include <stdexcept>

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
    while (!instances_.empty()) {
        instances_.pop_back();
    }
    current = previous_;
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
