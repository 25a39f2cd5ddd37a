/*
 * Pins down what the in-memory store returns for keys that are absent, hold the other type or
 * change type, and that it counts commits and saves. No file is involved: each test builds its own
 * store and reads back what it set.
 */
#include "platform/MemoryKeyValueStore.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(MemoryKeyValueStoreTest, AbsentKeysReadAsTheFallback) {
    const MemoryKeyValueStore store;
    EXPECT_FALSE(store.HasKey("currency0"));
    EXPECT_EQ(store.GetInt("currency0"), 0);
    EXPECT_EQ(store.GetInt("currency0", 7), 7);
    EXPECT_EQ(store.GetString("currency0"), "");
    EXPECT_EQ(store.GetString("currency0", "0"), "0");
}

TEST(MemoryKeyValueStoreTest, AKeyOfTheOtherTypeReadsAsTheFallback) {
    MemoryKeyValueStore store;
    store.SetInt("level", 12);
    store.SetString("coins", "1.5E+20");
    EXPECT_EQ(store.GetInt("level"), 12);
    EXPECT_EQ(store.GetString("level", "none"), "none");
    EXPECT_EQ(store.GetString("coins"), "1.5E+20");
    // The text looks like a number but is not converted: the integer read gives the fallback, -1.
    EXPECT_EQ(store.GetInt("coins", -1), -1);
    EXPECT_TRUE(store.HasKey("level"));
    EXPECT_TRUE(store.HasKey("coins"));
}

TEST(MemoryKeyValueStoreTest, ASetOfTheOtherTypeReplacesTheValue) {
    MemoryKeyValueStore store;
    store.SetInt("key", 5);
    // A key has one value whatever its type, so the text removes the 5.
    store.SetString("key", "text");
    EXPECT_EQ(store.GetString("key"), "text");
    EXPECT_EQ(store.GetInt("key", -1), -1);
    store.SetInt("key", 6);
    EXPECT_EQ(store.GetInt("key"), 6);
    EXPECT_EQ(store.GetString("key", "none"), "none");
}

TEST(MemoryKeyValueStoreTest, CountsCommitsAndSaves) {
    MemoryKeyValueStore store;
    store.CommitFrame();
    store.CommitFrame();
    store.Save();
    // Commits and saves have separate counters: the save leaves this at 2.
    EXPECT_EQ(store.CommitCount(), 2);
    EXPECT_EQ(store.SaveCount(), 1);
}

} // namespace
} // namespace platform
