#include "core/RandomDraw.h"

#include "core/GameSession.h"

#include <random>
#include <stdexcept>
#include <string>

namespace tapquest {

float RandomDraw::GetRandom() {
    std::uniform_int_distribution<int> hundredths(0, 99);
    return static_cast<float>(hundredths(GameSession::Current().Random())) / 100.0f;
}

int RandomDraw::GetRandom(int min, int max) {
    if (max < min) {
        throw std::invalid_argument("GetRandom: max " + std::to_string(max) + " is below min " +
                                    std::to_string(min));
    }
    if (max == min) {
        return min;
    }
    std::uniform_int_distribution<int> range(min, max - 1);
    return range(GameSession::Current().Random());
}

float RandomDraw::GetRandom(float min, float max) {
    return (max - min) * GetRandom() + min;
}

} // namespace tapquest
