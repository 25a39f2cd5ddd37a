#include "app/web/WebPage.h"

#include "app/StateDump.h"
#include "platform/Engine.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/SdlApplication.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <string>

namespace tapquest {
namespace {

struct Game {
    platform::SdlApplication* window = nullptr;
    platform::Engine* engine = nullptr;
    const StateDump* dump = nullptr;
    // The text handed back to the page by the last call.
    std::string answer;
};

Game& TheGame() {
    static Game game;
    return game;
}

const char* Answer(const nlohmann::ordered_json& json) {
    TheGame().answer = json.dump();
    return TheGame().answer.c_str();
}

} // namespace

void WebPage::Play(platform::SdlApplication& window, platform::Engine& engine,
                   const StateDump& dump) {
    TheGame() = {&window, &engine, &dump, {}};
    // The shader programs linked now, while the GPU has nothing else to do, not in the first
    // frame with art, behind the upload of its pictures.
    window.PrepareDrawing();
    window.Run(engine);
}

} // namespace tapquest

using tapquest::TheGame;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tapquest_page_visible(int visible) {
    if (TheGame().window != nullptr) {
        TheGame().window->SendToBackground(*TheGame().engine, visible == 0);
    }
}

EMSCRIPTEN_KEEPALIVE const char* tapquest_dump() {
    // Nothing before the first frame has run: the dump reads the player's data, and data made
    // before the scene's first step would miss what the scene gives it (the ability icons).
    if (TheGame().engine == nullptr || TheGame().engine->Clock().Frame() == 0) {
        return tapquest::Answer(nullptr);
    }
    return tapquest::Answer(TheGame().dump->Build(*TheGame().engine));
}

EMSCRIPTEN_KEEPALIVE const char* tapquest_drawn_rect(const char* name) {
    const auto rect =
        TheGame().window != nullptr ? TheGame().window->DrawnRect(name) : std::nullopt;
    if (!rect) {
        return tapquest::Answer(nullptr);
    }
    return tapquest::Answer(
        {{"x", rect->x}, {"y", rect->y}, {"width", rect->width}, {"height", rect->height}});
}

EMSCRIPTEN_KEEPALIVE const char* tapquest_frame_stats(int restart) {
    if (TheGame().window == nullptr) {
        return tapquest::Answer(nullptr);
    }
    const platform::FrameStats& stats = TheGame().window->Stats();
    const nlohmann::ordered_json json = {{"frames", stats.Frames()},
                                         {"median", stats.FramePercentile(0.5)},
                                         {"p95", stats.FramePercentile(0.95)},
                                         {"p99", stats.FramePercentile(0.99)}};
    if (restart != 0) {
        TheGame().window->RestartStats();
    }
    return tapquest::Answer(json);
}

} // extern "C"
