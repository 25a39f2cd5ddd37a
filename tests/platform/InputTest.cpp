/*
 * Checks that a key counts as newly pressed only once while it is held, however many presses
 * arrive.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(InputTest, AKeyGoesDownOnceHoweverOftenItIsPressedWhileHeld) {
    Input input;
    input.BeginFrame();
    input.PressKey(Key::Space);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    EXPECT_TRUE(input.GetKey(Key::Space));
    EXPECT_FALSE(input.GetKeyDown(Key::Escape));
    // Held on: repeated presses in later frames are no new press.
    for (int frame = 0; frame < 3; ++frame) {
        input.BeginFrame();
        input.PressKey(Key::Space);
        EXPECT_FALSE(input.GetKeyDown(Key::Space));
        EXPECT_TRUE(input.GetKey(Key::Space));
    }
    input.BeginFrame();
    input.ReleaseKey(Key::Space);
    EXPECT_FALSE(input.GetKey(Key::Space));
    // Release and press within one frame still make a new press; the key need not stay up until
    // the next BeginFrame.
    input.PressKey(Key::Space);
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
}

} // namespace
} // namespace platform
