#pragma once
// Tests of inputs that once made the program hang: the code runs in a child
// process that is killed when it overruns, so a hang fails the test instead of
// stopping the test program.

#include <chrono>
#include <functional>

namespace quodrel::test {

// Runs body in a child process; true when the child ends normally within limit.
// Nothing the body does reaches this process.
bool EndsWithin(std::chrono::milliseconds limit, const std::function<void()>& body);

// How many times the time a release build takes a build with the sanitizers or
// without optimisation may take: 5, and 1 in a release build.
int SlowBuildFactor();

// What a reproducer of a hang may take: 1 s in a release build, 5 s in a build
// with the sanitizers or without optimisation.
std::chrono::milliseconds HangBudget();

}  // namespace quodrel::test
