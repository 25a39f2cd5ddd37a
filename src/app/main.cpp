#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/HeadlessHost.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/StateDump.h"
#include "game/GameSession.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqliteKeyValueStore.h"
#include "player/Vocab.h"

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

using namespace tapquest;

// Exit status of a run that failed after the command line was accepted.
constexpr int RUN_FAILED = 1;

std::uint64_t ClockSeed() {
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

int RunHeadless(const LaunchOptions& options) {
    // The whole script is read before anything is created, so a bad line changes nothing.
    const ScenarioScript script = ScenarioScript::Load(*options.script, std::cin);

    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error) {
        throw std::runtime_error("cannot create the data folder " + options.dataDir.string() +
                                 ": " + error.message());
    }
    platform::Log::OpenFile((options.dataDir / "tapquest.log").string());
    const auto store =
        platform::SqliteKeyValueStore::Open((options.dataDir / "tapquest.db").string());
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    platform::Log::Write("Seed " + std::to_string(seed));

    // The session outlives the engine, so components that reach it while the scene is torn
    // down still find it; it is made once the engine's clocks exist.
    std::optional<GameSession> session;
    platform::Engine engine;
    engine.SetStore(store.get());
    engine.GetScreen().Resize(options.windowWidth, options.windowHeight);
    session.emplace(*store, engine.Wall(), engine.Clock(), seed);
    Vocab::SetLang(options.language == LaunchOptions::Language::Russian ? Vocab::RUSSIAN
                                                                        : Vocab::ENGLISH);

    StateDump dump;
    DemoScene::Register(engine, dump);
    engine.LoadScene(DemoScene::NAME);

    HeadlessHost host(engine);
    try {
        ScenarioRunner(host, dump, std::cout).Run(script);
    } catch (...) {
        // What the script did so far is kept, as when a player closes the game.
        engine.Quit();
        throw;
    }
    engine.Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    try {
        options = CommandLine::Parse({argv + 1, argv + argc}, CommandLine::ProcessEnvironment());
    } catch (const CommandLine::Error& error) {
        std::cerr << "tapquest: " << error.what() << "\n" << CommandLine::Usage();
        return CommandLine::USAGE_ERROR;
    }
    switch (options.action) {
    case LaunchOptions::Action::ShowHelp:
        std::cout << CommandLine::Usage();
        return 0;
    case LaunchOptions::Action::ShowVersion:
        std::cout << CommandLine::Version() << "\n";
        return 0;
    case LaunchOptions::Action::Run:
        break;
    }
    if (!options.headless) {
        std::cerr << "tapquest: the window backend is not built yet; run headless with "
                     "--headless --script FILE\n";
        return RUN_FAILED;
    }
    try {
        return RunHeadless(options);
    } catch (const std::exception& error) {
        std::cerr << "tapquest: " << error.what() << "\n";
        return RUN_FAILED;
    }
}
