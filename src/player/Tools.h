#pragma once

#include "platform/Rect.h"
#include "platform/Vector2.h"

#include <string>

namespace tapquest {

// Small helpers shared by the whole game: the short number format of every amount the player
// sees, the countdown format, the three clocks (frame milliseconds, wall-clock seconds since
// the game's epoch, day of the year), the one random generator and text lookups. The state
// (the wall-clock cache, the generator) belongs to the running GameSession.
class Tools {
public:
    // Amounts as the player reads them: in full below 100 000, then "k", "m" and "b" with at
    // most two decimals, and "1.5e12" style from 10^12 on. The decimal separator follows the
    // language.
    static std::string NumberToString(double number);
    // A single-precision number in its short form: up to 7 significant digits, no trailing
    // zeros (0.5, 15, 125), with the language's decimal separator. Percentages of item effects
    // are shown this way.
    static std::string FloatToShortString(float value);
    // "mm:ss" below an hour, "hh:mm:ss" from an hour on (hours wrap at 24).
    static std::string GetTimeString(float seconds);
    // The localized text of `key`.
    static std::string GetString(const std::string& key);

    // Wall-clock seconds since 2 July 1970, 00:00 local time, the unit of every stored time.
    // The clock is read at most once per second of frame clock; callers in between get the
    // same reading.
    static double GetTotalSeconds();
    // Day of the year of the local date, 1 on 1 January.
    static int GetDayN();
    // Frame-clock milliseconds since the start of play, for intervals within a run.
    static float GetMs();
    // Length of the last frame in sixtieths of a second (1 at 60 frames per second).
    static float GetDt();

    // One of 0.00, 0.01, ..., 0.99, equally likely: a chance C succeeds for the draws below C.
    static float GetRandom();
    // An integer from `min` up to but not including `max`; `min` itself when the two are
    // equal. Throws std::invalid_argument when `max` is below `min`.
    static int GetRandom(int min, int max);
    // One of 100 evenly spaced values from `min` up to min + 0.99 * (max - min).
    static float GetRandom(float min, float max);

    // The pointer in window pixels (origin top left, y down), as this frame's input has it.
    // Throws std::logic_error while the session has no scene.
    static platform::Vector2 GetMouseScreenPosition();
    // The pointer in world units, seen through the scene's main camera. Throws
    // std::logic_error when there is no scene or no camera.
    static platform::Vector2 GetMouseWorldPosition();
    // Planar distance from (x, y) to the pointer, in window pixels or in world units.
    static float GetDistanceToMouse(float x, float y);
    static float GetDistanceToMouseWorld(float x, float y);

    // Edges included, so a point on the right or top border is inside.
    static bool RectContainsPoint(const platform::Rect& rect, float x, float y);

    // `value` truncated toward zero to a 32-bit int, clamped to the int range instead of
    // overflowing; a value that is not a number gives 0.
    static int TruncateToInt(double value);

private:
    // The last wall-clock reading and the frame-clock time it was taken at.
    struct WallClockCache {
        double secondsTotal = 0.0;
        double cacheTs = 0.0;
    };
};

} // namespace tapquest
