#pragma once

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PointerHandler.h"
#include "platform/Scene.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// Writes every pointer event it takes into a shared journal as "<tag>.<Event>".
class PointerProbe : public platform::Component, public platform::PointerHandler {
public:
    PointerProbe(std::vector<std::string>& journal, std::string tag, unsigned accepted)
        : journal_(journal), tag_(std::move(tag)), accepted_(accepted) {}

    unsigned AcceptedPointerEvents() const override { return accepted_; }
    void OnPointerDown(const platform::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const platform::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const platform::PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(const platform::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const platform::PointerEventData&) override { Note("Exit"); }
    void OnBeginDrag(const platform::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(const platform::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(const platform::PointerEventData&) override { Note("EndDrag"); }
    void OnScroll(const platform::PointerEventData&) override { Note("Scroll"); }

private:
    void Note(const char* event) { journal_.push_back(tag_ + "." + event); }

    std::vector<std::string>& journal_;
    std::string tag_;
    unsigned accepted_;
};

// An engine with an empty scene in a 540×960 window (the reference layout at half scale),
// and helpers to build interface trees and to drive the pointer a frame at a time.
struct InterfaceFixture : ::testing::Test {
    static constexpr unsigned PRESS_EVENTS =
        platform::PointerHandler::DOWN | platform::PointerHandler::UP |
        platform::PointerHandler::CLICK | platform::PointerHandler::ENTER |
        platform::PointerHandler::EXIT;

    std::vector<std::string> journal; // outlives the scene
    platform::Engine engine;
    platform::Scene& scene = [this]() -> platform::Scene& {
        engine.RegisterScene("Test", [](platform::Scene&) {});
        return engine.LoadScene("Test");
    }();

    platform::GameObject& MakeCanvas(const std::string& name, int sortOrder = 0) {
        platform::GameObject& root = scene.CreateInterfaceObject(name);
        root.AddComponent<platform::Canvas>().sortOrder = sortOrder;
        return root;
    }

    // A fixed-size element anchored at the centre of its parent, `position` from it in
    // reference units.
    platform::GameObject& MakeElement(const std::string& name, platform::GameObject& parent,
                                      platform::Vector2 size, platform::Vector2 position = {}) {
        platform::GameObject& element = scene.CreateInterfaceObject(name, &parent);
        element.GetRectTransform()->SetFixed({0.5f, 0.5f}, size, position);
        return element;
    }

    PointerProbe& Probe(platform::GameObject& object, unsigned accepted = PRESS_EVENTS) {
        return object.AddComponent<PointerProbe>(journal, object.Name(), accepted);
    }

    // One frame: its input begins, `feed` adds this frame's pointer input, the engine steps.
    void Frame(const std::function<void(platform::Input&)>& feed = {}) {
        engine.GetInput().BeginFrame();
        if (feed) {
            feed(engine.GetInput());
        }
        engine.Step(1.0 / 60.0);
    }
    void MoveTo(platform::Vector2 pixel) {
        Frame([pixel](platform::Input& input) { input.MovePointer(pixel); });
    }
    void PressAt(platform::Vector2 pixel) {
        Frame([pixel](platform::Input& input) {
            input.MovePointer(pixel);
            input.PressButton(platform::Input::PRIMARY);
        });
    }
    void ReleaseAt(platform::Vector2 pixel) {
        Frame([pixel](platform::Input& input) {
            input.MovePointer(pixel);
            input.ReleaseButton(platform::Input::PRIMARY);
        });
    }
    void Tap(platform::Vector2 pixel) {
        PressAt(pixel);
        ReleaseAt(pixel);
    }

    // The journal so far, emptied.
    std::vector<std::string> Events() { return std::exchange(journal, {}); }
};

} // namespace testsupport
