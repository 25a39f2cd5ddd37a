// The soak run: a bot plays the whole game headless for many frames (a million by default,
// some four and a half hours of play) on a real save in a temporary folder, and the run fails
// when the scene's live objects or running tweens pass fixed bounds, when their means grow
// from the first third of the run to the last, when the log fills with a failure repeated
// frame after frame, or (with --check-rss, for optimised builds) when the resident memory grows
// over the second half. It prints its figures as it goes.
//
//   tapquest_soak [--frames N] [--cycle-frames N] [--check-rss]

#include "app/GameStateDump.h"
#include "app/HeadlessHost.h"
#include "app/StateDump.h"
#include "content/GameScene.h"
#include "core/GameSession.h"
#include "economy/PlayerItem.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/JsonLinesAnalyticsService.h"
#include "platform/LocalAdsService.h"
#include "platform/Log.h"
#include "platform/LoggingReviewService.h"
#include "platform/Scene.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"
#include "services/WebApi.h"
#include "soak/SoakBot.h"
#include "soak/SoakGauge.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

using namespace tapquest;

// What a busy screen holds at most: the scene itself (under three hundred objects at the
// start, a few dozen more as the shop lists more items), a window or two, the fifty waiting
// coins, and the coins, amounts, damage numbers and hit effects of the last second. Without the
// cap on waiting coins the short run already peaks near seven hundred.
constexpr std::size_t MAX_OBJECTS = 600;
// Fifty coins swept up at once fade and float their amounts: about a hundred tweens.
constexpr std::size_t MAX_TWEENS = 200;
// Growth of the mean from the first third of the run to the last that still counts as flat:
// the shop shows a few more rows as the player gets on, and small means move by a few.
constexpr double MEAN_GROWTH = 1.15;
constexpr double MEAN_NOISE = 5.0;
// A failure logged on every frame shows as a log that outgrows this share of the frames, past
// the few dozen lines of the start.
constexpr double MAX_LOG_LINES_PER_FRAME = 0.01;
constexpr double START_LOG_LINES = 100.0;
// Resident memory the second half may add: allocator pages that come and go.
constexpr long RSS_SLACK_KB = 4096;

// The save the bot starts from: the first six coin items (the tap and five allies) at this level.
constexpr std::size_t HEAD_START_ITEMS = 6;
constexpr int HEAD_START_LEVEL = 25;

struct Options {
    std::int64_t frames = 1000000;
    std::int64_t cycleFrames = SoakBot::CYCLE_FRAMES;
    bool checkRss = false;
};

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--frames" || arg == "--cycle-frames") && i + 1 < argc) {
            const std::string_view text = argv[++i];
            std::int64_t value = 0;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
                throw std::invalid_argument(arg + " needs a positive count, not '" +
                                            std::string(text) + "'");
            }
            (arg == "--frames" ? options.frames : options.cycleFrames) = value;
        } else if (arg == "--check-rss") {
            options.checkRss = true;
        } else {
            throw std::invalid_argument("unknown argument " + arg);
        }
    }
    return options;
}

long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

int Soak(const Options& options) {
    const testsupport::TempFolder folder;
    int logLines = 0;
    platform::Log::SetEchoToStderr(false);
    const int subscription = platform::Log::Subscribe([&](const std::string&) { ++logLines; });

    const auto store =
        platform::SqliteKeyValueStore::Open((folder.Path() / "tapquest.db").string());
    std::optional<GameSession> session;
    platform::Engine engine;
    engine.SetStore(store.get());
    engine.GetScreen().Resize(540, 960);
    engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
    engine.SetAnalytics(std::make_unique<platform::JsonLinesAnalyticsService>(
        folder.Path() / platform::JsonLinesAnalyticsService::FILE_NAME, engine.Wall()));
    engine.SetReview(std::make_unique<platform::LoggingReviewService>(engine.Callbacks()));
    session.emplace(*store, engine.Wall(), engine.Clock(), 1);
    WebApi::SetLanguage("en");
    GameScene::Register(engine);
    engine.LoadScene(GameScene::BOOT_SCENE);

    HeadlessHost host(engine);
    host.RunFrame([](platform::Input&) {});
    // A player some hours in: the first allies fight from the start, so enemies fall behind
    // the window from the first cycle on.
    const std::vector<PlayerItem*>& weapons = PlayerData::Get().GetWeaponItems();
    for (std::size_t i = 0; i < std::min(HEAD_START_ITEMS, weapons.size()); ++i) {
        weapons[i]->SetLevel(HEAD_START_LEVEL);
    }
    SoakBot bot(host, options.cycleFrames);
    const std::int64_t third = options.frames / 3;
    SoakGauge first;
    SoakGauge last;
    SoakGauge all;
    long rssStart = 0;
    long rssMiddle = 0;
    const auto began = std::chrono::steady_clock::now();
    const auto report = [&](std::int64_t frame) {
        const platform::Scene* scene = engine.CurrentScene();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        std::printf(
            "frame %9lld  objects %5zu  tweens %4zu  rss %7ld kB  level %5d  wall %7.1f s\n",
            static_cast<long long>(frame), scene != nullptr ? scene->ObjectCount() : 0,
            engine.Tweens().ActiveCount(), ResidentKb(), PlayerData::Get().GetCurrentGameLevel(),
            seconds);
        std::fflush(stdout);
    };

    const std::int64_t reportEvery = std::max<std::int64_t>(1, options.frames / 10);
    for (std::int64_t frame = 0; frame < options.frames; ++frame) {
        bot.PlayFrame(frame);
        const platform::Scene* scene = engine.CurrentScene();
        const std::size_t objects = scene != nullptr ? scene->ObjectCount() : 0;
        const std::size_t tweens = engine.Tweens().ActiveCount();
        all.Add(objects, tweens);
        if (frame < third) {
            first.Add(objects, tweens);
        } else if (frame >= 2 * third) {
            last.Add(objects, tweens);
        }
        if (frame == third) {
            rssStart = ResidentKb();
        } else if (frame == options.frames / 2) {
            rssMiddle = ResidentKb();
        }
        if (frame % reportEvery == 0) {
            report(frame);
        }
    }
    report(options.frames);
    const long rssEnd = ResidentKb();
    StateDump dump;
    GameStateDump::AddTo(dump);
    std::cout << "end state: " << dump.Build(engine).dump() << std::endl;
    engine.Quit();
    platform::Log::Unsubscribe(subscription);
    platform::Log::SetEchoToStderr(true);

    std::printf("objects: peak %zu; mean %.1f in the first third, %.1f in the last\n",
                all.PeakObjects(), first.MeanObjects(), last.MeanObjects());
    std::printf("tweens: peak %zu; mean %.1f in the first third, %.1f in the last\n",
                all.PeakTweens(), first.MeanTweens(), last.MeanTweens());
    std::printf("rss: %ld kB at a third, %ld kB at the middle, %ld kB at the end\n", rssStart,
                rssMiddle, rssEnd);
    std::printf("bot: %d windows left open, %d clock moves, %d purchases; %d log lines\n",
                bot.WindowsOpened(), bot.ClockMoves(), bot.Purchases(), logLines);

    bool ok = true;
    const auto check = [&ok](bool holds, const std::string& what) {
        if (!holds) {
            std::printf("FAILED: %s\n", what.c_str());
            ok = false;
        }
    };
    check(all.PeakObjects() <= MAX_OBJECTS,
          "live objects stay at most " + std::to_string(MAX_OBJECTS));
    check(all.PeakTweens() <= MAX_TWEENS,
          "running tweens stay at most " + std::to_string(MAX_TWEENS));
    const auto flat = [](double early, double late) {
        return late <= MEAN_GROWTH * early + MEAN_NOISE;
    };
    check(flat(first.MeanObjects(), last.MeanObjects()),
          "live objects do not grow from the first third of the run to the last");
    check(flat(first.MeanTweens(), last.MeanTweens()),
          "running tweens do not grow from the first third of the run to the last");
    check(static_cast<double>(logLines) <=
              MAX_LOG_LINES_PER_FRAME * static_cast<double>(options.frames) + START_LOG_LINES,
          "the log stays quiet: no failure is written frame after frame");
    if (options.checkRss) {
        check(rssEnd <= rssMiddle + RSS_SLACK_KB,
              "resident memory does not grow over the second half");
    }
    std::printf(ok ? "soak passed\n" : "soak failed\n");
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Soak(Parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "tapquest_soak: " << error.what() << '\n';
        return 2;
    }
}
