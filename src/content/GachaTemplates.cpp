/*
 * Builds the window that shows what a gacha pull gave, the picture frame inside it and the star
 * used in its burst. WindowGachaGain lays out the ranks, the damage bonus, an optional extra line
 * and the close button, and calls GachaFrame for the picture. GachaFrame prepares a hidden picture
 * for each weapon and passes StarParticle on as a template. The builders leave the values blank:
 * WindowGachaGainScript and GachaFrameScript receive the labels, pictures and templates to fill
 * and show.
 */
#include "content/GachaTemplates.h"

#include "content/InterfaceBuilder.h"
#include "core/GameAtlas.h"
#include "core/TextLabelScript.h"
#include "meta/GachaFrameScript.h"
#include "meta/StarParticleScript.h"
#include "meta/WindowGachaGainScript.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Material.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/WindowPrefabs.h"
#include "ui/WindowScript.h"

#include <cstdio>
#include <string>

namespace tapquest {

namespace {

using B = InterfaceBuilder;
using platform::GameObject;
using platform::Vector2;

constexpr platform::Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};
constexpr platform::Color RAYS{1.0f, 0.86f, 0.45f, 0.85f};
constexpr platform::Color BONUS_GREEN{0.55f, 1.0f, 0.45f, 1.0f};
constexpr Vector2 FRAME_SIZE{900.0f, 1240.0f};
constexpr Vector2 PICTURE_FRAME_SIZE{560.0f, 560.0f};
constexpr Vector2 PICTURE_SIZE{400.0f, 400.0f};
// The stars' rectangle is shrunk to 4 % to 8 % of this when they start.
constexpr Vector2 STAR_SIZE{1200.0f, 1200.0f};
// One large picture per weapon item: the allies list holds a card, the picture and its small
// icon for each of the 25.
constexpr int WEAPON_PICTURES = 25;
// Weapon k starts at index 3k in the allies list, and its large picture is the second of the three
// entries.
constexpr int ALLIES_PER_ITEM = 3;

std::string PictureName(int index) {
    // The buffer has room for any int: 10 letters, at most 11 characters of number and the
    // terminator make 22. Two digits keep the names even, from "GachaImage00" to "GachaImage24".
    char name[24];
    std::snprintf(name, sizeof name, "GachaImage%02d", index);
    return name;
}

} // namespace

void GachaTemplates::Register(WindowPrefabs& prefabs) {
    // The registered type must be the script that the builder adds to the root.
    prefabs.Register<WindowGachaGainScript>(&GachaTemplates::WindowGachaGain);
}

GameObject& GachaTemplates::WindowGachaGain(platform::Scene& scene, GameObject* parent) {
    // This window is assembled by hand, without the shared window builder, so the stretched root,
    // the shade and the WindowScript all have to be added here.
    GameObject& root = scene.CreateInterfaceObject("WindowGachaGain", parent);
    root.GetRectTransform()->SetStretch();
    B::AddColor(root, SHADE, true);
    auto& window = root.AddComponent<WindowScript>();
    auto& gain = root.AddComponent<WindowGachaGainScript>();

    GameObject& frame = B::Element(root, "Frame", B::CENTER, FRAME_SIZE);
    B::AddImage(frame, "WindowFrame");
    GameObject& ribbon = B::Element(frame, "TitlePlate", B::TOP, {760.0f, 150.0f}, {0.0f, 10.0f});
    B::AddImage(ribbon, "Ribbon");
    GameObject& title = B::Element(ribbon, "Title", B::CENTER, {520.0f, 90.0f}, {0.0f, 6.0f});
    B::AddLabel(title, 58.0f, B::CREAM, true);
    title.AddComponent<TextLabelScript>("Reward");

    // The picture frame becomes a child of the window's frame and moves with it.
    gain.gachaFrame_ = GachaFrame(scene, &frame);

    GameObject& ranks =
        B::Element(frame, "PanelRank", B::CENTER, {620.0f, 130.0f}, {0.0f, -120.0f});
    B::AddImage(ranks, "PanelInset");
    GameObject& caption =
        B::Element(ranks, "LabelRank", B::CENTER, {220.0f, 80.0f}, {-180.0f, 0.0f});
    B::AddLabel(caption, 44.0f);
    caption.AddComponent<TextLabelScript>("Rank");
    // The old rank is centred at 20 and the new one at 230, which puts the arrow at 125, exactly
    // halfway.
    gain.textRankFrom_ = B::Label(ranks, "TextRankFrom", B::CENTER, {120.0f, 90.0f}, {20.0f, 0.0f},
                                  60.0f, B::CREAM, true);
    GameObject& arrow = B::Element(ranks, "Arrow", B::CENTER, {70.0f, 70.0f}, {125.0f, 0.0f});
    B::AddImage(arrow, "ArrowForward");
    gain.textRankTo_ = B::Label(ranks, "TextRankTo", B::CENTER, {120.0f, 90.0f}, {230.0f, 0.0f},
                                64.0f, B::GOLD, true);

    GameObject& bonus =
        B::Element(frame, "PanelBonusDamage", B::CENTER, {620.0f, 110.0f}, {0.0f, -245.0f});
    GameObject& damage =
        B::Element(bonus, "LabelDamage", B::CENTER, {300.0f, 80.0f}, {-150.0f, 0.0f});
    B::AddLabel(damage, 44.0f);
    damage.AddComponent<TextLabelScript>("Damage");
    gain.textBonusDamage_ = B::Label(bonus, "TextBonusDamage", B::CENTER, {260.0f, 100.0f},
                                     {150.0f, 0.0f}, 70.0f, BONUS_GREEN, true);

    GameObject& extra =
        B::Element(frame, "AdditionalTextFrame", B::CENTER, {720.0f, 100.0f}, {0.0f, -360.0f});
    B::AddImage(extra, "PanelInset");
    B::Label(extra, "AdditionalText", B::CENTER, {660.0f, 80.0f}, {}, 38.0f, B::GOLD, true);
    // The extra line starts hidden together with its inset. The script gets the outer object, so
    // switching that one object shows or hides both.
    extra.SetActive(false);
    gain.additionalTextFrame_ = extra;

    GameObject& close = B::LabelledButton(frame, "ButtonClose", "ButtonGreen", B::BOTTOM,
                                          {400.0f, 130.0f}, {0.0f, 130.0f}, "Great");
    // The listener holds a Ref and checks it, so a click that comes after the window's script is
    // gone does nothing.
    close.GetComponent<platform::Button>()->AddListener(
        [script = platform::Ref<WindowScript>(window)] {
            if (script) {
                script->Disappear();
            }
        });
    return root;
}

GameObject& GachaTemplates::GachaFrame(platform::Scene& scene, GameObject* parent) {
    GameObject& frame = scene.CreateInterfaceObject("GachaFrame", parent);
    // The frame is centred 250 units above the middle of its parent, which leaves the lower part
    // for the rank and damage rows.
    frame.GetRectTransform()->SetFixed(B::CENTER, PICTURE_FRAME_SIZE, {0.0f, 250.0f});
    auto& script = frame.AddComponent<GachaFrameScript>();

    GameObject& background = B::Stretched(frame, "GachaBackground");
    B::AddImage(background, "LightRays").color = RAYS;
    // The glow is a child of the rays, so turning off gachaBackground_ turns off both.
    GameObject& glow = B::Stretched(background, "Glow");
    B::AddImage(glow, "Spotlight");
    script.gachaBackground_ = background;

    // A reference is enough here, as the list is just read while the pictures are made.
    const std::vector<platform::Sprite>& allies = GameAtlas::Get().Array("IconAllies");
    for (int k = 0; k < WEAPON_PICTURES; ++k) {
        GameObject& picture = B::Element(frame, PictureName(k), B::CENTER, PICTURE_SIZE);
        // The indexes run from 1 for weapon 0 to 73 for weapon 24, so the list needs at least 74
        // entries. With fewer, at() throws std::out_of_range and the window is not built.
        B::AddImage(picture, allies.at(static_cast<std::size_t>(ALLIES_PER_ITEM * k + 1)).name);
        // All the pictures share one position, so each must start hidden or they would lie on top
        // of one another.
        picture.SetActive(false);
        // The order of the list is the order of the weapons: entry k shows weapon k.
        script.gachaImages_.emplace_back(picture);
    }
    // One material serves the whole frame; the pictures do not get their own.
    script.gachaMaterial_ = std::make_shared<platform::Material>("shimmer");
    // The script gets the builder itself, not a finished star, so this window starts with no stars
    // in it.
    script.starParticle_ = &GachaTemplates::StarParticle;
    return frame;
}

GameObject& GachaTemplates::StarParticle(platform::Scene& scene, GameObject* parent) {
    GameObject& star = scene.CreateInterfaceObject("StarParticle", parent);
    // At 4 % to 8 % of this size a star ends up 48 to 96 units wide.
    star.GetRectTransform()->SetFixed(B::CENTER, STAR_SIZE);
    platform::Image& image = B::AddImage(star, "StarFull");
    // Until its script shrinks it, the star is 1200 units wide; transparent, it cannot flash
    // across the whole window.
    image.color = platform::Color::Clear();
    star.AddComponent<StarParticleScript>().image_ = image;
    return star;
}

} // namespace tapquest
