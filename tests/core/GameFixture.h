#pragma once

#include "core/GameSession.h"
#include "platform/FrameClock.h"
#include "platform/KeyValueStore.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/WallClock.h"

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace tapquest {

// A fresh game for one test: a store (in memory unless the test brings its own), a wall clock
// pinned to a fixed instant in a fixed time zone, a frame clock the test advances, and the
// session that owns the game's singletons. Restart() begins a new run on the same store.
class GameFixture {
public:
    // 1 June 2024, 12:00 in Moscow time: an ordinary instant well after the game's epoch.
    static constexpr double START = 1717232400.0;

    explicit GameFixture(platform::KeyValueStore* store = nullptr)
        : store_(store != nullptr ? store : &memory_) {
        const char* zone = std::getenv("TZ");
        if (zone != nullptr) {
            savedZone_ = zone;
        }
        // A fixed zone three hours east of UTC without daylight saving, so that local dates and
        // the local epoch do not depend on the machine running the tests.
        setenv("TZ", "MSK-3", 1);
        tzset();
        clock.Freeze(START);
        Restart();
    }

    ~GameFixture() {
        session_.reset();
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // Ends the running session and starts another on the same store, as a relaunch would; the
    // frame clock starts again from zero.
    void Restart() {
        session_.reset();
        frames = platform::FrameClock();
        session_ = std::make_unique<GameSession>(*store_, clock, frames, 7);
    }

    // Lets `seconds` of play pass in one frame.
    void Play(double seconds) { frames.Advance(seconds); }

    platform::KeyValueStore& Store() { return *store_; }
    GameSession& Session() { return *session_; }

    platform::MemoryKeyValueStore memory_;
    platform::WallClock clock;
    platform::FrameClock frames;

private:
    platform::KeyValueStore* store_;
    std::unique_ptr<GameSession> session_;
    std::optional<std::string> savedZone_;
};

} // namespace tapquest
