/*
 * Checks how a session creates, keeps and destroys the objects asked of it, and how the current
 * session changes as sessions nest. Two small types write their construction and destruction to
 * one global list, which the tests compare with the expected sequence. That list outlives each
 * test, so a test that reads it clears it first.
 */
#include "core/GameSession.h"

#include "platform/FrameClock.h"
#include "platform/KeyValueStore.h"
#include "platform/WallClock.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Reads give back the caller's fallback and writes are dropped, so sessions sharing this store
// pass nothing to each other through it.
class NullStore : public platform::KeyValueStore {
public:
    int GetInt(const std::string&, int fallback) const override { return fallback; }
    std::string GetString(const std::string&, const std::string& fallback) const override {
        return fallback;
    }
    bool HasKey(const std::string&) const override { return false; }
    void SetInt(const std::string&, int) override {}
    void SetString(const std::string&, const std::string&) override {}
    void CommitFrame() override {}
    void Save() override {}
    void Backup(const std::string& /*reason*/) override {}
    SaveFault Fault() const override { return SaveFault::None; }
};

std::vector<std::string> events;

struct First {
    First() { events.push_back("first created"); }
    ~First() { events.push_back("first destroyed"); }
};

struct Second {
    explicit Second(GameSession& session) {
        // Asks for First before recording its own creation, so First is complete earlier and must
        // be destroyed later.
        session.Get<First>();
        events.push_back("second created");
    }
    ~Second() { events.push_back("second destroyed"); }
};

struct Fixture {
    NullStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
};

TEST(GameSessionTest, InstancesAreCreatedOnceAndDestroyedInReverseOrder) {
    events.clear();
    Fixture f;
    {
        GameSession session(f.store, f.clock, f.frames, 1);
        Second& a = session.Get<Second>();
        Second& b = session.Get<Second>();
        EXPECT_EQ(&a, &b);
        EXPECT_TRUE(session.Has<First>());
    }
    EXPECT_EQ(events, (std::vector<std::string>{"first created", "second created",
                                                "second destroyed", "first destroyed"}));
}

TEST(GameSessionTest, EachSessionHasInstancesOfItsOwn) {
    events.clear();
    Fixture f;
    GameSession outer(f.store, f.clock, f.frames, 1);
    First& outerFirst = outer.Get<First>();
    {
        GameSession inner(f.store, f.clock, f.frames, 2);
        // Asking with Has creates nothing: the list checked at the end holds only the two
        // creations made through Get.
        EXPECT_FALSE(inner.Has<First>());
        EXPECT_NE(&inner.Get<First>(), &outerFirst);
        EXPECT_FALSE(inner.Has<Second>());
    }
    EXPECT_EQ(&outer.Get<First>(), &outerFirst);
    EXPECT_FALSE(outer.Has<Second>());
    // Compared while outer is still alive, so its First has no destruction entry yet; the single
    // one belongs to inner.
    EXPECT_EQ(events,
              (std::vector<std::string>{"first created", "first created", "first destroyed"}));
}

TEST(GameSessionTest, CurrentFollowsTheInnermostLiveSession) {
    Fixture f;
    EXPECT_FALSE(GameSession::Exists());
    EXPECT_THROW(GameSession::Current(), std::logic_error);
    GameSession outer(f.store, f.clock, f.frames, 1);
    {
        GameSession inner(f.store, f.clock, f.frames, 2);
        EXPECT_EQ(&GameSession::Current(), &inner);
    }
    EXPECT_EQ(&GameSession::Current(), &outer);
}

} // namespace
} // namespace tapquest
