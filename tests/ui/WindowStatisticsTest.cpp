/*
 * Checks the statistics window: the name and value of each row, their order, their updating while
 * the window is open, and the Russian captions. Open goes through the settings window and its
 * button, and Rows turns the parallel label arrays into pairs that can be compared in one go.
 * Player data is set either before opening, to check the first display, or afterwards, to check
 * that the rows follow it.
 */
#include "ui/WindowStatistics.h"

#include "core/NumberText.h"
#include "economy/PlayerItem.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "player/PlayerStat.h"
#include "ui/UiFixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tapquest {
namespace {

struct WindowStatisticsTest : UiFixture {
    // Opens the statistics from the settings window's button, as a player does.
    WindowStatistics& Open() {
        platform::GameObject& settings = WindowGui::Get().CreateWindowSettings();
        Frame();
        TapObject(*settings.FindChild("ButtonStatistics"));
        Frame();
        auto* statistics = WindowCanvas().Children().back()->GetComponent<WindowStatistics>();
        // This helper returns a value, and GoogleTest's ASSERT macros work only in functions
        // returning void. Throwing fails the test before the null pointer is used.
        if (statistics == nullptr) {
            throw std::logic_error("the statistics window did not open");
        }
        return *statistics;
    }
    // Every row as the window shows it: name and value.
    static std::vector<std::pair<std::string, std::string>> Rows(const WindowStatistics& window) {
        std::vector<std::pair<std::string, std::string>> rows;
        // A name and its value share an index in the two arrays, so one counter up to ROW_COUNT
        // walks both.
        for (std::size_t i = 0; i < WindowStatistics::ROW_COUNT; ++i) {
            rows.emplace_back(window.names_[i]->GetText(), window.values_[i]->GetText());
        }
        return rows;
    }
};

TEST_F(WindowStatisticsTest, ShowsEveryStoredStatisticTheHighestLevelAndTheSoulsAsLargeNumbers) {
    Load();
    PlayerData& player = PlayerData::Get();
    player.SetCurrentGameLevel(1234);
    // Going back to level 3 must not lower the highest level. The row shows one more than the
    // stored number, hence 1235 for 1234.
    player.SetCurrentGameLevel(3);
    player.SetCurrency(PlayerItem::CURRENCY_SOULS, 2.5e7);
    const std::vector<std::string> stats = PlayerStat::GetListOfStats();
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // 7, 7000, 7 million and so on: each its own, to tell the rows apart.
        player.SetPlayerStat(stats[i], 7.0 * std::pow(1000.0, double(i)));
    }
    const WindowStatistics& window = Open();
    EXPECT_EQ(window.title_->GetText(), "Statistics");
    // Formats the stored value as the window should, so the test does not repeat the shortened
    // forms of very large numbers.
    const auto stat = [&](const char* key) {
        return NumberText::NumberToString(player.GetPlayerStat(key));
    };
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Highest level", "1235"},
        {"Reincarnations", stat("stat_total_reincarnations")},
        {"Souls", "25m"},
        {"Souls earned", stat("stat_total_souls")},
        {"Enemies defeated", stat("stat_destroyed_enemies")},
        {"Bosses defeated", stat("stat_destroyed_bosses")},
        {"Taps on enemies", stat("stat_taps_on_enemies")},
        {"Coins earned", stat("stat_total_gold")},
        {"Item upgrades", stat("stat_total_item_level_ups")},
        {"Item abilities bought", stat("stat_total_item_abilities_bought")},
    };
    // Comparing the whole list checks names, values, order and number of rows together.
    EXPECT_EQ(Rows(window), expected);
}

TEST_F(WindowStatisticsTest, TheValuesFollowTheGameWhileTheWindowIsOpen) {
    Load();
    const WindowStatistics& window = Open();
    PlayerData::Get().IncreasePlayerStat("stat_destroyed_enemies", 3.0);
    // The window is already open when the statistic changes, so the row can only be right if it is
    // refreshed during a frame.
    Frame();
    // Row 4 is the fifth, counting from zero. The value is exactly 3 because the count starts at
    // zero in a new game.
    EXPECT_EQ(Rows(window)[4], (std::pair<std::string, std::string>{"Enemies defeated", "3"}));
}

TEST_F(WindowStatisticsTest, TheRowsAreInRussianToo) {
    Load();
    Vocab::SetLang(Vocab::RUSSIAN);
    // The new language needs its texts loaded, and both steps come before Open so that the window
    // is built with them.
    Vocab::Load();
    const WindowStatistics& window = Open();
    EXPECT_EQ(window.title_->GetText(), "Статистика");
    // The first and the last of the ten rows stand for the rest.
    EXPECT_EQ(Rows(window)[0].first, "Высший уровень");
    EXPECT_EQ(Rows(window)[9].first, "Куплено способностей");
}

} // namespace
} // namespace tapquest
