/*
 * Requests the banner as soon as the component starts, passing the ad service the configured ad
 * unit and the safe area's width converted from pixels.
 */
#include "services/AdsBanner.h"

#include "core/Tools.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "services/WebApi.h"

namespace tapquest {

void AdsBanner::Start() {
    RequestStickyBanner();
}

void AdsBanner::RequestStickyBanner() {
    platform::Log::Write("Requesting sticky banner ad...");
    GetScene().GetEngine().Ads().ShowStickyBanner(WebApi::Settings().bannerAdUnitId,
                                                  GetScreenWidthDp());
}

int AdsBanner::GetScreenWidthDp() const {
    // Any fraction is dropped before the conversion, so 1079.6 pixels count as 1079.
    const int pixels = Tools::TruncateToInt(GetScene().GetScreen().SafeArea().width);
    return GetScene().GetEngine().Ads().PixelsToDensityIndependent(pixels);
}

} // namespace tapquest
