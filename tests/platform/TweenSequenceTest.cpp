/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * unit. Each test builds a sequence, steps the engine with Run, usually in quarter-second frames,
 * and then compares scales, or the notes that callbacks left with the engine time. Callbacks fire
 * within a frame, so a note carries the time of the frame that reached it, not its exact place on
 * the timeline. The later tests cover looping, early completion, killing, and which tweens a
 * sequence refuses.
 */
#include "platform/TweenSequence.h"

#include "TweenTestScene.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

class TweenSequenceTest : public TweenTestScene {
protected:
    // A linear scale tween, the building block of most cases here.
    Tween Grow(Transform& t, float to, float duration = 1.0f) {
        // Linear easing gives equal steps per frame: from 1 to 2 in one second is 0.25 a frame.
        // Such values are exact in a float, which is why many tests can compare with EXPECT_EQ.
        return tweens.Scale(t, {to, to}, duration).SetEase(Ease::Linear);
    }

    // Scale after each of `frames` quarter-second frames.
    std::vector<float> Sample(const Transform& t, int frames) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            seen.push_back(t.localScale.x);
        }
        return seen;
    }

    // Records what happened and when, in engine seconds.
    std::function<void()> Note(const std::string& what) {
        return
            [this, what] { notes.push_back(what + "@" + std::to_string(engine.Clock().Time())); };
    }

    // Kept in the order the callbacks ran, so comparing the whole vector checks order and count as
    // well as times.
    std::vector<std::string> notes;
};

TEST_F(TweenSequenceTest, AppendedTweensPlayOneAfterAnotherEachFromWhereTheLastEnded) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.NewSequence().Append(Grow(t, 2.0f)).Append(Grow(t, 4.0f));
    // The second tween starts from the 2 that the first one reached, so its steps are (4 - 2) / 4
    // = 0.5.
    EXPECT_EQ(Sample(t, 8), (std::vector<float>{1.25f, 1.5f, 1.75f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, ALaterPartReadsItsStartWhenItsTurnComes) {
    Transform& first = scene->CreateObject("First").GetTransform();
    Transform& second = scene->CreateObject("Second").GetTransform();
    tweens.NewSequence().Append(Grow(first, 2.0f)).Append(Grow(second, 4.0f));
    Run(2);
    // Changed at 0.5 s, before the second tween's turn at 1 s. At 1.5 s it is halfway from 3 to 4,
    // which is 3.5; a start read while building would give 2.5, halfway from 1 to 4.
    second.localScale = {3.0f, 3.0f};
    Run(4);
    EXPECT_EQ(first.localScale.x, 2.0f);
    EXPECT_FLOAT_EQ(second.localScale.x, 3.5f);
}

TEST_F(TweenSequenceTest, JoinedAndInsertedTweensRunAlongside) {
    Transform& a = scene->CreateObject("A").GetTransform();
    Transform& b = scene->CreateObject("B").GetTransform();
    Transform& c = scene->CreateObject("C").GetTransform();
    // Join starts b together with a, at 0 s. Insert places c at 0.5 s of the sequence, so after
    // two frames c is still at 1, and one frame later it is halfway.
    tweens.NewSequence()
        .Append(Grow(a, 2.0f))
        .Join(Grow(b, 3.0f))
        .Insert(0.5f, Grow(c, 2.0f, 0.5f));
    Run(2);
    EXPECT_FLOAT_EQ(a.localScale.x, 1.5f);
    EXPECT_FLOAT_EQ(b.localScale.x, 2.0f);
    EXPECT_EQ(c.localScale.x, 1.0f);
    Run(1);
    EXPECT_FLOAT_EQ(c.localScale.x, 1.5f);
    Run(1);
    EXPECT_EQ(a.localScale.x, 2.0f);
    EXPECT_EQ(b.localScale.x, 3.0f);
    EXPECT_EQ(c.localScale.x, 2.0f);
}

TEST_F(TweenSequenceTest, CallbacksAndPausesKeepTheirPlaceInTime) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.NewSequence()
        .AppendCallback(Note("start"))
        .Append(Grow(t, 2.0f, 0.5f).OnComplete(Note("grown")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("after the pause"))
        .InsertCallback(0.25f, Note("quarter"))
        .OnComplete(Note("done"));
    Run(6);
    // A callback at time zero fires in the first frame, which ends at 0.25 s, and so shares its
    // time with "quarter" but comes first. The inserted callback does not move the appended ones:
    // 0.5 s of growth plus 0.5 s of pause still gives 1 s.
    EXPECT_EQ(notes,
              (std::vector<std::string>{"start@0.250000", "quarter@0.250000", "grown@0.500000",
                                        "after the pause@1.000000", "done@1.000000"}));
}

TEST_F(TweenSequenceTest, ALongFrameRunsEveryPartToItsEndInOrder) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.NewSequence()
        .Append(tweens.Move(t, {10.0f, 0.0f}, 1.0f))
        .AppendCallback(Note("right"))
        .Append(tweens.Move(t, {10.0f, 10.0f}, 1.0f))
        .AppendCallback(Note("up"))
        .Append(tweens.Scale(t, {2.0f, 2.0f}, 1.0f));
    // One frame of ten seconds covers all three seconds of the sequence. No part or callback may
    // be skipped, and both notes carry the time of that single frame.
    Run(1, 10.0);
    EXPECT_EQ(t.Position(), (Vector2{10.0f, 10.0f}));
    EXPECT_EQ(t.localScale.x, 2.0f);
    EXPECT_EQ(notes, (std::vector<std::string>{"right@10.000000", "up@10.000000"}));
}

TEST_F(TweenSequenceTest, AnEndlessYoYoPulsesThereAndBack) {
    Transform& marker = scene->CreateObject("IndicatorLastLevel").GetTransform();
    tweens.NewSequence()
        .Append(Grow(marker, 0.8f))
        .Append(Grow(marker, 1.0f))
        .SetLoops(-1, LoopType::YoYo);
    const std::vector<float> seen = Sample(marker, 16);
    // One pass is 1 to 0.8 and back in eight frames, 0.05 a frame. The second eight frames play it
    // backwards, which looks the same because the pass is symmetrical.
    const std::vector<float> expected{0.95f, 0.9f, 0.85f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f,
                                      0.95f, 0.9f, 0.85f, 0.8f, 0.85f, 0.9f, 0.95f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 1e-6f) << "frame " << i + 1;
    }
    Run(1000);
    // A thousand more frames are 250 s, or 125 further passes. The sequence must still be running
    // and must not have drifted past either end.
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    EXPECT_GE(marker.localScale.x, 0.8f);
    EXPECT_LE(marker.localScale.x, 1.0f);
}

TEST_F(TweenSequenceTest, AYoYoFiresEachCallbackOncePerCrossing) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.NewSequence()
        .AppendCallback(Note("start"))
        .Append(Grow(t, 2.0f, 0.5f))
        .AppendCallback(Note("end"))
        .SetLoops(3, LoopType::YoYo);
    Run(8);
    // The passes turn at 0.5 s and 1 s, and a callback sitting on a turning point fires once
    // there, not once for each direction. The third pass ends at 1.5 s; the remaining frames add
    // nothing.
    EXPECT_EQ(notes, (std::vector<std::string>{"start@0.250000", "end@0.500000", "start@1.000000",
                                               "end@1.500000"}));
}

TEST_F(TweenSequenceTest, ARestartedSequenceBeginsAgainFromItsStart) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.NewSequence()
        .AppendCallback(Note("pass"))
        .Append(Grow(t, 2.0f))
        .Append(Grow(t, 3.0f))
        .SetLoops(2);
    // The ninth value is 1.25, not above 3: the second pass goes back to the scale the first one
    // started from.
    EXPECT_EQ(Sample(t, 16),
              (std::vector<float>{1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f, 1.25f, 1.5f,
                                  1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f}));
    // The frame that ends at 2 s only finishes the first pass. The second begins with the next
    // frame, so its note says 2.25.
    EXPECT_EQ(notes, (std::vector<std::string>{"pass@0.250000", "pass@2.250000"}));
}

TEST_F(TweenSequenceTest, CompletingASequenceRunsTheCallbacksItHadStillToReach) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    tweens.NewSequence()
        .Append(Grow(t, 2.0f))
        .AppendCallback(Note("half"))
        .Append(Grow(t, 3.0f).OnComplete(Note("grown")))
        .OnComplete(Note("done"));
    Run(1);
    // Called at 0.25 s, with both callbacks and the second tween still ahead. They run in timeline
    // order, all with the same time because the clock does not move.
    tweens.CompleteAll();
    EXPECT_EQ(t.localScale.x, 3.0f);
    EXPECT_EQ(notes,
              (std::vector<std::string>{"half@0.250000", "grown@0.250000", "done@0.250000"}));
}

TEST_F(TweenSequenceTest, ACallbackEndingAllTweensCompletesItsOwnSequenceAfterTheStep) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    Transform& other = scene->CreateObject("Other").GetTransform();
    int completions = 0;
    tweens.Scale(other, {5.0f, 5.0f}, 10.0f);
    // The callback calls CompleteAll while this very sequence is being stepped. It must still
    // reach its end, and its completion must be reported once, not once for the step and again for
    // the call.
    tweens.NewSequence()
        .InsertCallback(0.25f, [&] { tweens.CompleteAll(); })
        .Append(Grow(t, 2.0f))
        .OnComplete([&] { ++completions; });
    Run(1);
    EXPECT_EQ(t.localScale.x, 2.0f);
    EXPECT_EQ(other.localScale.x, 5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSequenceTest, KillingASequenceStopsItsPartsWhereTheyStand) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    Tween part = Grow(t, 2.0f);
    TweenSequence sequence = tweens.NewSequence();
    sequence.Append(part).AppendCallback(Note("end"));
    Run(2);
    // Has no effect while the part belongs to a sequence: the scale still moves from 1.5 to 1.75
    // in the next frame.
    part.Kill();
    Run(1);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.75f) << "a part is stopped through its sequence only";
    sequence.Kill();
    EXPECT_FALSE(part.IsActive());
    Run(4);
    EXPECT_FLOAT_EQ(t.localScale.x, 1.75f);
    EXPECT_TRUE(notes.empty());
}

TEST_F(TweenSequenceTest, OnlyFreshFiniteTweensCanJoinASequenceStillBeingBuilt) {
    Transform& t = scene->CreateObject("Label").GetTransform();
    Tween moved = Grow(t, 2.0f);
    Tween endless = Grow(t, 2.0f).SetLoops(-1, LoopType::YoYo);
    Tween finished = Grow(t, 2.0f);
    finished.Kill();
    TweenSequence started = tweens.NewSequence();
    started.Append(Grow(t, 3.0f));
    // This frame makes `moved` and `started` unfit: one has already played, the other can no
    // longer take parts. `sequence` is created after it and no frame follows, so it stays open for
    // building.
    Run(1);

    TweenSequence sequence = tweens.NewSequence();
    EXPECT_THROW(sequence.Append(moved), std::logic_error);
    EXPECT_THROW(sequence.Append(endless), std::logic_error);
    EXPECT_THROW(sequence.Append(finished), std::logic_error);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    // The tween passed in is new, so the refusal is due to the sequence having started.
    EXPECT_THROW(started.Append(Grow(t, 4.0f)), std::logic_error);
    // std::invalid_argument derives from std::logic_error, so this check is narrower than those
    // above: a plain logic_error would fail it.
    EXPECT_THROW(sequence.AppendInterval(-1.0f), std::invalid_argument);
    Tween fresh = Grow(t, 2.0f);
    // From here on the tween belongs to this sequence, so a second sequence cannot take it and its
    // own delay can no longer be set.
    sequence.Append(fresh);
    EXPECT_THROW(tweens.NewSequence().Append(fresh), std::logic_error);
    EXPECT_THROW(fresh.SetDelay(1.0f), std::logic_error);
}

} // namespace
} // namespace platform
