#include "platform/sdl/LabelSizing.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace platform {
namespace {

using Size = LabelSizing::Size;

struct Frame {
    float drawn;
    Size expected;
};

struct Animation {
    const char* name;
    std::vector<Frame> frames;
};

// One label drawn frame after frame at the sizes given.
TEST(LabelSizingTest, SteadyLabelsAreCopiedOneToOneAndMovingOnesKeepAPictureWhileInItsBand) {
    const std::vector<Animation> animations{
        {"steady, rounded to whole pixels", {{23.6f, {24, 1.0f}}, {23.6f, {24, 1.0f}}}},
        {"steady below the smallest size", {{3.0f, {6, 0.5f}}, {3.0f, {6, 0.5f}}}},
        {"shrinking keeps its picture down to the band, then takes the drawn size",
         {{30.0f, {30, 1.0f}},
          {27.0f, {30, 0.9f}},
          {18.0f, {30, 0.6f}},
          {17.0f, {17, 1.0f}},
          {16.0f, {17, 16.0f / 17.0f}},
          {16.0f, {16, 1.0f}}}},
        {"growing is rasterised larger than drawn, to be scaled down",
         {{10.0f, {10, 1.0f}},
          {12.0f, {20, 0.6f}},
          {20.0f, {20, 1.0f}},
          {21.0f, {35, 0.6f}},
          {21.0f, {21, 1.0f}}}},
    };
    for (const Animation& animation : animations) {
        LabelSizing sizing;
        const int label = 0;
        for (std::size_t i = 0; i < animation.frames.size(); ++i) {
            const Size size = sizing.For(&label, animation.frames[i].drawn);
            EXPECT_EQ(size.pixels, animation.frames[i].expected.pixels)
                << animation.name << ", frame " << i;
            EXPECT_FLOAT_EQ(size.scale, animation.frames[i].expected.scale)
                << animation.name << ", frame " << i;
            sizing.EndFrame();
        }
    }
}

TEST(LabelSizingTest, ADamageNumberShrinkingAwayIsRasterisedAFewTimesNotEveryFrame) {
    LabelSizing sizing;
    const int label = 0;
    std::set<int> rasterised;
    for (int frame = 0; frame <= 60; ++frame) {
        const float drawn = 36.0f * float(60 - frame) / 60.0f;
        const Size size = sizing.For(&label, drawn);
        rasterised.insert(size.pixels);
        // Never drawn larger than its picture, so never blurred by scaling up.
        EXPECT_LE(size.scale, 1.0f) << frame;
        sizing.EndFrame();
    }
    EXPECT_LE(rasterised.size(), 6u);
}

TEST(LabelSizingTest, EachLabelIsSizedAloneAndForgottenOnceNotDrawn) {
    LabelSizing sizing;
    const int shrinking = 0, steady = 0;
    sizing.For(&shrinking, 30.0f);
    sizing.For(&steady, 20.0f);
    sizing.EndFrame();
    EXPECT_EQ(sizing.For(&shrinking, 25.0f), (Size{30, 25.0f / 30.0f}));
    EXPECT_EQ(sizing.For(&steady, 20.0f), (Size{20, 1.0f}));
    sizing.EndFrame();
    // A frame without the shrinking label: it is forgotten, and a label drawn at its address
    // afterwards (a new one) starts steady.
    sizing.For(&steady, 20.0f);
    sizing.EndFrame();
    EXPECT_EQ(sizing.Remembered(), 1u);
    EXPECT_EQ(sizing.For(&shrinking, 22.0f), (Size{22, 1.0f}));
    // Without an identity a label is taken as steady every time.
    EXPECT_EQ(sizing.For(nullptr, 22.0f), (Size{22, 1.0f}));
    EXPECT_EQ(sizing.For(nullptr, 12.0f), (Size{12, 1.0f}));
}

} // namespace
} // namespace platform
