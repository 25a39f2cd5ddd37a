#pragma once

#include "platform/FrameClock.h"
#include "platform/KeyValueStore.h"
#include "platform/WallClock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {
class Scene;
}

namespace tapquest {

// One running game. The game's singletons (PlayerData::Get, WindowGui::Get, the string table,
// the cached clocks) live here instead of in statics, so a test can start a fresh game by
// creating a session and end it by destroying it. Exactly one session is current at a time.
class GameSession {
public:
    GameSession(platform::KeyValueStore& store, platform::WallClock& wallClock,
                const platform::FrameClock& frameClock, std::uint64_t seed);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The session being played. Calling it with no session alive is a programming error and
    // throws std::logic_error.
    static GameSession& Current();
    static bool Exists();

    platform::KeyValueStore& Store() { return store_; }
    platform::WallClock& Clock() { return wallClock_; }
    const platform::FrameClock& Frames() const { return frameClock_; }
    std::mt19937_64& Random() { return random_; }

    // The game scene, once it is loaded; the player data looks up scene components through it.
    platform::Scene* GetScene() const { return scene_; }
    void SetScene(platform::Scene* scene) { scene_ = scene; }

    // The session's one instance of T, created on first use with T(GameSession&) if that
    // constructor exists, T() otherwise. Instances are destroyed in reverse order of creation
    // when the session ends.
    template <class T> T& Get() {
        // Asked many times a frame (PlayerData::Get, WindowGui::Get, the strings): a slot per
        // type makes it an index instead of a search through type names.
        const std::size_t slot = SlotOf<T>();
        if (slot < slots_.size() && slots_[slot] != nullptr) {
            return *static_cast<T*>(slots_[slot]);
        }
        T* created = nullptr;
        if constexpr (std::is_constructible_v<T, GameSession&>) {
            created = new T(*this);
        } else {
            created = new T();
        }
        // Registered after construction: a constructor may itself Get<> other instances,
        // which then outlive it.
        instances_.push_back({slot, Holder(created, [](void* p) { delete static_cast<T*>(p); })});
        if (slot >= slots_.size()) {
            slots_.resize(slot + 1, nullptr);
        }
        slots_[slot] = created;
        return *created;
    }

    template <class T> bool Has() const {
        const std::size_t slot = SlotOf<T>();
        return slot < slots_.size() && slots_[slot] != nullptr;
    }

private:
    using Holder = std::unique_ptr<void, void (*)(void*)>;
    struct Instance {
        std::size_t slot;
        Holder object;
    };

    // A number of its own for each type asked for, the same in every session.
    static std::size_t NextSlot();
    template <class T> static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    platform::KeyValueStore& store_;
    platform::WallClock& wallClock_;
    const platform::FrameClock& frameClock_;
    std::mt19937_64 random_;
    platform::Scene* scene_ = nullptr;
    // In order of creation, for the teardown.
    std::vector<Instance> instances_;
    // The instance of each slot's type, or null.
    std::vector<void*> slots_;
    GameSession* previous_ = nullptr;
};

} // namespace tapquest
