#pragma once

#include <string>
#include <vector>

namespace tapquest {

// The keys of the player statistics: the counters achievements are measured against.
class PlayerStat {
public:
    // Every statistic key, in the fixed order the cloud snapshot lists them in.
    static std::vector<std::string> GetListOfStats();
};

} // namespace tapquest
