/*
 * Feeds scenario text to ScenarioScript::Parse and ScenarioScript::Load and checks the commands
 * that come out or the exact error text. The good-line tests go through ParseOne and compare
 * command fields, while the refusal tests catch ScenarioError and compare its message, source name
 * and line number included. The tests share no fixture, so they can run in any order. Those for
 * Load also cover a temporary file, a stream standing in for standard input, a folder, a missing
 * path and an input that never ends.
 */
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
using platform::Key;
using namespace std::string_literals;

// Parses text that must hold exactly one command and returns a copy of it, which outlives the
// script local to this function.
ScenarioCommand ParseOne(const std::string& line) {
    const ScenarioScript script = ScenarioScript::Parse(line, "t.tq");
    // Checked before front(), which is undefined on an empty list. The failure is recorded without
    // throwing, and a default command goes back, so a table-driven caller still reaches its
    // remaining rows.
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
    // Expected commands name just the fields their line sets and leave the rest at their defaults.
    // The rows include both ends of the accepted ranges (frames 0 and 10000000, wait 172800, tap
    // at 1000000 and 0), tabs and repeated spaces, trailing comments, names with a space inside,
    // and a stray carriage return after quit.
    const std::vector<Case> cases = {
        {"frames 10", {.kind = Kind::Frames, .count = 10}},
        {"frames 0", {.kind = Kind::Frames, .count = 0}},
        {"frames 10000000", {.kind = Kind::Frames, .count = 10'000'000}},
        {"wait 1.5", {.kind = Kind::Wait, .seconds = 1.5}},
        {"wait 172800", {.kind = Kind::Wait, .seconds = 172800}},
        {"tap 1000000 0", {.kind = Kind::Tap, .point = {1e6f, 0}}},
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
        {"key escape", {.kind = Kind::Key, .keys = {Key::Escape}}},
        {"key 5", {.kind = Kind::Key, .keys = {Key::Digit5}}},
        {"key f11 # full screen", {.kind = Kind::Key, .keys = {Key::F11}}},
        {"key alt+enter", {.kind = Kind::Key, .keys = {Key::Alt, Key::Enter}}},
    };
    // Seven fields are compared for each row, including those the command does not use, so a
    // parser that fills in a stray value fails here. The line is printed with a mismatch because
    // the row number alone would not show which text went wrong.
    for (const Case& c : cases) {
        const ScenarioCommand command = ParseOne(c.line);
        EXPECT_EQ(command.kind, c.expected.kind) << c.line;
        EXPECT_EQ(command.count, c.expected.count) << c.line;
        // Exact equality works for these seconds: 1.5, -0.5 and the whole numbers have exact
        // binary forms, so no tolerance is needed.
        EXPECT_EQ(command.seconds, c.expected.seconds) << c.line;
        EXPECT_EQ(command.point, c.expected.point) << c.line;
        EXPECT_EQ(command.name, c.expected.name) << c.line;
        EXPECT_EQ(command.on, c.expected.on) << c.line;
        EXPECT_EQ(command.keys, c.expected.keys) << c.line;
    }
}

TEST(ScenarioScriptTest, CommentsAndBlankLinesAreSkippedButCounted) {
    const ScenarioScript script =
        ScenarioScript::Parse("# a demo\n\n   \nframes 2\n\t# indented comment\r\ndump", "d.tq");
    // Stops the test here if the count is wrong, since the next lines index into the list.
    ASSERT_EQ(script.Commands().size(), 2u);
    EXPECT_EQ(script.Commands()[0].line, 4);
    EXPECT_EQ(script.Commands()[1].line, 6);
    EXPECT_EQ(script.Source(), "d.tq");
    EXPECT_TRUE(ScenarioScript::Parse("", "e.tq").Commands().empty());
}

TEST(ScenarioScriptTest, BadLinesAreRefusedNamingTheFileAndLine) {
    // These three texts open the messages of many rows; a row adds the quoted argument, so "frames
    // -1" expects the FRAMES text followed by '-1'.
    const std::string FRAMES = "frames wants a whole number of frames from 0 to 10000000, not ";
    const std::string WAIT = "wait wants seconds of game time from 0 to 172800 (two days), not ";
    const std::string KEY = "key wants escape, enter, space, f11, alt or 1 to 5, or keys joined "
                            "by + (alt+enter), not ";
    // Each row pairs a bad line with the message expected after the file and line. Numbers are
    // tried just past the limit (10000001, 172800.5), at the top of a signed 64-bit integer, and
    // beyond what the integer or double types can hold (99999999999999999999, 1e400). These must
    // end in the same message as a plain wrong value, not wrap round into the accepted range.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump", "unknown command 'jump'"},
        {"Frames 1", "unknown command 'Frames'"},
        {"frames", "frames takes one argument"},
        {"frames 1 2", "frames takes one argument"},
        {"frames -1", FRAMES + "'-1'"},
        {"frames 1.5", FRAMES + "'1.5'"},
        {"frames ten", FRAMES + "'ten'"},
        {"frames 10000001", FRAMES + "'10000001'"},
        {"frames 9223372036854775807", FRAMES + "'9223372036854775807'"},
        {"frames 99999999999999999999", FRAMES + "'99999999999999999999'"},
        {"wait -1", WAIT + "'-1'"},
        {"wait inf", WAIT + "'inf'"},
        {"wait nan", WAIT + "'nan'"},
        {"wait 172800.5", WAIT + "'172800.5'"},
        {"wait 1e300", WAIT + "'1e300'"},
        {"wait 1e400", WAIT + "'1e400'"},
        {"tap 10", "tap wants X Y in window pixels (0 to 1000000)"},
        {"tap 10 20 30", "tap wants X Y in window pixels (0 to 1000000)"},
        {"tap 10 y", "tap wants X Y in window pixels (0 to 1000000), not '10 y'"},
        {"move -1 5", "move wants X Y in window pixels (0 to 1000000), not '-1 5'"},
        {"tap 1e300 5", "tap wants X Y in window pixels (0 to 1000000), not '1e300 5'"},
        {"clock +1e400", "clock wants +SECONDS or -SECONDS, not '+1e400'"},
        {"tap-object", "tap-object wants an object name"},
        {"move-object   # nothing", "move-object wants an object name"},
        {"clock 60", "clock wants +SECONDS or -SECONDS, not '60'"},
        {"clock +-60", "clock wants +SECONDS or -SECONDS, not '+-60'"},
        {"clock +", "clock wants +SECONDS or -SECONDS, not '+'"},
        {"focus yes", "focus wants on or off, not 'yes'"},
        {"pause now", "pause takes no arguments"},
        {"dump all", "dump takes no arguments"},
        {"screenshot", "screenshot wants a file name"},
        {"key", "key takes one argument"},
        {"key alt enter", "key takes one argument"},
        {"key esc", KEY + "'esc'"},
        {"key Space", KEY + "'Space'"},
        {"key 6", KEY + "'6'"},
        {"key alt+", KEY + "'alt+'"},
        {"key +enter", KEY + "'+enter'"},
    };
    for (const auto& [line, problem] : cases) {
        try {
            // The bad line is placed third, after a good command and a comment, so the message
            // must say 3. This fails if comments are left out of the count or if the valid quit
            // that follows moves the reported position.
            ScenarioScript::Parse("frames 1\n# fine so far\n" + line + "\nquit\n", "bad.tq");
            // Reached just when Parse returns normally; without it an accepted bad line would pass
            // unnoticed.
            ADD_FAILURE() << "accepted '" << line << "'";
        } catch (const ScenarioError& error) {
            // One side is a std::string, so the texts are compared by content and not by pointer.
            EXPECT_EQ(error.what(), "bad.tq:3: " + problem) << line;
        }
    }
}

TEST(ScenarioScriptTest, LineFeedsCarriageReturnsAndBothEndLinesAlike) {
    // Declared as std::string so that + joins text; the list itself holds C string literals, which
    // cannot be added together.
    for (const std::string end : {"\n", "\r\n", "\r"}) {
        const ScenarioScript script =
            ScenarioScript::Parse("frames 2" + end + end + "# note" + end + "dump" + end, "e.tq");
        // PrintToString shows the line end as an escape, which would otherwise be invisible in the
        // failure text.
        ASSERT_EQ(script.Commands().size(), 2u) << testing::PrintToString(end);
        EXPECT_EQ(script.Commands()[0].count, 2);
        EXPECT_EQ(script.Commands()[1].kind, Kind::Dump);
        // The lines are frames, blank, note and dump, so dump is on 4 for each kind of ending. If
        // the pair "\r\n" counted as two ends, the three pairs before dump would put it on 7.
        EXPECT_EQ(script.Commands()[1].line, 4) << testing::PrintToString(end);
    }
    // Mixed in one file, as a script pasted together from several editors.
    const ScenarioScript mixed = ScenarioScript::Parse("dump\r\rdump\r\n\ndump\n", "m.tq");
    ASSERT_EQ(mixed.Commands().size(), 3u);
    EXPECT_EQ(mixed.Commands()[2].line, 5);
}

TEST(ScenarioScriptTest, ALineLongerThan4KilobytesIsRefused) {
    // The command word and its space take 11 bytes, so 4096 - 11 letters make a line of exactly
    // 4096, the longest one accepted.
    const std::string longest = "tap-object " + std::string(4096 - 11, 'E');
    EXPECT_EQ(ParseOne(longest).name.size(), 4096u - 11);
    try {
        // Two bytes of "# " and 4095 more make 4097, one past the limit. The long line is a
        // comment, which shows that the length rule holds for text that would otherwise be
        // skipped.
        ScenarioScript::Parse("dump\n# " + std::string(4095, '#') + "\ndump", "long.tq");
        ADD_FAILURE() << "a 4097-byte line was accepted";
    } catch (const ScenarioError& error) {
        EXPECT_STREQ(error.what(), "long.tq:2: the line is longer than 4096 bytes");
    }
}

TEST(ScenarioScriptTest, ErrorsShowControlBytesEscapedAndLongWordsCut) {
    // The s suffix on the first row keeps the zero byte and what follows it; a plain literal would
    // end there when turned into a string. Control bytes and 0xff must come out as visible
    // escapes, and a word of 1000 letters is cut to its first 80 plus an ellipsis.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ju\0mp\x1b[2J"s, "x.tq:1: unknown command 'ju\\0mp\\x1b[2J'"},
        {"frames \x7f\xff", "x.tq:1: frames wants a whole number of frames from 0 to 10000000, "
                            "not '\\x7f\\xff'"},
        {std::string(1000, 'z'), "x.tq:1: unknown command '" + std::string(80, 'z') + "\u2026'"},
    };
    for (const auto& [line, message] : cases) {
        try {
            ScenarioScript::Parse(line, "x.tq");
            ADD_FAILURE() << "accepted " << testing::PrintToString(line);
        } catch (const ScenarioError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
    try {
        // The source name gets the same escaping as the script text. A raw zero byte in it would
        // end the C string returned by what() before the line number, and a raw newline would
        // split the message in two.
        ScenarioScript::Parse("dump\njump", "bad\nname\0.tq"s);
        ADD_FAILURE() << "accepted jump";
    } catch (const ScenarioError& error) {
        EXPECT_STREQ(error.what(), "bad\\nname\\0.tq:2: unknown command 'jump'");
    }
}

TEST(ScenarioScriptTest, AnEndlessOrHugeInputEndsWithAnErrorAfterABoundedRead) {
    try {
        // This device gives zero bytes without end, so the call can return only if reading stops
        // at a limit. It holds no line ends either, yet the expected message is the one about the
        // script's length, not the line's.
        ScenarioScript::Load("/dev/zero", std::cin);
        ADD_FAILURE() << "/dev/zero was read as a script";
    } catch (const ScenarioError& error) {
        EXPECT_STREQ(error.what(), "/dev/zero: the script is longer than 16777216 bytes");
    }
    std::string lines;
    // Builds valid lines until the total is past the limit, so size is the sole reason to refuse
    // them. With the 16777216 bytes named in the message above, 3355444 lines of 5 bytes give
    // 16777220.
    while (lines.size() <= ScenarioScript::MAX_SCRIPT_BYTES) {
        lines += "dump\n";
    }
    std::istringstream input(lines);
    EXPECT_THROW(ScenarioScript::Load("-", input), ScenarioError);
}

TEST(ScenarioScriptTest, LoadsFilesAndStandardInput) {
    const auto path = std::filesystem::temp_directory_path() / "ScenarioScriptTest.tq";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(path) << "frames 3\ndump\n";
    EXPECT_EQ(ScenarioScript::Load(path.string(), std::cin).Commands().size(), 2u);
    std::filesystem::remove(path);

    std::istringstream input("tap 1 1\n");
    // The path "-" selects the stream passed in, and the script then reports "<stdin>" as its
    // source.
    const ScenarioScript fromInput = ScenarioScript::Load("-", input);
    EXPECT_EQ(fromInput.Source(), "<stdin>");
    EXPECT_EQ(fromInput.Commands().size(), 1u);

    std::istringstream bad("\nwarp 9\n");
    // The inner catch checks the message and then rethrows the same error for EXPECT_THROW to see.
    // Without the rethrow the outer check would report that nothing was thrown.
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
    // One path does not exist and the other exists but is a folder. They need different messages,
    // and both must begin with the path that was asked for.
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
