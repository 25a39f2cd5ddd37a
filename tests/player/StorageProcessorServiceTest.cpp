/*
 * Runs the player data in an engine scene against a fake cloud-save service, to pin down when
 * local writes are also sent to the cloud. A test that needs the service attaches it with a
 * snapshot, starts the scene and then steps frames, on which the snapshot and the answers to
 * writes arrive. Attach has to come before Start, because the snapshot keys have already been
 * requested by the time Start returns.
 */
#include "game/SceneFixture.h"
#include "player/PlayerData.h"
#include "player/StorageProcessor.h"
#include "support/FakeCloudSaveService.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// The player data on a scene of an engine, so it reaches the engine's cloud-save service.
struct StorageProcessorServiceTest : SceneFixture {
    testsupport::FakeCloudSaveService& Attach(std::map<std::string, std::string> snapshot) {
        auto service = std::make_unique<testsupport::FakeCloudSaveService>(engine.Callbacks(),
                                                                           std::move(snapshot));
        // The reference is taken before the pointer is given away. Moving a unique_ptr leaves the
        // object where it is, so the reference stays usable as long as the engine keeps the
        // service.
        testsupport::FakeCloudSaveService& attached = *service;
        engine.SetCloudSave(std::move(service));
        return attached;
    }
    PlayerData& Start() {
        LoadScene([](platform::Scene&) {});
        return PlayerData::Get();
    }
    // Some writes of every kind: values, doubles, an item.
    static void Play(PlayerData& player) {
        player.AddCurrency(PlayerItem::CURRENCY_COINS, 100.0);
        player.SetCurrentGameLevel(2);
        player.FindItem(101)->IncreaseLevels(1);
        player.Flush();
    }
};

TEST_F(StorageProcessorServiceTest, WithoutAServiceNothingIsImportedNorMirrored) {
    // The capture has to exist before Start, since the line about listening is logged during
    // startup or the first frames.
    testsupport::LogCapture log;
    PlayerData& player = Start();
    Frames(3);
    EXPECT_TRUE(log.Contains("Listen to data loaded"));

    Play(player);
    Frames(2);

    EXPECT_FALSE(player.LoadedCloudData());
    EXPECT_FALSE(log.Contains("Data Loaded"));
    EXPECT_FALSE(log.Contains("Store "));
    EXPECT_FALSE(log.Contains("Save item"));
}

TEST_F(StorageProcessorServiceTest, TheMirrorGoesLiveOnlyOnceTheSnapshotIsDelivered) {
    testsupport::FakeCloudSaveService& service = Attach({});
    testsupport::LogCapture log;
    PlayerData& player = Start();
    EXPECT_EQ(service.requestedKeys, player.Storage().GetListOfDataKeys());

    // Before the delivery (it comes with the next frame) writes stay local.
    Play(player);
    EXPECT_TRUE(service.writes.empty());
    EXPECT_EQ(service.flushes, 0);
    EXPECT_FALSE(log.Contains("Store "));

    Frame();
    ASSERT_TRUE(player.LoadedCloudData());
    Play(player);

    // Two plays of 100 coins make 200. The first 100 was never sent on its own; it reaches the
    // cloud as part of the new total.
    EXPECT_TRUE(log.Contains("Store player_statstat_total_gold 200"));
    EXPECT_TRUE(log.Contains("Store currency0 200"));
    EXPECT_TRUE(log.Contains("Store current_game_level 2"));
    EXPECT_TRUE(log.Contains("Store item playeritem101"));
    // Stops the test here if too little was sent, as the checks below index into the writes and
    // take the last one.
    ASSERT_GE(service.writes.size(), 4u);
    EXPECT_EQ(service.writes[1].keys, std::vector<std::string>{"currency0"});
    EXPECT_EQ(service.writes[1].values, std::vector<std::string>{"200"});
    const testsupport::FakeCloudSaveService::Sent& item = service.writes.back();
    EXPECT_EQ(item.keys, (std::vector<std::string>{"playeritem101lvl", "playeritem101rank",
                                                   "playeritem101abi0", "playeritem101abi1",
                                                   "playeritem101abi2", "playeritem101abi3",
                                                   "playeritem101abi4"}));
    EXPECT_EQ(item.values, (std::vector<std::string>{"2", "0", "0", "0", "0", "0", "0"}));
    // Play flushes at its end, so two flushes were made, but the one before the delivery stayed
    // local.
    EXPECT_EQ(service.flushes, 1);

    // The service's answers arrive with the next frame.
    EXPECT_FALSE(log.Contains("Store success True"));
    Frame();
    EXPECT_TRUE(log.Contains("Store success True"));
    EXPECT_TRUE(log.Contains("Save item True"));
}

TEST_F(StorageProcessorServiceTest, AnImportIsNotSentBackAndStaysWithoutAGameController) {
    testsupport::FakeCloudSaveService& service =
        Attach({{"current_game_level", "3"}, {"currency1", "40"}});
    testsupport::LogCapture log;
    PlayerData& player = Start();
    Frames(2);

    // A new player is below level 3, so this snapshot is ahead and gets imported.
    EXPECT_EQ(player.GetCurrentGameLevel(), 3);
    EXPECT_EQ(player.GetCurrency(PlayerItem::CURRENCY_CRYSTALS), 40.0);
    EXPECT_TRUE(service.writes.empty());
    EXPECT_TRUE(log.Contains("no game controller"));
    EXPECT_TRUE(log.Contains("Error find logic object on load"));
    EXPECT_TRUE(player.LoadedCloudData());
}

} // namespace
} // namespace tapquest
