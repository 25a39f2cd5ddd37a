/*
 * These tests check how a launch is told apart from the first one and what the analytics service
 * hears about it. The mark in the store decides: without it the launch is the first, the mark is
 * written and saved at once, and the service gets false for the update flag; with it the service
 * gets true. The fixture tests use a recording service, and the last test uses a real database
 * file.
 */
#include "services/AnalyticsActivator.h"

#include "platform/SqliteKeyValueStore.h"
#include "services/RecordingAnalyticsService.h"
#include "services/ServicesFixture.h"
#include "services/WebApi.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct AnalyticsActivator_ : ServicesFixture {
    AnalyticsActivator_() {
        auto analytics = std::make_unique<RecordingAnalyticsService>();
        // The raw pointer is taken before the move, because the engine owns the service
        // afterwards.
        recorded = analytics.get();
        engine.SetAnalytics(std::move(analytics));
        platform::ServiceSettings settings;
        settings.analyticsApiKey = "0a1b2c3d-4e5f-6789-abcd-ef0123456789";
        WebApi::Configure(settings);
        LoadScene();
    }

    RecordingAnalyticsService* recorded = nullptr;
    testsupport::LogCapture log;
};

TEST_F(AnalyticsActivator_, FirstLaunchStoresTheMarkAndSavesAtOnce) {
    // The count is taken after the scene has loaded, so saves made during loading don't disturb
    // the check for exactly one more.
    const int savesBefore = store.SaveCount();
    AnalyticsActivator::Activate();

    EXPECT_EQ(store.GetInt(AnalyticsActivator::HAS_LAUNCHED_BEFORE), 1);
    EXPECT_EQ(store.SaveCount(), savesBefore + 1);
    ASSERT_EQ(recorded->activations.size(), 1u);
    EXPECT_EQ(recorded->activations[0].apiKey, "0a1b2c3d-4e5f-6789-abcd-ef0123456789");
    EXPECT_EQ(recorded->activations[0].firstActivationAsUpdate, false);
    EXPECT_TRUE(log.Contains("The app is opening for the first time"));
}

TEST_F(AnalyticsActivator_, LaterLaunchActivatesAsAnUpdate) {
    store.SetInt(AnalyticsActivator::HAS_LAUNCHED_BEFORE, 1);
    AnalyticsActivator::Activate();

    ASSERT_EQ(recorded->activations.size(), 1u);
    EXPECT_EQ(recorded->activations[0].firstActivationAsUpdate, true);
    EXPECT_TRUE(log.Contains("The app has been launched before"));
}

TEST(AnalyticsActivator, FirstLaunchMarkIsOnDiskBeforeTheFrameEnds) {
    testsupport::TempFolder folder;
    const std::string path = (folder.Path() / "tapquest.db").string();
    {
        auto store = platform::SqliteKeyValueStore::Open(path);
        platform::WallClock clock;
        platform::FrameClock frames;
        GameSession session(*store, clock, frames, 1);
        // The question has a side effect: the first call answers true and stores the mark, so the
        // second call below answers false within the same session.
        EXPECT_TRUE(AnalyticsActivator::IsFirstLaunch());
        // A second reader of the file, while the first has not committed a frame.
        auto reader = platform::SqliteKeyValueStore::Open(path);
        // A separate connection sees only what has been committed, so reading 1 here shows that
        // the mark did not wait for the end of a frame.
        EXPECT_EQ(reader->GetInt(AnalyticsActivator::HAS_LAUNCHED_BEFORE), 1);
        EXPECT_FALSE(AnalyticsActivator::IsFirstLaunch());
    }
}

} // namespace
} // namespace tapquest
