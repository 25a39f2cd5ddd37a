#pragma once

#include "battle/EnemyScript.h"
#include "content/GameScene.h"
#include "core/Vocab.h"
#include "game/Logic.h"
#include "game/SceneFixture.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "player/PlayerData.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {

// The real game scene "SceneGame" on a headless engine, in English.
struct GameSceneFixture : SceneFixture {
    // The store name of the day the daily reward was last given.
    static constexpr const char* DAILY_DAY_KEY = "drewadday";

    // Today's daily reward counts as given, so its window does not cover the game; the
    // daily-reward tests take that back with ForgetDailyReward.
    GameSceneFixture() {
        Vocab::SetLang(Vocab::ENGLISH);
        store.SetInt(DAILY_DAY_KEY, Tools::GetDayN());
    }
    void ForgetDailyReward() { store.SetInt(DAILY_DAY_KEY, 0); }

    // Loads the game scene and runs its first frame, in which the controller starts.
    void LoadGame() {
        GameScene::Register(engine);
        engine.LoadScene(GameScene::GAME_SCENE);
        Frame();
    }

    // Ends this run and starts the game again on the same store, as a relaunch does.
    void Relaunch() {
        engine.RegisterScene("Empty", [](platform::Scene&) {});
        engine.LoadScene("Empty");
        session.reset();
        session.emplace(store, engine.Wall(), engine.Clock(), 11);
        Vocab::SetLang(Vocab::ENGLISH);
        LoadGame();
    }

    // Marks every tutorial shown, for a test about something else: a fresh game otherwise puts
    // the attack tutorial over the enemy half a second in, and later tutorials over the shop.
    void SkipTutorials() {
        for (int slot = 0; slot < PlayerData::TUTORIAL_SLOTS; ++slot) {
            Player().SetPlayerTutorialCompleted(slot);
        }
    }

    Logic& GetLogic() { return *Scene().FindObjectOfType<Logic>(); }
    EnemyScript& Enemy() {
        EnemyScript* enemy = GetLogic().GetCurrentEnemy();
        if (enemy == nullptr) {
            throw std::logic_error("no live enemy");
        }
        return *enemy;
    }
    PlayerData& Player() { return PlayerData::Get(); }

    // Defeats the live enemy and plays on until the controller has put up the next one.
    void Kill() {
        Enemy().Damage(Enemy().GetHealth(), false);
        Play(EnemyScript::DISAPPEAR_SECONDS + 0.1);
    }

    platform::GameObject& Object(const std::string& name) {
        platform::GameObject* found = Scene().Find(name, true);
        if (found == nullptr) {
            throw std::logic_error("no object " + name);
        }
        return *found;
    }
    std::string LabelText(const std::string& name) {
        return Object(name).GetComponentInChildren<platform::Text>(true)->GetText();
    }
    // The text of the label `label` inside the window `window`.
    std::string WindowLabel(const std::string& window, const std::string& label) {
        return Object(window).FindChild(label)->GetComponent<platform::Text>()->GetText();
    }
    // Taps the middle of an interface element as the window shows it.
    void TapObject(const std::string& name) {
        Tap(Object(name).GetRectTransform()->ScreenRect().Center());
    }
    // The names of the windows on the window canvas, bottom to top.
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (const platform::GameObject* window : Object("WindowGuiCanvas").Children()) {
            if (!window->IsDestroying()) {
                names.push_back(window->Name());
            }
        }
        return names;
    }
};

} // namespace tapquest
