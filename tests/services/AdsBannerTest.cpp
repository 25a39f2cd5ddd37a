/*
 * Loads a scene with a banner component and follows its request through the local ads service to
 * the strip that appears in the scene. The ads service, safe area and ad unit id are set before
 * the scene loads, so the component finds them in place.
 */
#include "services/AdsBanner.h"

#include "platform/AdBannerStrip.h"
#include "platform/LocalAdsService.h"
#include "services/ServicesFixture.h"
#include "services/WebApi.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

using AdsBanner_ = ServicesFixture;

TEST_F(AdsBanner_, RequestsOneStickyBannerAsWideAsTheSafeArea) {
    testsupport::LogCapture log;
    engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    // The width of 500.7 is cut to 500, and the left offset of 20 does not count toward it.
    engine.GetScreen().SetSafeArea({20.0f, 0.0f, 500.7f, 900.0f});
    platform::ServiceSettings settings;
    settings.bannerAdUnitId = "R-M-12345678-2";
    WebApi::Configure(settings);
    LoadScene(
        [](platform::Scene& scene) { scene.CreateObject("Banner").AddComponent<AdsBanner>(); });

    EXPECT_EQ(Scene().FindObjectOfType<AdsBanner>()->GetScreenWidthDp(), 500);
    Frame();
    Frame();

    EXPECT_TRUE(log.Contains("Requesting sticky banner ad..."));
    EXPECT_TRUE(log.Contains("Sticky banner R-M-12345678-2 shown, 500 dp wide"));
    const auto banners = Scene().FindObjectsOfType<platform::AdBannerStrip>();
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0]->WidthPixels(), 500);
}

} // namespace
} // namespace tapquest
