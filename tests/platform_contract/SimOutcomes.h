#pragma once

#include "platform/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

// The code of the IoError that `action` throws; 0 when it throws none.
inline int ioErrorCode(const std::function<void()>& action)
{
    try {
        action();
    } catch (const platform::IoError& error) {
        return error.code();
    }
    return 0;
}

// One row of a table of actions on the simulated machine and the error code each must end in.
struct SimOutcome {
    const char* what;
    std::function<void()> action;
    int code;
};

inline void expectOutcomes(std::initializer_list<SimOutcome> outcomes)
{
    for (const auto& outcome : outcomes) {
        EXPECT_EQ(ioErrorCode(outcome.action), outcome.code) << outcome.what;
    }
}
