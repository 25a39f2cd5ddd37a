/*
 * Checks the helpers for number and time text, clock readings, random draws and pointer positions.
 * Helpers that depend on the session run under a GameFixture, whose pinned wall clock, hand-driven
 * frame clock and fixed time zone make the results exact. Time tests move the two clocks
 * separately, since neither drives the other.
 */
#include "core/Tools.h"

#include "core/GameFixture.h"
#include "core/Vocab.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

namespace tapquest {
namespace {

struct NumberCase {
    double number;
    const char* english;
    const char* russian;
};

TEST(ToolsTest, NumberToStringShortensLargeAmountsWithTheLanguagesSeparator) {
    // Below 100000 the fraction is cut off and the result is clamped to int, which is why -1e10
    // prints as -2147483648. From 100000 on the amount is scaled and rounded to two decimals:
    // 123456 / 1000 = 123.456 gives 123.46k. The suffix is chosen before rounding, so 999999
    // becomes 1000k, not 1m; in the exponent form rounding does carry, and 9.999e12 gives 1e13.
    const NumberCase cases[] = {
        {0.0, "0", "0"},
        {1234.0, "1234", "1234"},
        {99999.9, "99999", "99999"},
        {-5.7, "-5", "-5"},
        {-250000.0, "-250000", "-250000"},
        {-1e10, "-2147483648", "-2147483648"},
        {100000.0, "100k", "100k"},
        {123456.0, "123.46k", "123,46k"},
        {250000.0, "250k", "250k"},
        // The tie is decided on the 15-digit decimal form, 100.005, not on the binary value.
        {100005.0, "100.01k", "100,01k"},
        {999999.0, "1000k", "1000k"},
        {1e6, "1m", "1m"},
        {1234567.0, "1.23m", "1,23m"},
        {2.5e9, "2.5b", "2,5b"},
        {999999999999.0, "1000b", "1000b"},
        {1e12, "1e12", "1e12"},
        {1.5e12, "1.5e12", "1,5e12"},
        {1.234e15, "1.23e15", "1,23e15"},
        {9.999e12, "1e13", "1e13"},
        {1e100, "1e100", "1e100"},
        {INFINITY, "\u221E", "\u221E"},
        {NAN, "NaN", "NaN"},
    };
    GameFixture game;
    for (const int lang : {Vocab::ENGLISH, Vocab::RUSSIAN}) {
        Vocab::SetLang(lang);
        for (const NumberCase& c : cases) {
            EXPECT_EQ(Tools::NumberToString(c.number),
                      lang == Vocab::ENGLISH ? c.english : c.russian)
                << c.number << " in language " << lang;
        }
    }
}

TEST(ToolsTest, GeneralNumberStringWritesFifteenDigitsThenACapitalExponent) {
    const NumberCase cases[] = {
        {0.0, "0", "0"},
        {1e6, "1000000", "1000000"},
        {999999999999999.0, "999999999999999", "999999999999999"},
        {1e15, "1E+15", "1E+15"},
        {1e25, "1E+25", "1E+25"},
        {1e100, "1E+100", "1E+100"},
        {1.5e20, "1.5E+20", "1,5E+20"},
        {2.5, "2.5", "2,5"},
        {1e-5, "1E-05", "1E-05"},
    };
    GameFixture game;
    for (const int lang : {Vocab::ENGLISH, Vocab::RUSSIAN}) {
        Vocab::SetLang(lang);
        for (const NumberCase& c : cases) {
            EXPECT_EQ(Tools::GeneralNumberString(c.number),
                      lang == Vocab::ENGLISH ? c.english : c.russian)
                << c.number << " in language " << lang;
        }
    }
}

TEST(ToolsTest, GetTimeStringShowsHoursOnlyFromAnHourOnAndPastADay) {
    // Seconds are truncated to int before they are split: 3599.9 counts as 3599, or 59:59. 1e20 is
    // clamped to 2147483647 = 596523 * 3600 + 14 * 60 + 7. Hours do not wrap at 24, and a negative
    // input keeps the sign of its remainder, hence 00:-05.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "00:00"},        {5.0f, "00:05"},         {599.0f, "09:59"},
        {600.0f, "10:00"},      {3599.9f, "59:59"},      {3600.0f, "01:00:00"},
        {86399.0f, "23:59:59"}, {86700.0f, "24:05:00"},  {90000.0f, "25:00:00"},
        {-5.0f, "00:-05"},      {1e20f, "596523:14:07"}, {NAN, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::GetTimeString(c.seconds), c.text) << c.seconds;
    }
}

TEST(ToolsTest, TruncateToIntClampsInsteadOfOverflowing) {
    // Casting NaN or a double outside the int range is undefined behaviour in C++, so these
    // results have to be settled before the cast.
    const struct {
        double value;
        int result;
    } cases[] = {
        {2.9, 2},         {-2.9, -2},          {2147483646.5, 2147483646}, {1e10, INT_MAX},
        {-1e10, INT_MIN}, {INFINITY, INT_MAX}, {-INFINITY, INT_MIN},       {NAN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::TruncateToInt(c.value), c.result) << c.value;
    }
}

TEST(ToolsTest, GetTotalSecondsCountsFromTheSecondOfJulyLocalTime) {
    GameFixture game;
    // Midnight of 2 July 1970 in the fixture's zone, three hours east of UTC.
    game.clock.Freeze(181.0 * 86400.0 - 3 * 3600.0 + 0.25);
    // The zone's three hours were taken off the UTC instant, so adding them back leaves only the
    // quarter second.
    EXPECT_DOUBLE_EQ(Tools::GetTotalSeconds(), 0.25);
}

TEST(ToolsTest, GetTotalSecondsReadsTheClockAtMostOncePerSecondOfFrameClock) {
    GameFixture game;
    const double first = Tools::GetTotalSeconds();
    EXPECT_DOUBLE_EQ(first, GameFixture::START + 3 * 3600.0 - 181.0 * 86400.0);

    // The wall clock moves, but the earlier reading is kept even at exactly 1.0 on the frame
    // clock; at 1.5 it is taken again. Play leaves the frozen wall clock alone, so the difference
    // is exactly 30.
    game.clock.Move(30.0);
    EXPECT_EQ(Tools::GetTotalSeconds(), first);
    game.Play(1.0);
    EXPECT_EQ(Tools::GetTotalSeconds(), first);
    game.Play(0.5);
    EXPECT_EQ(Tools::GetTotalSeconds(), first + 30.0);
}

TEST(ToolsTest, GetDayNIsTheDayOfTheLocalYear) {
    // The leap day counts: 31 + 29 + 1 = 61 for 1 March 2024, and 366 for the last day of that
    // year.
    const struct {
        double unixSeconds;
        int day;
    } cases[] = {
        {1709242200.0, 61},  // 1 March 2024, 00:30 local, still 29 February in UTC
        {1704056340.0, 365}, // 31 December 2023, 23:59
        {1704058200.0, 1},   // 1 January 2024, 00:30 local
        {1735635600.0, 366}, // 31 December 2024, a leap year
    };
    GameFixture game;
    for (const auto& c : cases) {
        game.clock.Freeze(c.unixSeconds);
        EXPECT_EQ(Tools::GetDayN(), c.day) << c.unixSeconds;
    }
}

TEST(ToolsTest, FrameClocksFollowTheMainLoop) {
    GameFixture game;
    game.Play(1.0);
    game.Play(1.0 / 30.0);
    // GetDt measures the last frame in sixtieths of a second: 1 / 30 * 60 = 2. GetMs covers both
    // frames: 1000 + 33.3334 milliseconds.
    EXPECT_FLOAT_EQ(Tools::GetDt(), 2.0f);
    EXPECT_FLOAT_EQ(Tools::GetMs(), 1033.3334f);
}

TEST(ToolsTest, GetRandomDrawsEveryHundredthFromZeroTo99) {
    GameFixture game;
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        const float r = Tools::GetRandom();
        const int hundredths = static_cast<int>(std::lround(r * 100.0f));
        ASSERT_EQ(r, static_cast<float>(hundredths) / 100.0f);
        seen.insert(hundredths);
    }
    // With 100 equally likely values, the chance that 5000 draws miss a given one is 0.99^5000,
    // about 1.5e-22.
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 99);
}

TEST(ToolsTest, RangedGetRandomExcludesTheUpperEnd) {
    GameFixture game;
    std::set<int> ints;
    std::set<float> floats;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(Tools::GetRandom(5, 6), 5);
        ints.insert(Tools::GetRandom(-1, 2));
        floats.insert(Tools::GetRandom(2.0f, 4.0f));
    }
    EXPECT_EQ(ints, (std::set<int>{-1, 0, 1}));
    // A float draw is a hundredths draw scaled to the range, so the highest result is 0.99 * 2 + 2
    // = 3.98 and 4 is out of reach.
    EXPECT_EQ(floats.size(), 100u);
    EXPECT_EQ(*floats.begin(), 2.0f);
    EXPECT_EQ(*floats.rbegin(), 2.0f * 0.99f + 2.0f);
    // An empty range returns its bound, while a reversed one throws.
    EXPECT_EQ(Tools::GetRandom(3, 3), 3);
    EXPECT_EQ(Tools::GetRandom(INT_MIN, INT_MIN + 1), INT_MIN);
    EXPECT_THROW(Tools::GetRandom(5, 4), std::invalid_argument);
}

TEST(ToolsTest, RectContainsPointIncludesEveryEdge) {
    const platform::Rect rect{10.0f, 20.0f, 30.0f, 40.0f};
    const struct {
        float x, y;
        bool inside;
    } cases[] = {
        {10.0f, 20.0f, true},   {40.0f, 60.0f, true},   {25.0f, 30.0f, true},
        {40.01f, 30.0f, false}, {25.0f, 60.01f, false}, {9.99f, 30.0f, false},
        {25.0f, 19.99f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tools::RectContainsPoint(rect, c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
}

TEST(ToolsTest, PointerHelpersReadThisFramesInputThroughTheMainCamera) {
    GameFixture game;
    platform::Engine engine;
    platform::Scene scene(engine, "SceneGame");
    EXPECT_THROW(Tools::GetMouseScreenPosition(), std::logic_error);
    game.Session().SetScene(&scene);
    EXPECT_THROW(Tools::GetMouseWorldPosition(), std::logic_error);

    platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.AddComponent<platform::Camera>();
    cameraObject.GetTransform().SetPosition({1.0f, 2.0f});
    // 540 × 960 pixels showing 10 world units from bottom to top: 96 pixels per unit.
    engine.GetInput().MovePointer({270.0f + 96.0f, 480.0f - 192.0f});

    EXPECT_EQ(Tools::GetMouseScreenPosition(), (platform::Vector2{366.0f, 288.0f}));
    // Screen y grows downwards and world y upwards: the pointer is 96 pixels to the right of the
    // centre and 192 above it, which is 1 and 2 units from the camera at (1, 2).
    EXPECT_EQ(Tools::GetMouseWorldPosition(), (platform::Vector2{2.0f, 4.0f}));
    EXPECT_FLOAT_EQ(Tools::GetDistanceToMouse(363.0f, 292.0f), 5.0f);
    EXPECT_FLOAT_EQ(Tools::GetDistanceToMouseWorld(-1.0f, 0.0f), 5.0f);
    // The scene is declared after the fixture and so is destroyed first; clearing the pointer
    // keeps the session from holding a dead scene.
    game.Session().SetScene(nullptr);
}

TEST(ToolsTest, GetStringForwardsToTheStringTable) {
    GameFixture game;
    Vocab::SetLang(Vocab::ENGLISH);
    Vocab::LoadCsv("Sec,,сек,sec\n");
    EXPECT_EQ(Tools::GetString("Sec"), "sec");
    EXPECT_EQ(Tools::GetString("Missing"), "null_text");
}

} // namespace
} // namespace tapquest
