/*
 * Checks what a batch of gacha pulls does to the player's item ranks and to the windows that
 * announce them. Each test that looks at gains copies the ranks by item id, calls AddGachaCount,
 * runs a frame so that the windows exist, and compares the new ranks with the copy. The tests do
 * not choose which items are hit, so they check sums and per-item differences and hold the window
 * fields and texts against those. The windows stay hidden until the window manager is stepped as
 * well, which one test does to follow the queue.
 */
#include "meta/GachaFixture.h"
#include "meta/WindowGachaGainScript.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "support/LogCapture.h"
#include "ui/WindowGui.h"
#include "ui/WindowScript.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// The result windows are made at the frame's late step, so each award is followed by a frame.
struct PlayerDataGachaTest : GachaFixture {
    // The ranks of every catalogue item by id.
    std::map<int, int> Ranks() {
        // Filled by value, so a map taken before a pull keeps the old ranks while the items
        // themselves change.
        std::map<int, int> ranks;
        for (const PlayerItem* item : PlayerData::Get().GetPlayerItems()) {
            ranks[item->GetId()] = item->GetRank();
        }
        return ranks;
    }
    // The gacha result windows on the window canvas, bottom to top.
    std::vector<WindowGachaGainScript*> Results() {
        // Inactive windows are collected too: the single-pull test finds its window here and then
        // expects it to be hidden.
        std::vector<WindowGachaGainScript*> results;
        for (platform::GameObject* window : Canvas().Children()) {
            if (auto* gain = window->GetComponent<WindowGachaGainScript>()) {
                results.push_back(gain);
            }
        }
        return results;
    }
    // The window manager's frame step, as the game controller runs it, and the frame.
    void ManagerFrame() {
        WindowGui::Get().Update();
        Frame();
    }
    std::size_t WeaponIndex(const PlayerItem* item) {
        // An item that is not in the weapon list gives the list's size, because find then returns
        // end(); it would sort after each real weapon.
        const auto& weapons = PlayerData::Get().GetWeaponItems();
        return static_cast<std::size_t>(std::find(weapons.begin(), weapons.end(), item) -
                                        weapons.begin());
    }
};

TEST_F(PlayerDataGachaTest, OnePullRaisesOneCoinItemByOneRankWithOneHiddenWindow) {
    // Two items start with ranks of their own, 3 and 1, so the test has to work on gains and not
    // on absolute ranks.
    Weapon(0).IncreaseRank(3);
    Weapon(7).IncreaseRank(1);
    const std::map<int, int> before = Ranks();
    PlayerData::Get().AddGachaCount(1);
    Frame();
    const std::map<int, int> after = Ranks();

    int raised = 0;
    for (const auto& [id, rank] : after) {
        // at() throws for an id that was not there before the pull, so a changed catalogue fails
        // the test instead of counting as a gain.
        const int gain = rank - before.at(id);
        ASSERT_TRUE(gain == 0 || gain == 1) << id;
        if (gain == 1) {
            ++raised;
            EXPECT_EQ(PlayerData::Get().FindItem(id)->GetCurrency(), PlayerItem::CURRENCY_COINS);
            // The new rank must already be in the store here, although the test itself asks for no
            // save.
            EXPECT_EQ(store.GetInt(PlayerData::Get().FindItem(id)->GetKey() + "rank"), rank);
        }
    }
    EXPECT_EQ(raised, 1);

    const std::vector<WindowGachaGainScript*> results = Results();
    // Stops on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(results.size(), 1u);
    const WindowGachaGainScript& result = *results.front();
    // Only Frame has run, not the window manager's step, so the window exists but is not shown
    // yet.
    EXPECT_FALSE(result.GetGameObject().ActiveSelf());
    EXPECT_EQ(result.plusRank_, 1);
    // The window shows the rank the item had before the pull.
    EXPECT_EQ(result.textRankFrom_->GetText(), std::to_string(result.playerItem_->GetRank() - 1));
    EXPECT_EQ(result.textRankTo_->GetText(), std::to_string(result.playerItem_->GetRank()));
    // The award came without an extra line, so the frame for that line stays inactive.
    EXPECT_FALSE(result.additionalTextFrame_->ActiveSelf());
}

TEST_F(PlayerDataGachaTest, NoPullsAwardNothingAndOpenNoWindow) {
    const std::map<int, int> before = Ranks();
    PlayerData::Get().AddGachaCount(0);
    PlayerData::Get().AddGachaCount(-3);
    Frame();
    // Comparing the whole maps also catches a rank that the negative count might have lowered.
    EXPECT_EQ(Ranks(), before);
    EXPECT_TRUE(Results().empty());
}

TEST_F(PlayerDataGachaTest, PullsOnOneItemAddUpInOneWindowInCatalogueOrder) {
    // Sixty pulls over 25 items: some item is hit more than once.
    constexpr int PULLS = 60;
    const std::map<int, int> before = Ranks();
    PlayerData::Get().AddGachaCount(PULLS);
    Frame();
    const std::map<int, int> after = Ranks();

    const std::vector<WindowGachaGainScript*> results = Results();
    int total = 0;
    int windowedItems = 0;
    bool someItemGainedMore = false;
    for (const auto& [id, rank] : after) {
        const int gain = rank - before.at(id);
        total += gain;
        windowedItems += gain > 0 ? 1 : 0;
        someItemGainedMore = someItemGainedMore || gain > 1;
    }
    EXPECT_EQ(total, PULLS);
    // Holds for any outcome of the pulls: with 25 items gaining at most 1 each the total would be
    // 25, not 60.
    EXPECT_TRUE(someItemGainedMore);
    // One window per item that gained, however many of the pulls hit it.
    ASSERT_EQ(static_cast<int>(results.size()), windowedItems);
    for (std::size_t i = 0; i < results.size(); ++i) {
        const WindowGachaGainScript& result = *results[i];
        const int id = result.playerItem_->GetId();
        EXPECT_EQ(result.plusRank_, after.at(id) - before.at(id)) << id;
        EXPECT_EQ(result.textRankFrom_->GetText(), std::to_string(before.at(id))) << id;
        EXPECT_EQ(result.textRankTo_->GetText(), std::to_string(after.at(id))) << id;
        // Each rank gained counts as 20 percent, so an item hit 3 times must read "+60%".
        EXPECT_EQ(result.textBonusDamage_->GetText(),
                  "+" + std::to_string(20 * result.plusRank_) + "%")
            << id;
        if (i > 0) {
            // Strictly less, so two windows for the same item would fail as well as a wrong order.
            EXPECT_LT(WeaponIndex(results[i - 1]->playerItem_), WeaponIndex(result.playerItem_));
        }
    }
}

TEST_F(PlayerDataGachaTest, TheResultsShowOneAtATimeNewestFirstEachWithItsSound) {
    PlayerData::Get().AddGachaCount(40);
    Frame();
    std::vector<WindowGachaGainScript*> queued = Results();
    // The number of different items hit depends on the pulls, and the order of the queue only
    // means something with several windows in it.
    ASSERT_GE(queued.size(), 3u);
    ManagerFrame();
    EXPECT_FALSE(WindowGui::Get().IsEmpty());

    std::size_t shownCount = 0;
    while (!queued.empty()) {
        std::vector<WindowGachaGainScript*> shown;
        for (WindowGachaGainScript* result : queued) {
            if (result->GetGameObject().ActiveSelf()) {
                shown.push_back(result);
            }
        }
        ASSERT_EQ(shown.size(), 1u);
        // Results() lists the windows bottom to top, so back() is the topmost one, and each pop
        // below makes the window under it the next one expected.
        EXPECT_EQ(shown.front(), queued.back());
        ++shownCount;
        // One sound per window shown so far: at the second window the count must be 2, so neither
        // a silent window nor a repeated sound passes.
        EXPECT_EQ(ResultSounds(), shownCount);
        shown.front()->GetGameObject().GetComponent<WindowScript>()->Disappear();
        // The closed window leaves the list before the frames run, so the next pass does not read
        // it through a pointer that may no longer be valid.
        queued.pop_back();
        ManagerFrame();
        ManagerFrame();
    }
    EXPECT_TRUE(WindowGui::Get().IsEmpty());
}

TEST_F(PlayerDataGachaTest, AnAwardsExtraLineIsShownInEveryWindowOfIt) {
    PlayerData::Get().AddGachaCount(5, "Bonus for clearing level 20 for the first time!");
    Frame();
    ASSERT_FALSE(Results().empty());
    // Five pulls may hit fewer than five items, so the loop takes however many windows there are.
    for (const WindowGachaGainScript* result : Results()) {
        ASSERT_TRUE(result->additionalTextFrame_->ActiveSelf());
        EXPECT_EQ(
            result->additionalTextFrame_->GetComponentInChildren<platform::Text>(true)->GetText(),
            "Bonus for clearing level 20 for the first time!");
    }
}

TEST_F(PlayerDataGachaTest, WithoutAResultWindowThePullsAreStillAwarded) {
    testsupport::LogCapture log;
    // With null registered there is no prefab to build the result window from, so the award has to
    // log the error and still raise the ranks.
    Scene().FindObjectOfType<WindowPrefabs>()->Register<WindowGachaGainScript>(nullptr);
    const std::map<int, int> before = Ranks();
    PlayerData::Get().AddGachaCount(4);
    Frame();
    int total = 0;
    for (const auto& [id, rank] : Ranks()) {
        total += rank - before.at(id);
    }
    EXPECT_EQ(total, 4);
    EXPECT_TRUE(Results().empty());
    EXPECT_TRUE(log.Contains("Gacha window error"));
}

} // namespace
} // namespace tapquest
