/*
 * Checks that a mapping gives back a file's exact bytes, hands them over when moved, and comes out
 * empty for a missing or empty file, using files written to a temporary folder.
 */
#include "platform/sdl/MappedFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace platform {
namespace {

TEST(MappedFileTest, HoldsTheFileBytesAndIsEmptyWhenThereAreNone) {
    const testsupport::TempFolder folder;
    std::string bytes(70000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The values repeat every 251 bytes, out of step with 4096-byte pages, so a misplaced page
        // would show. Zeros among them are why the strings below take an explicit size.
        bytes[i] = char(i * 7 % 251);
    }
    testsupport::TempFolder::Write(folder.Path() / "font.ttf", bytes);
    testsupport::TempFolder::Write(folder.Path() / "empty.ttf", "");

    MappedFile mapped(folder.Path() / "font.ttf");
    ASSERT_EQ(mapped.Size(), bytes.size());
    EXPECT_EQ(std::string(mapped.Data(), mapped.Size()), bytes);
    // Moved, the mapping goes with it and is released once.
    MappedFile moved = std::move(mapped);
    EXPECT_TRUE(mapped.Empty());
    EXPECT_EQ(std::string(moved.Data(), moved.Size()), bytes);
    moved = MappedFile(folder.Path() / "empty.ttf");
    EXPECT_TRUE(moved.Empty());

    for (const char* name : {"missing.ttf", "empty.ttf", ""}) {
        const MappedFile none(folder.Path() / name);
        EXPECT_TRUE(none.Empty()) << name;
        EXPECT_EQ(none.Data(), nullptr) << name;
    }
}

} // namespace
} // namespace platform
