#include "player/PlayerData.h"

#include "core/GameEvents.h"
#include "core/GameSession.h"
#include "core/TexturesScript.h"
#include "core/Tools.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/PlayerStat.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

namespace tapquest {

namespace {

// Item-ability icons index the scene's ability icon sprites; a game without a scene (or
// without textures in it) gives its abilities no icon.
int AbilityIconSpriteCount(const GameSession& session) {
    const platform::Scene* scene = session.GetScene();
    const TexturesScript* textures =
        scene == nullptr ? nullptr : scene->FindObjectOfType<TexturesScript>(true);
    return textures == nullptr ? 0 : static_cast<int>(textures->iconSprites_.size());
}

// Currencies and statistics stay finite, whatever a reward or an edited save brings: a result
// past the largest double stops there (the cloud snapshot refuses an infinite value, and so
// would every later save), and one that is not a number leaves the value as it was.
double Finite(double result, double before) {
    if (std::isnan(result)) {
        return before;
    }
    return std::clamp(result, -DBL_MAX, DBL_MAX);
}

} // namespace

PlayerData::PlayerData(GameSession& session)
    : session_(session), store_(session.Store()),
      catalogue_(*this, AbilityIconSpriteCount(session)), tutorials_(store_), dailyRewards_(store_),
      abilities_(*this, store_), damage_(catalogue_, abilities_, store_),
      achievements_(*this, store_), storage_(*this, session) {
    store_.SetMirror(&storage_);
    Load();
}

PlayerData& PlayerData::Get() {
    return GameSession::Current().Get<PlayerData>();
}

// Reads everything in the order the game always has: currencies, statistics, daily reward,
// tutorials, the rated flag and the coin video, items, abilities, levels, achievements; then it
// asks for the cloud snapshot, which may be merged in later.
void PlayerData::Load() {
    LoadCurrencies();

    playerStats_.clear();
    for (const std::string& stat : PlayerStat::GetListOfStats()) {
        playerStats_[stat] = store_.LoadPlayerStat(stat);
    }

    dailyRewards_.Load();
    tutorials_.Load();

    ratedGame_ = store_.LoadRatedGame();
    damage_.Load();
    for (PlayerItem* item : catalogue_.GetPlayerItems()) {
        LoadPlayerItem(*item);
    }

    abilities_.Load();

    currentGameLevel_ = store_.LoadCurrentGameLevel();
    maximumReachedLevel_ = store_.LoadMaximumReachedLevel();
    maximumReachedLevelTotal_ = store_.LoadMaximumReachedLevelTotal();
    achievements_.InitializeAndLoad();

    platform::Log::Write("Loaded local player data");
    storage_.LoadData();
}

// Currencies

double& PlayerData::CurrencySlot(int currency) {
    return const_cast<double&>(std::as_const(*this).CurrencySlot(currency));
}

const double& PlayerData::CurrencySlot(int currency) const {
    if (currency < 0 || currency >= static_cast<int>(currencies_.size())) {
        throw std::out_of_range("No currency with id " + std::to_string(currency));
    }
    return currencies_[currency];
}

double PlayerData::GetCurrency(int currency) const {
    return CurrencySlot(currency);
}

double PlayerData::GetCoins() const {
    return GetCurrency(PlayerItem::CURRENCY_COINS);
}

bool PlayerData::EnoughCurrency(int currency, double value) const {
    return value <= GetCurrency(currency);
}

void PlayerData::AddCurrency(int currency, double add) {
    double& amount = CurrencySlot(currency);
    if (currency == PlayerItem::CURRENCY_COINS) {
        IncreasePlayerStat("stat_total_gold", add);
    } else if (currency == PlayerItem::CURRENCY_SOULS) {
        IncreasePlayerStat("stat_total_souls", add);
    }
    amount = Finite(amount + std::fabs(add), amount);
    store_.StoreCurrency(currency, amount);
}

void PlayerData::RemoveCurrency(int currency, double remove) {
    double& amount = CurrencySlot(currency);
    amount = Finite(amount - std::fabs(remove), amount);
    store_.StoreCurrency(currency, amount);
}

void PlayerData::RemoveCoins(double value) {
    RemoveCurrency(PlayerItem::CURRENCY_COINS, value);
}

void PlayerData::SetCurrency(int currency, double value) {
    double& amount = CurrencySlot(currency);
    amount = Finite(value, amount);
    store_.StoreCurrency(currency, amount);
}

void PlayerData::LoadCurrencies() {
    for (std::size_t id = 0; id < currencies_.size(); ++id) {
        currencies_[id] = store_.LoadCurrency(static_cast<int>(id));
    }
}

double PlayerData::AddCoins(double value, bool applyBonusCoinModifiers) {
    if (applyBonusCoinModifiers) {
        value = std::max(1.0, CalculateBonusCoinModifiers()) * value;
    }
    AddCurrency(PlayerItem::CURRENCY_COINS, value);
    return value;
}

// Levels and waves

void PlayerData::SetCurrentGameLevel(int level) {
    level = std::clamp(level, 0, LevelRules::MAX_LEVEL);
    currentGameLevel_ = level;
    store_.StoreCurrentGameLevel(currentGameLevel_);
    if (maximumReachedLevel_ < level) {
        maximumReachedLevel_ = level;
        store_.StoreMaximumReachedLevel(maximumReachedLevel_);
    }
    if (maximumReachedLevelTotal_ < maximumReachedLevel_) {
        maximumReachedLevelTotal_ = maximumReachedLevel_;
        store_.StoreMaximumReachedLevelTotal(maximumReachedLevelTotal_);
    }
}

bool PlayerData::IsAtMaximumReachedLevel() const {
    return currentGameLevel_ == maximumReachedLevel_;
}

// Reincarnation and gacha

int PlayerData::CalculateRewardForReincarnation() const {
    return std::max(0, currentGameLevel_ - REINCARNATION_SOULS_LEVEL);
}

void PlayerData::Reincarnate() {
    if (maximumReachedLevel_ < REINCARNATION_LEVEL) {
        return;
    }
    session_.Store().Backup("before a reincarnation");
    AddCurrency(PlayerItem::CURRENCY_SOULS, CalculateRewardForReincarnation());
    SetCurrency(PlayerItem::CURRENCY_COINS, 0.0);
    currentGameLevel_ = 0;
    maximumReachedLevel_ = 0;
    currentLevelWave_ = 0;
    store_.StoreCurrentGameLevel(0);
    store_.StoreMaximumReachedLevel(0);
    IncreasePlayerStat("stat_total_reincarnations", 1.0);
    for (PlayerItem* item : GetPlayerItems()) {
        if (item->GetCurrency() == PlayerItem::CURRENCY_COINS) {
            item->Reset();
        }
    }
    GameEvents::Post(GameEvents::Reincarnated{});
}

void PlayerData::AddGachaCount(int count, const std::string& additionalText) {
    const std::vector<PlayerItem*>& weapons = GetWeaponItems();
    const int n = static_cast<int>(weapons.size());
    if (count <= 0 || n == 0) {
        return;
    }
    std::vector<int> counts(weapons.size(), 0);
    for (int i = 0; i < count; ++i) {
        ++counts[static_cast<std::size_t>(Tools::GetRandom(0, n))];
    }
    for (std::size_t k = 0; k < weapons.size(); ++k) {
        if (counts[k] < 1) {
            continue;
        }
        GameEvents::Post(GameEvents::GachaGain{weapons[k]->GetId(), weapons[k]->GetRank(),
                                               counts[k], additionalText});
        weapons[k]->IncreaseRank(counts[k]);
    }
}

// Statistics

double PlayerData::GetPlayerStat(const std::string& playerStat) const {
    const auto found = playerStats_.find(playerStat);
    return found != playerStats_.end() ? found->second : 0.0;
}

void PlayerData::IncreasePlayerStat(const std::string& playerStat, double value) {
    double& stat = playerStats_[playerStat];
    stat = Finite(stat + value, stat);
    store_.StorePlayerStat(playerStat, stat);
}

void PlayerData::SetPlayerStat(const std::string& playerStat, double value) {
    double& stat = playerStats_[playerStat];
    stat = Finite(value, stat);
    store_.StorePlayerStat(playerStat, stat);
}

// Cloud snapshot

// Every store made here goes through the usual operations; the mirror is not live yet, so
// nothing of the import is sent back to the service.
void PlayerData::ParseStorageData(const StorageProcessor& storageProcessor) {
    for (std::size_t id = 0; id < currencies_.size(); ++id) {
        const double snapshot = storageProcessor.LoadDouble("currency" + std::to_string(id));
        if (snapshot > currencies_[id]) {
            SetCurrency(static_cast<int>(id), snapshot);
        }
    }
    for (const std::string& stat : PlayerStat::GetListOfStats()) {
        const double snapshot = storageProcessor.LoadDouble("player_stat" + stat);
        if (snapshot > GetPlayerStat(stat)) {
            SetPlayerStat(stat, snapshot);
        }
    }
    for (int slot = 0; slot < TUTORIAL_SLOTS; ++slot) {
        if (storageProcessor.LoadInt("player_tutorial" + std::to_string(slot)) != 0) {
            SetPlayerTutorialCompleted(slot);
        }
    }
    // In memory only: the store keeps the local flag.
    ratedGame_ = storageProcessor.LoadInt("rated_game") != 0;

    for (PlayerItem* item : GetPlayerItems()) {
        const std::string key = item->GetKey();
        const int rank = storageProcessor.LoadInt(key + "rank");
        platform::Log::Write("Parse  item data " + key + " " + std::to_string(rank));
        item->SetRank(rank);
        item->SetLevel(storageProcessor.LoadInt(key + "lvl"));
        std::vector<ItemAbility>& abilities = item->GetItemAbilities();
        for (std::size_t i = 0; i < abilities.size(); ++i) {
            if (storageProcessor.LoadInt(key + "abi" + std::to_string(i)) != 0) {
                abilities[i].SetBoughtWithoutSave();
            }
        }
        StorePlayerItem(*item);
        // Read back as every stored value is, so a snapshot's level or rank out of range is
        // held to what the rules can use, as it would be at the next start.
        LoadPlayerItem(*item);
    }
    for (PlayerAbility& ability : GetPlayerAbilities()) {
        ability.SetLastActiveTime(storageProcessor.LoadDouble(
            "abilityacttime" + std::to_string(ability.GetAbilityType())));
    }

    // Set as they are, without the raising rules of SetCurrentGameLevel, and read back as
    // every stored level is.
    store_.StoreCurrentGameLevel(storageProcessor.LoadInt("current_game_level"));
    store_.StoreMaximumReachedLevel(storageProcessor.LoadInt("maximum_game_level"));
    store_.StoreMaximumReachedLevelTotal(storageProcessor.LoadInt("maximum_game_level_total"));
    currentGameLevel_ = store_.LoadCurrentGameLevel();
    maximumReachedLevel_ = store_.LoadMaximumReachedLevel();
    maximumReachedLevelTotal_ = store_.LoadMaximumReachedLevelTotal();

    // In memory only, as the ability times.
    for (int i = 0; i < achievements_.GetAchievementsCount(); ++i) {
        AchievementData& achievement = achievements_.GetAchievementData(i);
        achievement.SetReachedLevel(storageProcessor.LoadInt(AchievementProccessor::KEY_PREFIX +
                                                             std::to_string(achievement.GetId())));
    }

    platform::Log::Write("Successfully loaded storage data");
    GameEvents::Post(GameEvents::PlayerDataLoaded{});
}

// Store review

void PlayerData::RateGame() {
    if (ratedGame_) {
        return;
    }
    ratedGame_ = true;
    store_.StoreRatedGame();
    // The game counts as rated whether or not the review can start.
    GameEvents::Post(GameEvents::ReviewWanted{});
}

// Clock

double PlayerData::GetPauseTime() const {
    return store_.LoadPauseTime(Tools::GetTotalSeconds());
}

double PlayerData::GetTotalSeconds() {
    return Tools::GetTotalSeconds();
}

void PlayerData::FollowWallClock() {
    const double now = GetTotalSeconds();
    abilities_.FollowWallClock(now);
    damage_.FollowWallClock(now);
}

} // namespace tapquest
