// Waiting for what finishes in its own time (a thread, the audio device, a
// started program): the condition is polled until it holds or a deadline
// passes, generous enough for a loaded machine.
#pragma once
#include <chrono>
#include <functional>

namespace test_support {

constexpr std::chrono::milliseconds wait_deadline{10000};

// True as soon as `done` holds; false once the deadline has passed without.
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds deadline = wait_deadline);

}  // namespace test_support
