#pragma once
// Crash tests: a child process does numbered steps and acknowledges each on a
// pipe; it is killed with SIGKILL after a random number of them, round after
// round, and the test checks what it left behind after every kill.
#include <cstdint>
#include <functional>

namespace testing_support {

// In each round a child runs `work(ackFd)`, which never returns and writes
// the int number of each finished step to ackFd. After 0 to
// maxAcksBeforeKill acknowledgements it is killed, and `afterKill(last)` is
// called with the last step it acknowledged (the one before the round if
// none); its result is what the next round counts from. Stops after the
// first round with a failure. Returns the last step counted.
int killRepeatedly(int rounds, int maxAcksBeforeKill, std::uint32_t seed, const std::function<void(int ackFd)>& work,
                   const std::function<int(int lastAcknowledged)>& afterKill);

}  // namespace testing_support
