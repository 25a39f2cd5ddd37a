#pragma once

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// What a writer killed in the middle of its work left: the last step it reported done, and
// how it ended.
struct KilledWriter {
    int lastReported = 0;
    int status = 0;

    bool WasKilled() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

    // Forks a child that runs `write`, which writes the number of every finished step to the
    // file descriptor it is given and never returns; waits (at most 5 s) for its first report,
    // lets it run for `pause` more, kills it with SIGKILL and collects every report it sent.
    static KilledWriter Run(const std::function<void(int report)>& write,
                            std::chrono::microseconds pause) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) {
            throw std::runtime_error("no pipe for the writer's reports");
        }
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == -1) {
            throw std::runtime_error("the writer could not be forked");
        }
        if (child == 0) {
            close(pipeEnds[0]);
            write(pipeEnds[1]);
            _exit(0);
        }
        close(pipeEnds[1]);
        KilledWriter result;
        int step = 0;
        pollfd firstReport{pipeEnds[0], POLLIN, 0};
        if (poll(&firstReport, 1, 5000) == 1 &&
            read(pipeEnds[0], &step, sizeof step) == sizeof step) {
            result.lastReported = step;
        }
        std::this_thread::sleep_for(pause);
        kill(child, SIGKILL);
        waitpid(child, &result.status, 0);
        while (read(pipeEnds[0], &step, sizeof step) == sizeof step) {
            result.lastReported = step;
        }
        close(pipeEnds[0]);
        return result;
    }
};

} // namespace testsupport
