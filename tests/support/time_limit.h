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

// What a reproducer of a hang may take before it counts as hung: 30 s in a
// release build, 150 s with the sanitizers or without optimisation. The bound
// only tells a hang from an end: the code takes a small part of it even with
// every core of the machine busy. How fast it should be is measured in bench/.
std::chrono::milliseconds HangBudget();

}  // namespace quodrel::test
