#include "player/PlayerData.h"

#include "core/GameSession.h"
#include "core/StoredNumber.h"
#include "core/TexturesScript.h"
#include "core/Tools.h"
#include "economy/ItemAbility.h"
#include "game/Logic.h"
#include "meta/WindowGachaGainScript.h"
#include "platform/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/PlayerStat.h"
#include "services/WebApi.h"
#include "ui/ItemShop.h"
#include "ui/WindowGui.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace tapquest {

namespace {

// The tap base damage is served from its cache for the next 14 calls after each computation.
constexpr int CACHE_COUNTDOWN = 15;
constexpr double NOTHING_CACHED = -1.0;
constexpr double CRIT_CHANCE_ABILITY_BONUS = 0.5;
// Item-ability icons index the scene's ability icon sprites; a game without a scene (or
// without textures in it) gives its abilities no icon.
int AbilityIconSpriteCount(const GameSession& session) {
    const platform::Scene* scene = session.GetScene();
    const TexturesScript* textures =
        scene == nullptr ? nullptr : scene->FindObjectOfType<TexturesScript>(true);
    return textures == nullptr ? 0 : static_cast<int>(textures->iconSprites_.size());
}

const std::string CURRENCY_KEY = "currency";
const std::string STAT_KEY = "player_stat";
const std::string TUTORIAL_KEY = "player_tutorial";
const std::string ABILITY_TIME_KEY = "abilityacttime";

// Narrows to single precision without the undefined behaviour of converting a double beyond
// the float range: such values become infinities, as the hardware would make them.
float ToFloat(double value) {
    if (value > FLT_MAX) {
        return INFINITY;
    }
    if (value < -FLT_MAX) {
        return -INFINITY;
    }
    return static_cast<float>(value);
}

} // namespace

PlayerData::PlayerData(GameSession& session) : session_(session) {
    Load();
}

PlayerData& PlayerData::Get() {
    return GameSession::Current().Get<PlayerData>();
}

void PlayerData::Load() {
    LoadCurrencies();

    playerStats_.clear();
    for (const std::string& stat : PlayerStat::GetListOfStats()) {
        playerStats_[stat] = LoadDouble(STAT_KEY + stat);
    }

    dailyRewardStreak_ = LoadInt("dailyrewstreak");
    dailyRewardAddedDay_ = LoadInt("drewadday");

    for (int i = 0; i < TUTORIAL_SLOTS; ++i) {
        playerTutorials_[i] = LoadInt(TUTORIAL_KEY + std::to_string(i));
    }

    catalogue_ = std::make_unique<ItemCatalogue>(*this, AbilityIconSpriteCount(session_));
    IndexCatalogue();
    ratedGame_ = LoadInt("rated_game") != 0;
    x2RewardedVideoCoinsActiveTime_ = LoadDouble("x2rewvideo");
    for (PlayerItem* item : catalogue_->GetPlayerItems()) {
        LoadPlayerItem(*item);
    }

    playerAbilities_.clear();
    for (int type = PlayerAbility::ABILITY_AUTOCLICK; type <= PlayerAbility::ABILITY_COIN_CLICK;
         ++type) {
        playerAbilities_.emplace_back(*this, type, PlayerAbility::DURATION_SECONDS,
                                      PlayerAbility::COOLDOWN_SECONDS);
    }
    for (PlayerAbility& ability : playerAbilities_) {
        LoadPlayerAbility(ability);
    }

    currentGameLevel_ = LoadInt("current_game_level");
    maximumReachedLevel_ = LoadInt("maximum_game_level");
    maximumReachedLevelTotal_ = LoadInt("maximum_game_level_total");

    platform::Log::Write("Loaded local player data");
}

void PlayerData::IndexCatalogue() {
    itemsOfType_.clear();
    itemsWithAbilityType_.clear();
    for (const PlayerItem* item : catalogue_->GetPlayerItems()) {
        itemsOfType_[item->GetItemType()].push_back(item);
        for (const ItemAbility& ability : item->GetItemAbilities()) {
            std::vector<const PlayerItem*>& carriers =
                itemsWithAbilityType_[ability.GetAbilityType()];
            if (carriers.empty() || carriers.back() != item) {
                carriers.push_back(item);
            }
        }
    }
}

PlayerData::ReadOnlyScope::ReadOnlyScope(const PlayerData& data) : data_(data) {
    ++data_.readOnlyDepth_;
}

PlayerData::ReadOnlyScope::~ReadOnlyScope() {
    if (--data_.readOnlyDepth_ == 0) {
        data_.memoDamageToAllItems_.reset();
        data_.memoDamageToAutoAttackItems_.reset();
        data_.memoTotalDamage_.reset();
    }
}

const std::vector<const PlayerItem*>& PlayerData::ItemsUnder(const ItemIndex& index, int key) {
    static const std::vector<const PlayerItem*> none;
    const auto found = index.find(key);
    return found != index.end() ? found->second : none;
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
    amount += std::fabs(add);
    StoreDouble(CURRENCY_KEY + std::to_string(currency), amount);
}

void PlayerData::RemoveCurrency(int currency, double remove) {
    double& amount = CurrencySlot(currency);
    amount -= std::fabs(remove);
    StoreDouble(CURRENCY_KEY + std::to_string(currency), amount);
}

void PlayerData::RemoveCoins(double value) {
    RemoveCurrency(PlayerItem::CURRENCY_COINS, value);
}

void PlayerData::SetCurrency(int currency, double value) {
    CurrencySlot(currency) = value;
    StoreDouble(CURRENCY_KEY + std::to_string(currency), value);
}

// Levels and waves

void PlayerData::SetCurrentGameLevel(int level) {
    currentGameLevel_ = level;
    Store("current_game_level", currentGameLevel_);
    if (maximumReachedLevel_ < level) {
        maximumReachedLevel_ = level;
        Store("maximum_game_level", maximumReachedLevel_);
    }
    if (maximumReachedLevelTotal_ < maximumReachedLevel_) {
        maximumReachedLevelTotal_ = maximumReachedLevel_;
        Store("maximum_game_level_total", maximumReachedLevelTotal_);
    }
}

bool PlayerData::IsAtMaxWave() const {
    return currentLevelWave_ > 8 || IsAtBossLevel();
}

bool PlayerData::IsAtBossLevel() const {
    return currentGameLevel_ % 5 == 4;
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
    AddCurrency(PlayerItem::CURRENCY_SOULS, CalculateRewardForReincarnation());
    SetCurrency(PlayerItem::CURRENCY_COINS, 0.0);
    currentGameLevel_ = 0;
    maximumReachedLevel_ = 0;
    currentLevelWave_ = 0;
    Store("current_game_level", 0);
    Store("maximum_game_level", 0);
    IncreasePlayerStat("stat_total_reincarnations", 1.0);
    for (PlayerItem* item : GetPlayerItems()) {
        if (item->GetCurrency() == PlayerItem::CURRENCY_COINS) {
            item->Reset();
        }
    }
    // Without a game scene (the rules alone) there is no screen to restart.
    if (platform::Scene* scene = session_.GetScene()) {
        if (Logic* logic = scene->FindObjectOfType<Logic>(true)) {
            logic->OnReincarnation();
        }
        if (ItemShop* shop = scene->FindObjectOfType<ItemShop>(true)) {
            shop->InitWeaponShop();
        }
    }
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
        // The window is made before the rank rises, so it shows the rank the item had. A
        // window that cannot be made is logged: the ranks were paid for and are still given.
        try {
            platform::GameObject& window = WindowGui::Get()
                                               .Open<WindowGachaGainScript>(*weapons[k], counts[k])
                                               .GetGameObject();
            window.SetActive(false);
            if (!additionalText.empty()) {
                if (auto* gain = window.GetComponent<WindowGachaGainScript>()) {
                    gain->SetAdditionalText(additionalText);
                }
            }
        } catch (const std::exception& error) {
            platform::Log::Write(std::string("Gacha window error ") + error.what());
        }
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
    stat += value;
    StoreDouble(STAT_KEY + playerStat, stat);
}

void PlayerData::SetPlayerStat(const std::string& playerStat, double value) {
    playerStats_[playerStat] = value;
    StoreDouble(STAT_KEY + playerStat, value);
}

// Tutorials

bool PlayerData::CheckPlayerTutorial(int playerTutorialId) const {
    if (playerTutorialId < 0 || playerTutorialId >= TUTORIAL_SLOTS) {
        platform::Log::Write("CheckPlayerTutorial error no tutorial slot " +
                             std::to_string(playerTutorialId));
        return true;
    }
    return playerTutorials_[playerTutorialId] != 0;
}

void PlayerData::SetPlayerTutorialCompleted(int playerTutorialId) {
    if (playerTutorialId < 0 || playerTutorialId >= TUTORIAL_SLOTS) {
        platform::Log::Write("SetPlayerTutorialCompleted error no tutorial slot " +
                             std::to_string(playerTutorialId));
        return;
    }
    playerTutorials_[playerTutorialId] = 1;
    Store(TUTORIAL_KEY + std::to_string(playerTutorialId), 1);
}

// Daily reward, review, pause time

void PlayerData::SetDailyRewardAddedDay(int day) {
    dailyRewardAddedDay_ = day;
    Store("drewadday", day);
}

void PlayerData::SetDailyRewardStreak(int streak) {
    dailyRewardStreak_ = streak;
    Store("dailyrewstreak", streak);
}

void PlayerData::RateGame() {
    if (ratedGame_) {
        return;
    }
    ratedGame_ = true;
    Store("rated_game", 1);
    // The review runs over later frames on the game controller; the game counts as rated
    // whether or not it can start.
    try {
        platform::Scene* scene = session_.GetScene();
        Logic* host = scene == nullptr ? nullptr : scene->FindObjectOfType<Logic>();
        if (host == nullptr) {
            throw std::logic_error("no game controller to run the review on");
        }
        host->StartRoutine(WebApi::CallInAppReview());
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("In-app review error ") + error.what());
    }
}

void PlayerData::SetPauseTime(double v) {
    StoreDouble("pause_time", v);
}

double PlayerData::GetPauseTime() const {
    return LoadDouble("pause_time");
}

// Store and load

void PlayerData::Store(const std::string& key, int value) {
    session_.Store().SetInt(key, value);
}

void PlayerData::StoreDouble(const std::string& key, double value) {
    session_.Store().SetString(key, StoredNumber::Format(value));
}

void PlayerData::StorePlayerItem(const PlayerItem& item) {
    platform::KeyValueStore& store = session_.Store();
    const std::string key = item.GetKey();
    store.SetInt(key + "lvl", item.GetLevel());
    store.SetInt(key + "rank", item.GetRank());
    const std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        store.SetInt(key + "abi" + std::to_string(i), abilities[i].IsBought() ? 1 : 0);
    }
}

void PlayerData::StorePlayerAbility(const PlayerAbility& ability) {
    StoreDouble(ABILITY_TIME_KEY + std::to_string(ability.GetAbilityType()),
                ability.GetLastActiveTime());
}

double PlayerData::LoadDouble(const std::string& key) const {
    return StoredNumber::Parse(session_.Store().GetString(key, "0"));
}

int PlayerData::LoadInt(const std::string& key) const {
    return session_.Store().GetInt(key, 0);
}

void PlayerData::LoadCurrencies() {
    for (std::size_t id = 0; id < currencies_.size(); ++id) {
        currencies_[id] = LoadDouble(CURRENCY_KEY + std::to_string(id));
    }
}

void PlayerData::LoadPlayerItem(PlayerItem& item) const {
    const std::string key = item.GetKey();
    item.SetLevel(LoadInt(key + "lvl"));
    item.SetRank(LoadInt(key + "rank"));
    std::vector<ItemAbility>& abilities = item.GetItemAbilities();
    for (std::size_t i = 0; i < abilities.size(); ++i) {
        if (LoadInt(key + "abi" + std::to_string(i)) != 0) {
            abilities[i].SetBoughtWithoutSave();
        }
    }
}

void PlayerData::LoadPlayerAbility(PlayerAbility& ability) const {
    ability.SetLastActiveTime(
        LoadDouble(ABILITY_TIME_KEY + std::to_string(ability.GetAbilityType())));
}

// Catalogue and abilities

const std::vector<PlayerItem*>& PlayerData::GetPlayerItems() const {
    return catalogue_->GetPlayerItems();
}

const std::vector<PlayerItem*>& PlayerData::GetWeaponItems() {
    return catalogue_->GetWeaponItems();
}

const std::vector<PlayerItem*>& PlayerData::GetSupportItems() {
    return catalogue_->GetSupportItems();
}

std::vector<PlayerItem*> PlayerData::GetReincarnationItems() const {
    return catalogue_->GetReincarnationItems();
}

PlayerItem* PlayerData::FindItem(int id) const {
    return catalogue_->FindItem(id);
}

bool PlayerData::IsPlayerAbilityActive(int ability) {
    for (const PlayerAbility& playerAbility : playerAbilities_) {
        if (playerAbility.IsActive() && playerAbility.GetAbilityType() == ability) {
            return true;
        }
    }
    return false;
}

int PlayerData::CalculateAutoClickCount() {
    const int count =
        Tools::TruncateToInt(CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_CLICK));
    if (IsPlayerAbilityActive(PlayerAbility::ABILITY_AUTOCLICK)) {
        return count > INT_MAX - 10 ? INT_MAX : count + 10;
    }
    return count;
}

// Totals

double PlayerData::CalculateTotalItemTypeEffectValue(int type) const {
    const ReadOnlyScope reading(*this);
    double total = 0.0;
    for (const PlayerItem* item : ItemsUnder(itemsOfType_, type)) {
        total += item->CalculateEffectValue();
    }
    return total;
}

double PlayerData::CalculateTotalItemsAbilityEffectMultiplied(int abilityType) const {
    double product = 1.0;
    for (const PlayerItem* item : ItemsUnder(itemsWithAbilityType_, abilityType)) {
        product *= item->CalculateTotalItemAbilityEffectMultiplied(abilityType);
    }
    return product;
}

double PlayerData::CalculateTotalItemsAbilityEffectSum(int abilityType) const {
    double sum = 0.0;
    for (const PlayerItem* item : ItemsUnder(itemsWithAbilityType_, abilityType)) {
        sum += item->CalculateTotalItemAbilityEffectSum(abilityType);
    }
    return sum;
}

double PlayerData::CalculateTotalDamageMultiplier() {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_TOTAL_DAMAGE) + 1.0;
}

double PlayerData::CalculateTotalDamageToAllItemsByItemAbilityMultiplier() {
    return CalculateTotalItemsAbilityEffectMultiplied(
        ItemAbility::TYPE_ABILITY_BONUS_DAMAGE_TO_ALL_ITEMS);
}

double PlayerData::CalculateTotalDamageToAutoAttackItemsMultiplier() {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_TOTAL_AUTO_ATTACK_DAMAGE_MULTIPLIER) +
           1.0;
}

double PlayerData::CalculateTotalAutoAttack() const {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_AUTO_ATTACK);
}

// Attack and critical hits

double PlayerData::CalculateTotalClickBaseAttack() {
    --cache_timer_;
    if (cache_timer_ >= 1 && cached_total_click_base_attack_ != NOTHING_CACHED) {
        return cached_total_click_base_attack_;
    }
    const ReadOnlyScope reading(*this);
    const double clickDamage = CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ATTACK);
    const double shareOfAutoAttack =
        CalculateTotalItemsAbilityEffectSum(ItemAbility::TYPE_ABILITY_BONUS_CLICK_DAMAGE_BY_DPS);
    const double autoAttack = CalculateTotalAutoAttack();
    const double clickBonus =
        CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_TOTAL_CLICK_ATTACK_DAMAGE) + 1.0;
    cached_total_click_base_attack_ = (clickDamage + 1.0 + shareOfAutoAttack * autoAttack) *
                                      clickBonus * CalculateTotalDamageMultiplier();
    cache_timer_ = CACHE_COUNTDOWN;
    return cached_total_click_base_attack_;
}

double PlayerData::CalculateTotalClickAttack() {
    const double base = CalculateTotalClickBaseAttack();
    const float roll = Tools::GetRandom();
    if (CalculateCritChance() > roll) {
        return base * CalculateCritDamageMultiplier();
    }
    return base;
}

double PlayerData::CalculateCritChance() {
    double chance = critChance_;
    if (IsPlayerAbilityActive(PlayerAbility::ABILITY_CRIT_CHANCE)) {
        chance += CRIT_CHANCE_ABILITY_BONUS;
    }
    chance += CalculateTotalItemsAbilityEffectSum(ItemAbility::TYPE_ABILITY_BONUS_CRIT_CHANCE);
    return chance + CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_CRIT_CHANCE);
}

double PlayerData::CalculateCritDamageMultiplier() const {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_CRIT_DAMAGE_MULTIPLIER) +
           critDamageMultiplier_ +
           CalculateTotalItemsAbilityEffectSum(
               ItemAbility::TYPE_ABILITY_BONUS_CRIT_DAMAGE_MULTIPLIER);
}

// Coins and rewards

double PlayerData::CalculateAbilityCoinClickCoef() {
    return IsX2CoinsRewardedVideoActive() ? 0.1 : 0.05;
}

float PlayerData::CalculateCoinOnClickRewardCoef() {
    float coef = (IsX2CoinsRewardedVideoActive() ? 2.0f : 1.0f) * generateCoinOnClickRewardCoef_;
    if (IsAtBossLevel()) {
        coef /= 10.0f;
    }
    return coef;
}

double PlayerData::CalculateBonusCoinModifiers() const {
    return CalculateTotalItemsAbilityEffectMultiplied(
        ItemAbility::TYPE_ABILITY_BONUS_COINS_MODIFIER);
}

double PlayerData::AddCoins(double value, bool applyBonusCoinModifiers) {
    if (applyBonusCoinModifiers) {
        value = std::max(1.0, CalculateBonusCoinModifiers()) * value;
    }
    AddCurrency(PlayerItem::CURRENCY_COINS, value);
    return value;
}

double PlayerData::CalculateReward(double reward) {
    const double boost = IsPlayerAbilityActive(PlayerAbility::ABILITY_COIN_BOOST)
                             ? CalculateAbilityCoinBoostCoef()
                             : 1.0;
    const double worth = std::max(1.0, boost * reward);
    return IsX2CoinsRewardedVideoActive() ? worth * 2.0 : worth;
}

double PlayerData::GetEnemyRewardModifier() const {
    return CalculateTotalItemTypeEffectValue(PlayerItem::TYPE_ENEMY_REWARD) + 1.0;
}

// Coin-doubling video

void PlayerData::ActivateX2CoinsForRewardedVideo() {
    x2RewardedVideoCoinsActiveTime_ = Tools::GetTotalSeconds();
    StoreDouble("x2rewvideo", x2RewardedVideoCoinsActiveTime_);
}

float PlayerData::GetX2CoinsRewardedVideoTimeLeft() {
    const float elapsed = ToFloat(Tools::GetTotalSeconds() - x2RewardedVideoCoinsActiveTime_);
    return static_cast<float>(X2_COINS_VIDEO_SECONDS) - elapsed;
}

bool PlayerData::IsX2CoinsRewardedVideoActive() {
    return GetX2CoinsRewardedVideoTimeLeft() > 0.0f;
}

double PlayerData::GetTotalSeconds() {
    return Tools::GetTotalSeconds();
}

} // namespace tapquest
