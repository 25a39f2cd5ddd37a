#pragma once

#include "platform/Component.h"
#include "platform/ObjectTemplate.h"
#include "platform/Sprite.h"

#include <vector>

namespace tapquest {

// The pictures an achievement row shows for its number of claimed levels: one level badge
// template and one medal sprite per count, the last ones standing for every count beyond.
// Filled by the row's template; it does nothing itself.
class AchievementNumsScript : public platform::Component {
public:
    std::vector<platform::ObjectTemplate> nums_;
    std::vector<platform::Sprite> medalSprites_;
};

} // namespace tapquest
