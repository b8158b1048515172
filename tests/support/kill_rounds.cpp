/*
 * Runs each round as fork, count acknowledgements, kill, drain the pipe, check. The last step
 * number is carried through all rounds: the pipe raises it, and afterKill may correct it before
 * the next round starts.
 */
#include "support/kill_rounds.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

// A read may deliver fewer bytes than an int has, so it loops until the number is whole. On end of
// data or an error it returns false, and value may then be half overwritten; callers use it only
// after true.
bool readAck(int fd, int& value) {
    char* into = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(fd, into + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int killRepeatedly(int rounds, int maxAcksBeforeKill, std::uint32_t seed, const std::function<void(int ackFd)>& work,
                   const std::function<int(int lastAcknowledged)>& afterKill) {
    std::mt19937 rng(seed);
    int acknowledged = 0;
    for (int round = 0; round < rounds && !::testing::Test::HasFailure(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            break;
        }
        const pid_t pid = fork();
        if (pid < 0) {
            ADD_FAILURE() << "no fork";
            break;
        }
        if (pid == 0) {
            close(fds[0]);
            work(fds[1]);
            _exit(5);  // work never ends by itself
        }
        // While the parent held its write end open, the drain after the kill would never see the
        // end of the pipe and would hang.
        close(fds[1]);
        const int killAfter = std::uniform_int_distribution<int>(0, maxAcksBeforeKill)(rng);
        int value = 0;
        for (int received = 0; received < killAfter && readAck(fds[0], value); ++received) acknowledged = value;
        kill(pid, SIGKILL);
        int status = 0;
        // Steps acknowledged just before the kill may still sit in the pipe, so they are read
        // before afterKill gets the last number.
        waitpid(pid, &status, 0);
        while (readAck(fds[0], value)) acknowledged = value;
        close(fds[0]);
        if (!WIFSIGNALED(status)) {
            ADD_FAILURE() << "the child stopped by itself with status " << status;
            break;
        }
        acknowledged = afterKill(acknowledged);
    }
    return acknowledged;
}

}  // namespace testing_support
