#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace brellion::test {

// Success when `action` throws an `Exception` whose what() is exactly `expected`;
// otherwise a failure naming `statement` and what it did instead.
template <typename Exception, typename Action>
::testing::AssertionResult throwsWithMessage(Action&& action, const char* statement, const std::string& expected) {
    try {
        action();
    } catch (const Exception& error) {
        if (expected == error.what()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << statement << " throws another message.\n"
                                             << "Expected: " << expected << "\n  Actual: " << error.what();
    } catch (const std::exception& other) {
        return ::testing::AssertionFailure() << statement << " throws another exception: " << other.what();
    } catch (...) {
        return ::testing::AssertionFailure() << statement << " throws something that is no std::exception";
    }
    return ::testing::AssertionFailure() << statement << " throws nothing";
}

}  // namespace brellion::test

// Expects `statement` to throw `type` with exactly the message `message`.
#define EXPECT_THROW_MSG(statement, type, message)                                                   \
    GTEST_ASSERT_(::brellion::test::throwsWithMessage<type>([&] { statement; }, #statement, message), \
                  GTEST_NONFATAL_FAILURE_)
