#include "app/ScenarioScript.h"

#include "app/ScenarioError.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tapquest {
namespace {

using Kind = ScenarioCommand::Kind;

ScenarioCommand ParseOne(const std::string& line) {
    const ScenarioScript script = ScenarioScript::Parse(line, "t.tq");
    if (script.Commands().size() != 1) {
        ADD_FAILURE() << "'" << line << "' gave " << script.Commands().size() << " commands";
        return {};
    }
    return script.Commands().front();
}

TEST(ScenarioScriptTest, GoodLinesGiveTheirCommands) {
    struct Case {
        std::string line;
        ScenarioCommand expected;
    };
    const std::vector<Case> cases = {
        {"frames 10", {.kind = Kind::Frames, .count = 10}},
        {"frames 0", {.kind = Kind::Frames, .count = 0}},
        {"wait 1.5", {.kind = Kind::Wait, .seconds = 1.5}},
        {"tap 270 480", {.kind = Kind::Tap, .point = {270, 480}}},
        {"  tap\t12.5   0  ", {.kind = Kind::Tap, .point = {12.5f, 0}}},
        {"move 1 2", {.kind = Kind::Move, .point = {1, 2}}},
        {"tap-object Enemy", {.kind = Kind::TapObject, .name = "Enemy"}},
        {"move-object Gold Coin  # a name with a space",
         {.kind = Kind::MoveObject, .name = "Gold Coin"}},
        {"clock +3600", {.kind = Kind::Clock, .seconds = 3600}},
        {"clock -0.5", {.kind = Kind::Clock, .seconds = -0.5}},
        {"pause", {.kind = Kind::Pause}},
        {"resume", {.kind = Kind::Resume}},
        {"focus on", {.kind = Kind::Focus, .on = true}},
        {"focus off", {.kind = Kind::Focus, .on = false}},
        {"dump # state", {.kind = Kind::Dump}},
        {"screenshot shots/first frame.png",
         {.kind = Kind::Screenshot, .name = "shots/first frame.png"}},
        {"quit\r", {.kind = Kind::Quit}},
    };
    for (const Case& c : cases) {
        const ScenarioCommand command = ParseOne(c.line);
        EXPECT_EQ(command.kind, c.expected.kind) << c.line;
        EXPECT_EQ(command.count, c.expected.count) << c.line;
        EXPECT_EQ(command.seconds, c.expected.seconds) << c.line;
        EXPECT_EQ(command.point, c.expected.point) << c.line;
        EXPECT_EQ(command.name, c.expected.name) << c.line;
        EXPECT_EQ(command.on, c.expected.on) << c.line;
    }
}

TEST(ScenarioScriptTest, CommentsAndBlankLinesAreSkippedButCounted) {
    const ScenarioScript script =
        ScenarioScript::Parse("# a demo\n\n   \nframes 2\n\t# indented comment\r\ndump", "d.tq");
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].line, 4);
    EXPECT_EQ(script.Commands()[1].line, 6);
    EXPECT_EQ(script.Source(), "d.tq");
    EXPECT_TRUE(ScenarioScript::Parse("", "e.tq").Commands().empty());
}

TEST(ScenarioScriptTest, BadLinesAreRefusedNamingTheFileAndLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump", "unknown command 'jump'"},
        {"Frames 1", "unknown command 'Frames'"},
        {"frames", "frames takes one argument"},
        {"frames 1 2", "frames takes one argument"},
        {"frames -1", "frames wants a whole number of frames, not '-1'"},
        {"frames 1.5", "frames wants a whole number of frames, not '1.5'"},
        {"frames ten", "frames wants a whole number of frames, not 'ten'"},
        {"wait -1", "wait wants seconds of game time, not '-1'"},
        {"wait inf", "wait wants seconds of game time, not 'inf'"},
        {"wait nan", "wait wants seconds of game time, not 'nan'"},
        {"tap 10", "tap wants X Y in window pixels"},
        {"tap 10 20 30", "tap wants X Y in window pixels"},
        {"tap 10 y", "tap wants X Y in window pixels, not '10 y'"},
        {"move -1 5", "move wants X Y in window pixels, not '-1 5'"},
        {"tap-object", "tap-object wants an object name"},
        {"move-object   # nothing", "move-object wants an object name"},
        {"clock 60", "clock wants +SECONDS or -SECONDS, not '60'"},
        {"clock +-60", "clock wants +SECONDS or -SECONDS, not '+-60'"},
        {"clock +", "clock wants +SECONDS or -SECONDS, not '+'"},
        {"focus yes", "focus wants on or off, not 'yes'"},
        {"pause now", "pause takes no arguments"},
        {"dump all", "dump takes no arguments"},
        {"screenshot", "screenshot wants a file name"},
    };
    for (const auto& [line, problem] : cases) {
        try {
            ScenarioScript::Parse("frames 1\n# fine so far\n" + line + "\nquit\n", "bad.tq");
            ADD_FAILURE() << "accepted '" << line << "'";
        } catch (const ScenarioError& error) {
            EXPECT_EQ(error.what(), "bad.tq:3: " + problem) << line;
        }
    }
}

TEST(ScenarioScriptTest, LoadsFilesAndStandardInput) {
    const auto path = std::filesystem::temp_directory_path() / "ScenarioScriptTest.tq";
    std::ofstream(path) << "frames 3\ndump\n";
    EXPECT_EQ(ScenarioScript::Load(path.string(), std::cin).Commands().size(), 2u);
    std::filesystem::remove(path);

    std::istringstream input("tap 1 1\n");
    const ScenarioScript fromInput = ScenarioScript::Load("-", input);
    EXPECT_EQ(fromInput.Source(), "<stdin>");
    EXPECT_EQ(fromInput.Commands().size(), 1u);

    std::istringstream bad("\nwarp 9\n");
    EXPECT_THROW(
        {
            try {
                ScenarioScript::Load("-", bad);
            } catch (const ScenarioError& error) {
                EXPECT_STREQ(error.what(), "<stdin>:2: unknown command 'warp'");
                throw;
            }
        },
        ScenarioError);
}

TEST(ScenarioScriptTest, AMissingFileOrAFolderIsReportedByName) {
    const auto missing = (std::filesystem::temp_directory_path() / "no-such-script.tq").string();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {missing, missing + ": cannot read the script: No such file or directory"},
        {std::filesystem::temp_directory_path().string(),
         std::filesystem::temp_directory_path().string() + ": is a folder, not a script"},
    };
    for (const auto& [path, message] : cases) {
        try {
            ScenarioScript::Load(path, std::cin);
            ADD_FAILURE() << "loaded " << path;
        } catch (const ScenarioError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

} // namespace
} // namespace tapquest
