/*
 * Guards the table of translated texts from three sides. One test loads it through Vocab in each
 * language and looks up a hand-kept list of keys, another reads the raw rows and compares the two
 * translations, and the last searches the game's sources for literal lookups and checks them
 * against the raw keys. The hand-kept list covers keys chosen at run time, which the source search
 * cannot match, so the two complement each other.
 */
#include "core/CsvReader.h"
#include "core/GameSession.h"
#include "core/Vocab.h"
#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/WallClock.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace content {
// The raw CSV text, which two of the tests parse without going through Vocab. Without extern this
// line would define a separate, empty constant private to this file.
extern const std::string_view StringsCsv;
}

namespace tapquest {
namespace {

// A key the game looks up and how many "$" its text carries for the caller to fill in.
struct UsedKey {
    const char* key;
    // An exact count: 0 means the text must hold no "$" at all.
    int placeholders;
};

// Every key the code looks up, also those it picks from tables by item, ability or achievement
// type, which a search of the sources cannot see.
const std::vector<UsedKey> USED_KEYS = {
    // Boss timer and offline reward.
    {"BossTimeout", 0},
    {"Info", 0},
    {"Sec", 0},
    {"RewardAfk", 1},
    // Level panel and HUD.
    {"Level", 0},
    {"Boss", 0},
    // Items and item abilities.
    {"ItemAttackDescription", 1},
    {"ItemAutoAttackDescription", 1},
    {"ItemAutoAttackSpeedDescription", 1},
    {"ItemAutoClick", 1},
    {"ItemCritChance", 1},
    {"ItemCritDamageMultiplierDescription", 1},
    {"ItemEnemyReward", 1},
    {"ItemReincarnationAutoAttackDamage", 1},
    {"ItemReincarnationClickDamage", 1},
    {"ItemTotalDamage", 1},
    {"ItemAbilityBonusCoinsModifier", 1},
    {"ItemAbilityBonusCritChance", 1},
    {"ItemAbilityBonusCritDamageMultiplier", 1},
    {"ItemAbilityBonusDamage", 1},
    {"ItemAbilityBonusDamageToAllItems", 1},
    {"TypeAbilityBonusClickDamageByDPS", 1},
    {"Lvl", 0},
    {"Max", 0},
    {"Damage", 0},
    {"Rank", 0},
    // Player abilities; the critical-chance text gets no number.
    {"PlayerAbilityAutoClick", 1},
    {"PlayerAbilityCoinBoost", 1},
    {"PlayerAbilityCoinClick", 1},
    {"PlayerAbilityCritChance", 0},
    {"PlayerAbilityDamageBoost", 1},
    {"Activate", 0},
    {"Active", 0},
    {"Cooldown", 0},
    {"Duration", 0},
    {"UnlockAbilityAtLevel", 1},
    // Enemy rewards.
    {"FirstBossDefeatReward", 1},
    {"FirstLevelCompletionGachaReward", 1},
    // Achievements.
    {"AchievementCollectGold", 1},
    {"AchievementDestroyBosses", 1},
    {"AchievementDestroyEnemies", 1},
    {"AchievementItemAbilitiesBought", 1},
    {"AchievementReachLevel", 1},
    {"AchievementReincarnations", 1},
    {"AchievementTapOnEnemy", 1},
    {"AchievementTotalDamage", 1},
    {"AchievementTotalDamagePerSecond", 1},
    {"AchievementTotalItemLevelUps", 1},
    {"AchievementTotalSouls", 1},
    // Tutorials.
    {"TutorialAttack", 0},
    {"TutorialBuyAttackItem", 0},
    {"TutorialBuyAutoAttackItem", 0},
    {"TutorialCoins", 0},
    {"TutorialGoldenPig", 0},
    {"TutorialPlayerDamage", 0},
    {"TutorialWindowAbilities", 0},
    {"Skip", 0},
    // Windows.
    {"Great", 0},
    {"Reward", 0},
    {"Yes", 0},
    {"No", 0},
    {"Reincarnation", 0},
    {"ReincarnationDescription", 1},
    {"ReincarnationRequirement", 0},
    {"Settings", 0},
    {"Authors", 0},
    {"AuthorsContent", 0},
    {"KeysHelp", 0},
    // The statistics window.
    {"Statistics", 0},
    {"StatHighestLevel", 0},
    {"StatSouls", 0},
    {"StatReincarnations", 0},
    {"StatTotalSouls", 0},
    {"StatDestroyedEnemies", 0},
    {"StatDestroyedBosses", 0},
    {"StatTapsOnEnemies", 0},
    {"StatTotalGold", 0},
    {"StatItemLevelUps", 0},
    {"StatItemAbilitiesBought", 0},
    // Rewarded videos.
    {"VideoReward", 0},
    {"GotRewardForVideo", 0},
    {"CrystalsForVideoReward", 1},
    {"X2CoinsForRewardedVideo", 1},
    {"X2CoinsForRewardedVideoActivated", 1},
    // Crystal shop.
    {"CrystalShop", 0},
    {"GachaOfferDescription", 0},
    // The save warning.
    {"SaveFaultDiskFull", 0},
    {"SaveFaultReadOnly", 0},
    {"SaveFaultOther", 0}};

// Counts bytes, which also works for Russian text in UTF-8, since no multi-byte character there
// contains the byte of "$". There is no escape: "$%" counts as one placeholder.
long Placeholders(const std::string& text) {
    return std::count(text.begin(), text.end(), '$');
}

class StringsTableTest : public testing::Test {
protected:
    platform::MemoryKeyValueStore store;
    platform::WallClock clock;
    platform::FrameClock frames;
    // Must stay below the three members it is built from, because members are constructed in the
    // order of their declaration and destroyed in reverse.
    GameSession session{store, clock, frames, 1};
};

// The parameter is the language number handed to Vocab::SetLang.
class StringsTableLanguageTest : public StringsTableTest,
                                 public testing::WithParamInterface<int> {};

TEST_P(StringsTableLanguageTest, EveryUsedKeyHasItsTextWithItsPlaceholders) {
    std::vector<std::string> lines;
    // Listens only while the language is set and the table loaded, so later log lines cannot
    // disturb the comparison below. The handler refers to the local vector, so it has to be
    // unsubscribed before the test ends.
    const int subscription =
        platform::Log::Subscribe([&](const std::string& line) { lines.push_back(line); });
    Vocab::SetLang(GetParam());
    Vocab::Load();
    platform::Log::Unsubscribe(subscription);
    // Exactly this one line is accepted, so any further message logged during loading fails the
    // test.
    EXPECT_EQ(lines, std::vector<std::string>{"Load csv"});
    for (const UsedKey& used : USED_KEYS) {
        const std::string text = Vocab::GetString(used.key);
        // The text "null_text" is treated as the sign of a key that was not found.
        EXPECT_NE(text, "null_text") << used.key;
        EXPECT_FALSE(text.empty()) << used.key;
        // RewardAfk, for instance, expects 1, so a translation with no "$" or with two fails.
        EXPECT_EQ(Placeholders(text), used.placeholders) << used.key << ": " << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, StringsTableLanguageTest,
                         testing::Values(Vocab::RUSSIAN, Vocab::ENGLISH),
                         [](const testing::TestParamInfo<int>& test) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique within the suite, hence plain words for the languages.
                             return std::string(test.param == Vocab::RUSSIAN ? "Russian"
                                                                             : "English");
                         });

TEST_F(StringsTableTest, EveryRowIsTranslatedWithTheSamePlaceholders) {
    // Asking for at least four cells makes the indexes 0, 2 and 3 below valid, since the reader
    // throws on a shorter row.
    const std::vector<CsvReader::Row> rows = CsvReader::Read(content::StringsCsv, 4);
    // An empty table would otherwise pass, as the loop would check nothing.
    ASSERT_FALSE(rows.empty());
    for (const CsvReader::Row& row : rows) {
        const std::string& key = row.cells[0];
        const std::string& russian = row.cells[2];
        const std::string& english = row.cells[3];
        // A stray space would make the key unreachable without any visible difference.
        EXPECT_EQ(key.find_first_of(" \t"), std::string::npos) << "line " << row.line;
        EXPECT_FALSE(russian.empty()) << key;
        EXPECT_FALSE(english.empty()) << key;
        // Compares only the number of placeholders, so a translation may place them elsewhere in
        // the sentence.
        EXPECT_EQ(Placeholders(russian), Placeholders(english)) << key;
    }
}

// Keys written literally at a lookup in the game's sources, so a key added to the code without
// a row in the table is caught even if nobody updates the list above.
TEST_F(StringsTableTest, EveryKeyLookedUpInTheSourcesIsInTheTable) {
    // Climbs from tests/content/ to tests/ and then to the project's root, so moving this file to
    // another depth requires changing the number of parent_path calls.
    const std::filesystem::path sources =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "src";
    ASSERT_TRUE(std::filesystem::is_directory(sources)) << sources;
    std::set<std::string> keys;
    for (const CsvReader::Row& row : CsvReader::Read(content::StringsCsv, 4)) {
        keys.insert(row.cells[0]);
    }
    // Group 2 captures the key. The key must be a single literal and the only argument:
    // Vocab::GetString("Sec") yields Sec, while Vocab::GetString(used.key) does not match. Since
    // \s also matches line breaks, a call wrapped over two lines is still found.
    const std::regex lookup(R"((Vocab|Tools)::GetString\(\s*"([^"]*)\"\s*\))");
    int filesRead = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream file(entry.path());
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string code((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        ++filesRead;
        // The matches point into code, so that string has to outlive the iterator. A
        // default-constructed iterator marks the end.
        for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it) {
            EXPECT_TRUE(keys.contains((*it)[2].str()))
                << entry.path().filename() << " looks up \"" << (*it)[2].str() << "\"";
        }
    }
    // Shows that the search really opened source files and did not pass on an empty directory.
    EXPECT_GT(filesRead, 0);
}

} // namespace
} // namespace tapquest
