/*
 * Builds the list of statistic keys afresh on each call, in alphabetical order, so a caller may
 * change its copy.
 */
#include "player/PlayerStat.h"

namespace tapquest {

std::vector<std::string> PlayerStat::GetListOfStats() {
    return {
        "stat_destroyed_bosses",
        "stat_destroyed_enemies",
        "stat_taps_on_enemies",
        "stat_total_gold",
        "stat_total_item_abilities_bought",
        "stat_total_item_level_ups",
        "stat_total_reincarnations",
        "stat_total_souls",
    };
}

} // namespace tapquest
