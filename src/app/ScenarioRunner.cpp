/*
 * Plays a parsed scenario script on a host, one command after another, and writes state dumps to
 * the output stream. Run first refuses a screenshot the host cannot take, then hands each command
 * to Execute, which turns it into frames with input, clock moves or engine calls. Problems found
 * there are thrown as plain runtime errors, and Run adds the script's name and line. The paused
 * flag lasts between commands: while it is set, input is refused and waiting moves the wall clock
 * instead of running frames.
 */
#include "app/ScenarioRunner.h"

#include "app/ScenarioError.h"
#include "platform/Engine.h"
#include "platform/PrintableText.h"

#include <sstream>
#include <stdexcept>

namespace tapquest {

namespace {

using Kind = ScenarioCommand::Kind;

std::string Describe(platform::Vector2 point) {
    std::ostringstream text;
    text << point.x << ' ' << point.y;
    return text.str();
}

} // namespace

ScenarioRunner::ScenarioRunner(ScenarioHost& host, const StateDump& dump, std::ostream& out)
    : host_(host), dump_(dump), out_(out) {}

ScenarioRunner::Outcome ScenarioRunner::Run(const ScenarioScript& script) {
    for (const ScenarioCommand& command : script.Commands()) {
        // Stands outside the try below because ScenarioError is itself a runtime_error: caught
        // there, it would get the script's name and line added twice.
        if (command.kind == Kind::Screenshot && !host_.CanScreenshot()) {
            throw ScenarioError(script.Source(), command.line, "screenshot needs a window");
        }
    }
    for (const ScenarioCommand& command : script.Commands()) {
        try {
            if (!Execute(command)) {
                return Outcome::Quit;
            }
        } catch (const std::runtime_error& error) {
            throw ScenarioError(script.Source(), command.line, error.what());
        }
    }
    return Outcome::Finished;
}

bool ScenarioRunner::Execute(const ScenarioCommand& command) {
    platform::Engine& engine = host_.GetEngine();
    const bool input = command.kind == Kind::Tap || command.kind == Kind::TapObject ||
                       command.kind == Kind::Move || command.kind == Kind::MoveObject ||
                       command.kind == Kind::Key;
    // Covers the commands that name an object too, so the pause is reported before the object is
    // looked up.
    if (paused_ && input) {
        throw std::runtime_error("the game is paused: a window in the background takes no input");
    }
    switch (command.kind) {
    case Kind::Frames:
        Frames(command.count);
        break;
    case Kind::Wait:
        Wait(command.seconds);
        break;
    case Kind::Tap:
        Tap(command.point);
        break;
    case Kind::TapObject:
        Tap(ObjectCentre(command.name));
        break;
    case Kind::Move:
        Move(command.point);
        break;
    case Kind::MoveObject:
        Move(ObjectCentre(command.name));
        break;
    case Kind::Key:
        PressKeys(command.keys);
        break;
    case Kind::Clock:
        engine.Wall().Move(command.seconds);
        break;
    case Kind::Pause:
    case Kind::Resume: {
        const bool pause = command.kind == Kind::Pause;
        // A repeated pause or resume is an error in the script, so the engine is told only of real
        // changes.
        if (pause == paused_) {
            throw std::runtime_error(pause ? "the game is already paused"
                                           : "the game is not paused");
        }
        paused_ = pause;
        engine.Pause(pause);
        break;
    }
    case Kind::Focus:
        if (command.on == focused_) {
            throw std::runtime_error(focused_ ? "the game already has focus"
                                              : "the game has already lost focus");
        }
        focused_ = command.on;
        engine.Focus(command.on);
        break;
    // An indent of -1 keeps the dump on one line, and std::endl flushes it, so it is already
    // written out if a later command fails.
    case Kind::Dump:
        // Invalid UTF-8 in a label must not cost the whole line.
        out_ << dump_.Build(engine).dump(-1, ' ', false, StateDump::Json::error_handler_t::replace)
             << std::endl;
        break;
    case Kind::Screenshot:
        host_.Screenshot(command.name);
        break;
    case Kind::Quit:
        return false;
    }
    return true;
}

void ScenarioRunner::Frames(std::int64_t count) {
    if (paused_) {
        // No frame runs during a pause, but the wall clock still moves by the time these frames
        // would have taken.
        host_.GetEngine().Wall().Move(static_cast<double>(count) * FRAME_SECONDS);
        return;
    }
    for (std::int64_t i = 0; i < count; ++i) {
        host_.RunFrame([](platform::Input&) {});
    }
}

void ScenarioRunner::Wait(double seconds) {
    if (paused_) {
        host_.GetEngine().Wall().Move(seconds);
        return;
    }
    const platform::FrameClock& clock = host_.GetEngine().Clock();
    // Frame lengths add up with rounding errors; a millionth of a frame is not another frame.
    const double end = clock.Time() + seconds - 1e-9;
    // On the headless host 0.05 s makes three frames of 1/60 s; were their sum to fall a hair
    // short, a bare comparison would run a fourth. Zero or negative seconds run no frame.
    while (clock.Time() < end) {
        host_.RunFrame([](platform::Input&) {});
    }
}

void ScenarioRunner::Tap(platform::Vector2 point) {
    CheckInsideWindow(point);
    // Press and release get a frame each, so the engine steps once with the button down.
    host_.RunFrame([&](platform::Input& input) {
        input.MovePointer(point);
        input.PressButton(platform::Input::PRIMARY);
    });
    // A tap is a finger's: once it is lifted no pointer stays over the window.
    host_.RunFrame([](platform::Input& input) {
        input.ReleaseButton(platform::Input::PRIMARY);
        input.LiftPointer();
    });
}

// All the keys go down in one frame, so a combination such as Alt+Enter is seen together, and all
// come up in the next.
void ScenarioRunner::PressKeys(const std::vector<platform::Key>& keys) {
    host_.RunFrame([&](platform::Input& input) {
        for (const platform::Key key : keys) {
            input.PressKey(key);
        }
    });
    host_.RunFrame([&](platform::Input& input) {
        for (const platform::Key key : keys) {
            input.ReleaseKey(key);
        }
    });
}

void ScenarioRunner::Move(platform::Vector2 point) {
    CheckInsideWindow(point);
    host_.RunFrame([&](platform::Input& input) { input.MovePointer(point); });
}

platform::Vector2 ScenarioRunner::ObjectCentre(const std::string& name) const {
    if (const auto rect = host_.DrawnRect(name)) {
        return rect->Center();
    }
    // From here on only the error text is at stake: nothing was drawn under this name, and the
    // scene tells an absent object from a hidden one.
    const platform::Scene* scene = host_.GetEngine().CurrentScene();
    if (scene == nullptr || scene->Find(name, true) == nullptr) {
        throw std::runtime_error("no object named '" + platform::PrintableText::Shorten(name) +
                                 "'");
    }
    throw std::runtime_error("'" + platform::PrintableText::Shorten(name) +
                             "' is hidden: it was not drawn in the last frame");
}

void ScenarioRunner::CheckInsideWindow(platform::Vector2 point) const {
    const platform::Screen& screen = host_.GetEngine().GetScreen();
    // The far edges count as inside: in a 540x960 window the point 540 960 passes and 541 960 does
    // not.
    if (point.x < 0 || point.y < 0 || point.x > float(screen.Width()) ||
        point.y > float(screen.Height())) {
        throw std::runtime_error("the point " + Describe(point) + " is outside the " +
                                 std::to_string(screen.Width()) + "x" +
                                 std::to_string(screen.Height()) + " window");
    }
}

} // namespace tapquest
