#include "app/CommandLine.h"
#include "app/GameStateDump.h"
#include "app/HeadlessHost.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/StateDump.h"
#include "app/WindowClosed.h"
#include "app/WindowHost.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebPage.h"
#endif
#include "content/GameScene.h"
#include "core/GameAtlas.h"
#include "core/GameSession.h"
#include "platform/Engine.h"
#include "platform/InstallationId.h"
#include "platform/JsonLinesAnalyticsService.h"
#include "platform/LocalAdsService.h"
#include "platform/Log.h"
#include "platform/LoggingReviewService.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SaveBackups.h"
#include "platform/ServiceSettings.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/SyncFolderCloudService.h"
#include "platform/sdl/SdlApplication.h"
#include "player/PlayerData.h"
#include "player/SaveTransfer.h"
#include "player/StorageProcessor.h"
#include "services/WebApi.h"

#include <chrono>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

using namespace tapquest;

// Exit status of a run that failed after the command line was accepted.
constexpr int RUN_FAILED = 1;

std::filesystem::path SavePath(const LaunchOptions& options) {
    return options.dataDir / "tapquest.db";
}

std::uint64_t ClockSeed() {
    return std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

void OpenDataFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                                 error.message());
    }
    platform::Log::OpenFile((folder / "tapquest.log").string());
}

// The analytics key and the ad unit identifiers. A malformed settings file stops the start
// with its error, before anything is written.
platform::ServiceSettings LoadServiceSettings() {
    const std::filesystem::path path =
        platform::ServiceSettings::DefaultPath(CommandLine::ProcessEnvironment());
    return path.empty() ? platform::ServiceSettings{} : platform::ServiceSettings::Load(path);
}

// Runs `use` on the player data loaded from `store`, in a session of its own without a scene.
template <class Use> void WithPlayerData(platform::KeyValueStore& store, Use use) {
    platform::WallClock wall;
    const platform::FrameClock frames;
    const GameSession session(store, wall, frames, 0);
    use(PlayerData::Get());
}

// The sync folder of the command line, else of the settings; without one the game keeps no
// cloud copy.
void InstallCloudSave(const LaunchOptions& options, const platform::ServiceSettings& settings,
                      platform::KeyValueStore& store, platform::Engine& engine) {
    const std::filesystem::path folder =
        options.syncDir ? *options.syncDir : std::filesystem::path(settings.syncFolder);
    if (folder.empty()) {
        return;
    }
    platform::Log::Write("Cloud save: sync folder " + folder.string());
    std::vector<std::string> keys;
    std::vector<std::string> values;
    StorageProcessor::LevelCaps caps;
    WithPlayerData(store, [&](PlayerData& player) {
        keys = player.Storage().GetListOfDataKeys();
        values = player.Storage().LocalValues();
        caps = player.Storage().ItemLevelCaps();
    });
    auto service = std::make_unique<platform::SyncFolderCloudService>(
        folder, platform::InstallationId::LoadOrCreate(options.dataDir), engine.Callbacks(),
        [caps = std::move(caps)](const std::vector<std::string>& fileKeys,
                                 const std::vector<std::string>& fileValues) {
            return StorageProcessor::FindFault(fileKeys, fileValues, caps);
        });
    service->SetLocalSnapshot(std::move(keys), std::move(values));
    engine.SetCloudSave(std::move(service));
}

std::unique_ptr<platform::SdlApplication> OpenWindow(const LaunchOptions& options) {
    if (options.headless) {
        return nullptr;
    }
    platform::WindowOptions shape;
    shape.width = options.windowWidth;
    shape.height = options.windowHeight;
    shape.fullscreen = options.fullscreen;
    shape.softwareRenderer = platform::WindowOptions::SoftwareRendererPreferred();
    return std::make_unique<platform::SdlApplication>(
        shape, GameAtlas::Get(), platform::SdlApplication::DefaultAssetFolder());
}

// Plays the script, or the player's own game in the window, until the end; what was played
// is kept as when a player closes the game.
void Play(const std::optional<ScenarioScript>& script, platform::SdlApplication* window,
          platform::Engine& engine, const StateDump& dump) {
    if (window == nullptr) {
        HeadlessHost host(engine);
        try {
            ScenarioRunner(host, dump, std::cout).Run(*script);
        } catch (...) {
            engine.Quit();
            throw;
        }
        engine.Quit();
        return;
    }
    WindowHost host(*window, engine);
    try {
        ScenarioRunner::Outcome outcome = ScenarioRunner::Outcome::Finished;
        if (script) {
            // A script sees the whole picture from its first frame.
            window->WaitForArt();
            outcome = ScenarioRunner(host, dump, std::cout).Run(*script);
        }
        if (outcome == ScenarioRunner::Outcome::Finished) {
            window->Run(engine);
        }
    } catch (const WindowClosed&) {
        // The engine heard the window close; nothing is left to do.
    } catch (...) {
        window->Quit(engine);
        throw;
    }
    window->Quit(engine);
}

// Everything a run of the game holds, in the order it is made and the reverse of its release.
// It lives on the heap: in the browser main() leaves while the page's frames go on using it.
struct Game {
    // The window outlives the engine, so the game's sounds and pictures are released while
    // SDL still runs.
    std::unique_ptr<platform::SdlApplication> window;
    platform::ServiceSettings settings;
    std::unique_ptr<platform::SqliteKeyValueStore> store;
    // The session outlives the engine, so components that reach it while the scene is torn
    // down still find it; it is made once the engine's clocks exist.
    std::optional<GameSession> session;
    std::optional<platform::Engine> engine;
    StateDump dump;
};

int Run(const LaunchOptions& options) {
    // The whole script is read before anything is created, so a bad line changes nothing.
    std::optional<ScenarioScript> script;
    if (options.script) {
        script = ScenarioScript::Load(*options.script, std::cin);
    }
    auto game = std::make_unique<Game>();
    // The window opens first: it is what the player waits for, and a window that cannot open
    // leaves the data folder untouched.
    game->window = OpenWindow(options);
    platform::SdlApplication* window = game->window.get();
    OpenDataFolder(options.dataDir);
    if (window) {
        platform::Log::Write(window->Describe());
    }

    game->settings = LoadServiceSettings();
    game->store = platform::SqliteKeyValueStore::Open(SavePath(options).string());
    platform::SqliteKeyValueStore& store = *game->store;
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    platform::Log::Write("Seed " + std::to_string(seed));

    platform::Engine& engine = game->engine.emplace();
    engine.SetStore(&store);
    engine.SetDataFolder(options.dataDir);
    engine.GetScreen().Resize(options.windowWidth, options.windowHeight);
    if (window) {
        engine.SetAudio(window->CreateAudio());
    }
    engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    engine.SetAnalytics(std::make_unique<platform::JsonLinesAnalyticsService>(
        options.dataDir / platform::JsonLinesAnalyticsService::FILE_NAME, engine.Wall()));
    engine.SetReview(std::make_unique<platform::LoggingReviewService>(engine.Callbacks()));
    InstallCloudSave(options, game->settings, store, engine);
    game->session.emplace(store, engine.Wall(), engine.Clock(), seed);
    WebApi::Configure(game->settings);
    // The game controller picks the string table's column from this at start-up.
    WebApi::SetLanguage(options.language == LaunchOptions::Language::Russian ? "ru" : "en");

    GameStateDump::AddTo(game->dump);
    GameScene::Register(engine);
    engine.LoadScene(GameScene::BOOT_SCENE);

#ifdef __EMSCRIPTEN__
    // The page's frames play the game for the rest of the page's life, which ends without
    // main(): the game is theirs for good.
    if (window != nullptr && !script) {
        const Game& played = *game.release();
        WebPage::Play(*played.window, engine, played.dump);
    }
#endif
    Play(script, window, engine, game->dump);
    // The game's own parts go first, as the game's end takes them down: the last of the
    // progress is committed and the store closed before the window lets the program end.
    game->engine.reset();
    game->session.reset();
    game->store.reset();
    if (window != nullptr) {
        window->ExitProcess(0);
    }
    return 0;
}

// Prints the backups newest first, numbered as --restore-backup takes them.
int ListBackups(const LaunchOptions& options) {
    const platform::SaveBackups backups(SavePath(options));
    const std::vector<platform::SaveBackups::Entry> entries = backups.List();
    if (entries.empty()) {
        std::cout << "No backups in " << backups.Folder().string() << "\n";
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::cout << std::setw(2) << i + 1 << "  " << entries[i].time << "  " << std::setw(10)
                  << entries[i].size << " bytes  " << entries[i].path.filename().string() << "\n";
    }
    return 0;
}

// Puts the chosen backup in the save's place; the save it replaces is kept as the newest backup.
int RestoreBackup(const LaunchOptions& options) {
    const platform::SaveBackups backups(SavePath(options));
    const std::vector<platform::SaveBackups::Entry> entries = backups.List();
    const auto number = static_cast<std::size_t>(options.backupNumber);
    if (number > entries.size()) {
        std::cerr << "tapquest: --restore-backup " << number << ": there "
                  << (entries.empty() ? "are no backups"
                                      : "are only " + std::to_string(entries.size()) +
                                            " backups (see --list-backups)")
                  << "\n"
                  << CommandLine::TRY_HELP;
        return CommandLine::USAGE_ERROR;
    }
    platform::Log::OpenFile((options.dataDir / "tapquest.log").string());
    const platform::SaveBackups::Entry& chosen = entries[number - 1];
    const std::optional<std::filesystem::path> kept = backups.Restore(chosen);
    std::cout << "Restored " << chosen.path.filename().string() << " as the save";
    if (kept) {
        std::cout << "; the save it replaced is backed up as " << kept->filename().string();
    }
    std::cout << "\n";
    return 0;
}

// Writes the save as a snapshot file, in the format of the sync folder.
int ExportSave(const LaunchOptions& options) {
    OpenDataFolder(options.dataDir);
    const auto store = platform::SqliteKeyValueStore::Open(SavePath(options).string());
    const std::string writer = platform::InstallationId::LoadOrCreate(options.dataDir);
    WithPlayerData(*store, [&options, &writer](PlayerData& player) {
        SaveTransfer(player).Export(options.snapshotFile, writer);
    });
    std::cout << "Exported the save to " << options.snapshotFile.string() << "\n";
    return 0;
}

// Merges a snapshot file into the save, after a backup of the save as it was.
int ImportSave(const LaunchOptions& options) {
    OpenDataFolder(options.dataDir);
    // The file is checked whole against a blank game first, so a bad one never opens the save.
    std::vector<std::string> values;
    platform::MemoryKeyValueStore blank;
    WithPlayerData(blank, [&options, &values](PlayerData& player) {
        values = SaveTransfer(player).Read(options.snapshotFile);
    });
    const auto store = platform::SqliteKeyValueStore::Open(SavePath(options).string());
    WithPlayerData(*store, [&values, &store](PlayerData& player) {
        SaveTransfer(player).Import(std::move(values), *store);
    });
    std::cout << "Imported " << options.snapshotFile.string() << " into the save\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    try {
        options = CommandLine::Parse({argv + 1, argv + argc}, CommandLine::ProcessEnvironment());
    } catch (const CommandLine::Error& error) {
        std::cerr << "tapquest: " << error.what() << "\n" << CommandLine::TRY_HELP;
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
    case LaunchOptions::Action::ListBackups:
    case LaunchOptions::Action::RestoreBackup:
    case LaunchOptions::Action::Export:
    case LaunchOptions::Action::Import:
        break;
    }
    try {
        // The backup commands touch only the save and its backups: no window, no game.
        if (options.action == LaunchOptions::Action::ListBackups) {
            return ListBackups(options);
        }
        if (options.action == LaunchOptions::Action::RestoreBackup) {
            return RestoreBackup(options);
        }
        // The snapshot commands report in one line; the details go to the log file only.
        if (options.action == LaunchOptions::Action::Export ||
            options.action == LaunchOptions::Action::Import) {
            platform::Log::SetEchoToStderr(false);
            return options.action == LaunchOptions::Action::Export ? ExportSave(options)
                                                                   : ImportSave(options);
        }
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "tapquest: " << error.what() << "\n";
        return RUN_FAILED;
    }
}
