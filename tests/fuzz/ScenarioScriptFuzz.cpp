// Fuzzes the scenario script parser: any text is parsed or refused with one printable error
// line, and every command it accepts stays within the script's bounds.
#include "app/ScenarioError.h"
#include "app/ScenarioScript.h"
#include "fuzz/PrintableLine.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using tapquest::ScenarioCommand;
using tapquest::ScenarioScript;

// Checks just the fields that the command's kind uses; kinds without a case have nothing to check
// and pass. The ranges are written as what must hold, so a NaN in seconds or in a point fails them
// too, as each comparison with NaN is false.
bool WithinBounds(const ScenarioCommand& command) {
    using Kind = ScenarioCommand::Kind;
    switch (command.kind) {
    case Kind::Frames:
        return command.count >= 0 && command.count <= ScenarioScript::MAX_FRAMES;
    case Kind::Wait:
        return command.seconds >= 0 && command.seconds <= ScenarioScript::MAX_WAIT_SECONDS;
    case Kind::Clock:
        // A clock value has no range here, so a negative one passes; just infinities and NaN are
        // refused.
        return std::isfinite(command.seconds);
    case Kind::Tap:
    case Kind::Move:
        return command.point.x >= 0 && command.point.y >= 0 &&
               command.point.x <= float(ScenarioScript::MAX_COORDINATE) &&
               command.point.y <= float(ScenarioScript::MAX_COORDINATE);
    case Kind::TapObject:
    case Kind::MoveObject:
    case Kind::Screenshot:
        return !command.name.empty() && command.name.size() <= ScenarioScript::MAX_LINE_BYTES;
    default:
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const ScenarioScript script = ScenarioScript::Parse(text, "fuzz.tq");
        // Starting from 0 makes the first command's line at least 1. Lines must then strictly
        // rise: 1, 3 passes, while 3, 3 aborts, so two commands can't share a line.
        int previous = 0;
        for (const ScenarioCommand& command : script.Commands()) {
            if (!WithinBounds(command) || command.line <= previous) {
                std::abort();
            }
            previous = command.line;
        }
    } catch (const tapquest::ScenarioError& error) {
        // Just ScenarioError counts as a refusal; an exception of another type leaves this
        // function uncaught and ends the run.
        if (!fuzz::IsPrintableLine(error.what()) ||
            !std::string_view(error.what()).starts_with("fuzz.tq:")) {
            std::abort();
        }
    }
    return 0;
}
