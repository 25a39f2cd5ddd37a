/*
 * Checks when a label component writes its text: not when it is added, but in the engine's first
 * step after that, and once only. The text comes from the string table of the current session, so
 * each test creates the fixture before it loads a table. The scenes are registered with an empty
 * builder, and the tests add the label themselves.
 */
#include "core/TextLabelScript.h"

#include "core/GameFixture.h"
#include "core/Vocab.h"
#include "platform/Engine.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

TEST(TextLabelScriptTest, ShowsTheLocalizedTextAndItsPlainSuffixOnceItStarts) {
    GameFixture game;
    Vocab::SetLang(Vocab::ENGLISH);
    Vocab::LoadCsv("key,note,ru,en\nLevel,,Уровень,Level\n");
    platform::Engine engine;
    engine.RegisterScene("Test", [](platform::Scene&) {});
    platform::Scene& scene = engine.LoadScene("Test");
    platform::GameObject& label = scene.CreateInterfaceObject("Label");
    platform::Text& text = label.AddComponent<platform::Text>();
    label.AddComponent<TextLabelScript>("Level", ":");
    EXPECT_EQ(text.GetText(), "");
    engine.Step(1.0 / 60);
    EXPECT_EQ(text.GetText(), "Level:");
    // The label is written once: a later reload does not reach it.
    Vocab::LoadCsv("key,note,ru,en\nLevel,,Уровень,Stage\n");
    engine.Step(1.0 / 60);
    EXPECT_EQ(text.GetText(), "Level:");
}

TEST(TextLabelScriptTest, AMissingKeyShowsTheMissingTextMarker) {
    GameFixture game;
    Vocab::LoadCsv("key,note,ru,en\n");
    platform::Engine engine;
    engine.RegisterScene("Test", [](platform::Scene&) {});
    platform::GameObject& label = engine.LoadScene("Test").CreateInterfaceObject("Label");
    platform::Text& text = label.AddComponent<platform::Text>();
    // No suffix is passed here, so the marker stands alone.
    label.AddComponent<TextLabelScript>("Nowhere");
    engine.Step(1.0 / 60);
    EXPECT_EQ(text.GetText(), "null_text");
}

} // namespace
} // namespace tapquest
