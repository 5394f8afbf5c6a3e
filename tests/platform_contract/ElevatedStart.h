#pragma once

// The switch that makes the test program, started again by the elevated start's test, end at
// once with the exit code that follows it.
constexpr const char* ExitWithSwitch = "--exit-with";
