#include "core/GameEvents.h"

#include "core/GameSession.h"

#include <utility>

namespace tapquest {

void GameEvents::Post(Event event) {
    GameSession::Current().Get<GameEvents>().queue_.push_back(std::move(event));
}

void GameEvents::Drain(const std::function<void(const Event&)>& handle) {
    while (!queue_.empty()) {
        // Taken off first: a handler may post again, which would move the front.
        const Event event = std::move(queue_.front());
        queue_.pop_front();
        handle(event);
    }
}

} // namespace tapquest
