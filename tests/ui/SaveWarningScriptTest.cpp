/*
 * Checks the banner that tells the player why the game cannot save, by setting a fault on the
 * key-value store and reading the banner after a frame. The frame matters, since the banner is
 * expected to follow the store's fault only once one has run. The fixture also lays a counting
 * button under the banner, to show that taps pass through it.
 */
#include "ui/SaveWarningScript.h"

#include "content/InterfaceBuilder.h"
#include "core/Vocab.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

using SaveFault = platform::KeyValueStore::SaveFault;

struct SaveWarningScriptTest : UiFixture {
    SaveWarningScript* warning = nullptr;
    int belowClicks = 0;

    SaveWarningScriptTest() {
        Load([this](platform::Scene&) {
            // A button where the banner shows, drawn before it and so under it.
            platform::GameObject& below = InterfaceBuilder::Element(
                *gameCanvas, "Below", InterfaceBuilder::TOP, {200.0f, 40.0f}, {0.0f, -356.0f});
            InterfaceBuilder::AddButton(below, "ButtonRound").AddListener([this] {
                ++belowClicks;
            });
            warning = &HudTemplates::BuildSaveWarning(*gameCanvas);
        });
    }
    bool Shown() const { return warning->banner_->ActiveSelf(); }
    std::string Said() const { return warning->label_->GetText(); }
};

TEST_F(SaveWarningScriptTest, SaysWhyTheGameCannotSaveInThePlayersLanguageWhileItLasts) {
    struct Case {
        SaveFault fault;
        const char* english;
        const char* russian;
    };
    const Case cases[] = {
        {SaveFault::DiskFull, "Cannot save: the disk is full",
         "Не удаётся сохранить: диск заполнен"},
        {SaveFault::ReadOnly, "Cannot save: the save is read-only",
         "Не удаётся сохранить: файл только для чтения"},
        {SaveFault::Other, "Cannot save: the save cannot be written",
         "Не удаётся сохранить: ошибка записи"},
    };
    EXPECT_FALSE(Shown());
    for (const Case& test : cases) {
        for (const auto& [lang, text] :
             {std::pair{Vocab::ENGLISH, test.english}, std::pair{Vocab::RUSSIAN, test.russian}}) {
            SCOPED_TRACE(text);
            // Within one fault the second pass changes nothing but the language, while the banner
            // is already up, so its label has to follow the language as well as the fault.
            Vocab::SetLang(lang);
            Vocab::Load();
            store.SetFault(test.fault);
            Frame();
            EXPECT_TRUE(Shown());
            EXPECT_EQ(Said(), text);
        }
        // A commit that works again takes the banner away.
        store.SetFault(SaveFault::None);
        Frame();
        EXPECT_FALSE(Shown());
    }
}

TEST_F(SaveWarningScriptTest, ATapOnTheBannerReachesWhatLiesBelow) {
    store.SetFault(SaveFault::DiskFull);
    Frame();
    // Without this check the tap would also reach the button if the banner had not come up at all.
    ASSERT_TRUE(Shown());
    TapObject("Below");
    EXPECT_EQ(belowClicks, 1);
}

} // namespace
} // namespace tapquest
