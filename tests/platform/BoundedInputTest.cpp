/*
 * Checks that a stream is read up to a given number of bytes and that the result tells three
 * endings apart: the whole input, input beyond the bound, and a failed read.
 */
#include "platform/BoundedInput.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <streambuf>

namespace platform {
namespace {

using Status = BoundedInput::Status;

// A stream buffer whose every read fails, as a disk error would.
class FailingBuffer : public std::streambuf {
protected:
    int_type underflow() override { throw std::runtime_error("input/output error"); }
};

TEST(BoundedInput, ReadsAStreamUpToItsBoundAndRefusesOneByteMore) {
    const std::string limitLong(200'000, 'a');
    std::istringstream exact(limitLong);
    const BoundedInput::Result whole = BoundedInput::Read(exact, limitLong.size());
    EXPECT_EQ(whole.status, Status::Whole);
    EXPECT_EQ(whole.text, limitLong);

    std::istringstream longer(limitLong + "b");
    EXPECT_EQ(BoundedInput::Read(longer, limitLong.size()).status, Status::TooLong);

    // With a bound of zero an empty stream is still whole, so reaching the bound alone is no
    // reason to refuse.
    std::istringstream empty("");
    EXPECT_EQ(BoundedInput::Read(empty, 0).status, Status::Whole);
}

TEST(BoundedInput, AnEndlessSourceEndsWithARefusal) {
    std::ifstream zero("/dev/zero", std::ios::binary);
    ASSERT_TRUE(zero);
    EXPECT_EQ(BoundedInput::Read(zero, 1024 * 1024).status, Status::TooLong);
}

TEST(BoundedInput, AReadErrorIsReportedNotTakenForTheEnd) {
    FailingBuffer buffer;
    // The istream's read functions catch the buffer's exception and set badbit, so a failure looks
    // like a short read unless that bit is examined.
    std::istream in(&buffer);
    EXPECT_EQ(BoundedInput::Read(in, 100).status, Status::Failed);
}

} // namespace
} // namespace platform
