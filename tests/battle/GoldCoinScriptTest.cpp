/*
 * Plays through the life of a dropped gold coin in a loaded battle: it fades in while jumping to
 * its landing spot, then pays when the pointer passes over it, when Collect() is called or when
 * its waiting time runs out. Drop() makes the coin, Play() and MoveTo() let the scene run, and the
 * tests then read the player's coins, the reward label and the recorded sounds. Several tests
 * first play JUMP_SECONDS plus 0.05 s, so that the coin has landed and is opaque.
 */
#include "battle/GoldCoinScript.h"

#include "battle/BattleSceneFixture.h"
#include "economy/PlayerAbility.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "player/PlayerData.h"

#include <cmath>
#include <vector>

namespace tapquest {
namespace {

struct GoldCoinScriptTest : BattleSceneFixture {
    GoldCoinScriptTest() { LoadBattle(); }

    // A coin worth `reward` dropped at the middle of the screen; it starts on the next frame.
    GoldCoinScript& Drop(double reward) {
        platform::GameObject& coin =
            Scene().Instantiate(&BattleTemplates::GoldCoin, Scene().Find("GuiCanvas"));
        // Position and reward are both in place before a frame runs, so the script already finds
        // them when it starts.
        coin.GetTransform().SetPosition({270.0f, 300.0f});
        auto& script = *coin.GetComponent<GoldCoinScript>();
        script.SetReward(reward);
        return script;
    }

    static platform::Vector2 CentreOf(const GoldCoinScript& coin) {
        return coin.GetGameObject().GetRectTransform()->ScreenRect().Center();
    }
    static float Alpha(const GoldCoinScript& coin) {
        return coin.GetGameObject().GetComponent<platform::Image>()->color.a;
    }
};

TEST_F(GoldCoinScriptTest, CoinsLandInABandJustBelowTheMiddleOfTheScreen) {
    const float width = static_cast<float>(engine.GetScreen().Width());
    const float height = static_cast<float>(engine.GetScreen().Height());
    std::vector<GoldCoinScript*> coins;
    for (int i = 0; i < 20; ++i) {
        coins.push_back(&Drop(1.0));
    }
    Play(GoldCoinScript::JUMP_SECONDS + 0.05);
    for (const GoldCoinScript* coin : coins) {
        const platform::Vector2 at = coin->GetTransform().Position();
        // The sideways limit is a share of the height, not of the width: on a 540 by 960 screen a
        // coin may land up to 96 pixels left or right of x = 270.
        EXPECT_LE(std::fabs(at.x - width / 2), 0.1f * height);
        // 40 % to 45 % of the height above the bottom edge.
        const float aboveBottom = height - at.y;
        // Screen y grows downwards, hence the subtraction above. At a height of 960 the band runs
        // from 384 to 432 pixels above the bottom, with one pixel of slack at its lower end.
        EXPECT_GT(aboveBottom, 0.40f * height - 1.0f);
        EXPECT_LE(aboveBottom, 0.45f * height);
        EXPECT_EQ(Alpha(*coin), 1.0f);
    }
}

TEST_F(GoldCoinScriptTest, PassingThePointerOverACoinPaysItOnceAndShowsTheAmount) {
    GoldCoinScript& coin = Drop(4.0);
    Play(GoldCoinScript::JUMP_SECONDS + 0.05);
    // The coin's object is destroyed during the test, so this reference is what gets asked at the
    // end; using `coin` itself would then be invalid.
    platform::Ref<platform::GameObject> object(coin.GetGameObject());
    MoveTo(CentreOf(coin));
    EXPECT_TRUE(coin.IsCollected());
    EXPECT_EQ(PlayerData::Get().GetCoins(), 4.0);
    EXPECT_EQ(audio->OneShots("gold").size(), 1u);
    const platform::GameObject* label = Scene().Find("CoinRewardLabel");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<platform::Text>()->GetText(), "4");

    // The collected coin is still in the scene here, and a second pass over it must not pay again.
    MoveTo(CentreOf(coin));
    EXPECT_EQ(PlayerData::Get().GetCoins(), 4.0);
    Play(1.0);
    EXPECT_FALSE(object);
    EXPECT_EQ(Scene().Find("CoinRewardLabel"), nullptr);
}

TEST_F(GoldCoinScriptTest, ACoinUnderAWaitingPointerPaysOnTheFirstFrameItIsOpaque) {
    GoldCoinScript& coin = Drop(1.0);
    int frames = 0;
    // The cap of 60 frames ends the loop if the coin never pays, and the check after it then
    // fails.
    while (!coin.IsCollected() && frames < 60) {
        // The alpha is read before the frame runs, because the coin decides on the opacity it had
        // when that frame began.
        const float alphaBefore = Alpha(coin);
        MoveTo(CentreOf(coin));
        ++frames;
        EXPECT_EQ(coin.IsCollected(), alphaBefore == 1.0f) << "frame " << frames;
    }
    EXPECT_TRUE(coin.IsCollected());
    // Not before its 0.3 s fade-in has run.
    EXPECT_GT(frames, static_cast<int>(GoldCoinScript::FADE_IN_SECONDS / FRAME));
}

TEST_F(GoldCoinScriptTest, AnUntouchedCoinPaysItselfAfterThreeMinutesOfPlayWithoutWindows) {
    GoldCoinScript& coin = Drop(3.0);
    platform::GameObject& window = OpenWindow();
    // An open window holds the countdown: after a minute the coin still has its full ALIVE_FRAMES
    // left. With the window gone, 179.9 s is just too short and 180.1 s is enough.
    Play(60.0);
    EXPECT_EQ(coin.GetAliveTime(), GoldCoinScript::ALIVE_FRAMES);
    Scene().Destroy(window);
    Play(179.9);
    EXPECT_FALSE(coin.IsCollected());
    Play(0.2);
    EXPECT_TRUE(coin.IsCollected());
    EXPECT_EQ(PlayerData::Get().GetCoins(), 3.0);
}

TEST_F(GoldCoinScriptTest, AWindowKeepsTheCoinFromBeingCollected) {
    GoldCoinScript& coin = Drop(1.0);
    Play(GoldCoinScript::JUMP_SECONDS + 0.05);
    OpenWindow();
    MoveTo(CentreOf(coin));
    EXPECT_FALSE(coin.IsCollected());
    EXPECT_EQ(PlayerData::Get().GetCoins(), 0.0);
}

TEST_F(GoldCoinScriptTest, CoinsCollectedInOneFramePlayOneGoldSound) {
    Play(0.2);
    std::vector<GoldCoinScript*> coins;
    for (int i = 0; i < 5; ++i) {
        coins.push_back(&Drop(1.0));
    }
    Play(GoldCoinScript::JUMP_SECONDS + 0.05);
    // Calling Collect() directly keeps all five in one frame. The payments add up to 5 while the
    // sound is played once.
    for (GoldCoinScript* coin : coins) {
        coin->Collect();
    }
    EXPECT_EQ(PlayerData::Get().GetCoins(), 5.0);
    EXPECT_EQ(audio->OneShots("gold").size(), 1u);
}

TEST_F(GoldCoinScriptTest, TheCoinBoostAndTheVideoRewardEachDoubleTheCoin) {
    PlayerData& player = PlayerData::Get();
    // The list counts from zero and the ability ids from one, so the id less one is the position.
    PlayerAbility& boost = player.GetPlayerAbilities().at(PlayerAbility::ABILITY_COIN_BOOST - 1);
    boost.SetUnlocked();
    boost.Activate();
    player.ActivateX2CoinsForRewardedVideo();
    GoldCoinScript& coin = Drop(4.0);
    Play(GoldCoinScript::JUMP_SECONDS + 0.05);
    coin.Collect();
    // The two bonuses multiply: 4 × 2 × 2 = 16, and the label shows the raised amount rather than
    // the coin's own 4.
    EXPECT_EQ(player.GetCoins(), 16.0);
    EXPECT_EQ(Scene().Find("CoinRewardLabel")->GetComponent<platform::Text>()->GetText(), "16");
}

} // namespace
} // namespace tapquest
