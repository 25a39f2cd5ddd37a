/*
 * Fills a table of name and value labels from the player data. ROWS ties each label index to a
 * string key and a value source, so its order has to match the order of the labels. Start writes
 * the title and the names once and then calls Update, which formats each value again and writes
 * the ones that differ.
 */
#include "ui/WindowStatistics.h"

#include "core/NumberText.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "platform/Text.h"
#include "player/PlayerData.h"

#include <array>
#include <utility>

namespace tapquest {

namespace {

enum class Source { HighestLevel, Souls, Stat };

// One row: the string key of its name, where its value comes from and, for a stored
// statistic, the statistic's key.
struct Row {
    const char* name;
    Source source;
    const char* stat = nullptr;
};

constexpr std::array<Row, WindowStatistics::ROW_COUNT> ROWS{{
    {"StatHighestLevel", Source::HighestLevel},
    {"StatReincarnations", Source::Stat, "stat_total_reincarnations"},
    {"StatSouls", Source::Souls},
    {"StatTotalSouls", Source::Stat, "stat_total_souls"},
    {"StatDestroyedEnemies", Source::Stat, "stat_destroyed_enemies"},
    {"StatDestroyedBosses", Source::Stat, "stat_destroyed_bosses"},
    {"StatTapsOnEnemies", Source::Stat, "stat_taps_on_enemies"},
    {"StatTotalGold", Source::Stat, "stat_total_gold"},
    {"StatItemLevelUps", Source::Stat, "stat_total_item_level_ups"},
    {"StatItemAbilitiesBought", Source::Stat, "stat_total_item_abilities_bought"},
}};

} // namespace

void WindowStatistics::Start() {
    if (title_) {
        title_->SetText(Vocab::GetString("Statistics"));
    }
    for (std::size_t row = 0; row < ROWS.size(); ++row) {
        if (names_[row]) {
            names_[row]->SetText(Vocab::GetString(ROWS[row].name));
        }
    }
    Update();
}

void WindowStatistics::Update() {
    const PlayerData& player = PlayerData::Get();
    for (std::size_t row = 0; row < ROWS.size(); ++row) {
        if (values_[row]) {
            // The label's own text serves as the memory of the last value, so an unchanged row
            // costs a comparison but no write.
            if (std::string text = ValueText(player, row); text != values_[row]->GetText()) {
                values_[row]->SetText(std::move(text));
            }
        }
    }
}

std::string WindowStatistics::ValueText(const PlayerData& player, std::size_t row) {
    // An index past the table throws std::out_of_range here.
    const Row& shown = ROWS.at(row);
    switch (shown.source) {
    // The 1 is added in long long: a stored 4999 shows as 5000.
    case Source::HighestLevel:
        // Levels count from 0 inside the game and from 1 on screen, as on the level panel.
        return std::to_string(static_cast<long long>(player.GetMaximumReachedLevelTotal()) + 1);
    case Source::Souls:
        return NumberText::NumberToString(player.GetCurrency(PlayerItem::CURRENCY_SOULS));
    // Leaves the switch for the return below, the one path that reads the row's stat key; the
    // other rows leave it null.
    case Source::Stat:
        break;
    }
    return NumberText::NumberToString(player.GetPlayerStat(shown.stat));
}

} // namespace tapquest
