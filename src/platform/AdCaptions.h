#pragma once

#include <string>

namespace platform {

// The words a locally drawn ad shows, in the player's language; English until the game says.
struct AdCaptions {
    std::string videoTitle = "Video ad";
    std::string rewardEarned = "Reward earned";
    std::string banner = "Ad";
};

} // namespace platform
