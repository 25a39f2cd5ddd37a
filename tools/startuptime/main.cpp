// Times programs from their start to their first frame on screen, which they report by
// writing a byte to the file descriptor named in TAPQUEST_READY_FD; runs of the programs are
// interleaved so that a busy moment of the machine costs each the same. With --hold it also
// reads the resident memory of each after that many seconds of running.
//
//   tapquest_startuptime [--hold SECONDS] RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double milliseconds = -1;
    long rssKb = 0;
    long peakKb = 0;
};

long StatusField(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field + ":", 0) == 0) {
            return std::atol(line.c_str() + field.size() + 1);
        }
    }
    return 0;
}

Sample RunOnce(const std::vector<std::string>& command, double hold) {
    int ready[2];
    if (pipe(ready) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        setenv("TAPQUEST_READY_FD", std::to_string(ready[1]).c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::perror("exec");
        _exit(127);
    }
    close(ready[1]);
    Sample sample;
    pollfd wait{ready[0], POLLIN, 0};
    char byte = 0;
    if (poll(&wait, 1, 20000) == 1 && read(ready[0], &byte, 1) == 1) {
        sample.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
    }
    close(ready[0]);
    if (hold > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(hold));
        sample.rssKb = StatusField(child, "VmRSS");
        sample.peakKb = StatusField(child, "VmHWM");
    }
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    double hold = 0;
    if (args.size() >= 2 && args[0] == "--hold") {
        hold = std::atof(args[1].c_str());
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: tapquest_startuptime [--hold SECONDS] RUNS PROGRAM [ARGS...] "
                             "[-- PROGRAM [ARGS...]]...\n");
        return 2;
    }
    const int runs = std::atoi(args[0].c_str());
    std::vector<std::vector<std::string>> commands(1);
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--") {
            commands.emplace_back();
        } else {
            commands.back().push_back(args[i]);
        }
    }
    std::vector<std::vector<Sample>> samples(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t c = 0; c < commands.size(); ++c) {
            samples[c].push_back(RunOnce(commands[c], hold));
        }
    }
    for (std::size_t c = 0; c < commands.size(); ++c) {
        std::vector<double> ms, rss, peak;
        for (const Sample& s : samples[c]) {
            ms.push_back(s.milliseconds);
            rss.push_back(double(s.rssKb) / 1024);
            peak.push_back(double(s.peakKb) / 1024);
        }
        std::printf("%s: first frame median %.1f ms (min %.1f, max %.1f, %d runs)",
                    commands[c][0].c_str(), Median(ms), *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), runs);
        if (hold > 0) {
            std::printf("; after %.0f s resident %.1f MB, peak %.1f MB", hold, Median(rss),
                        Median(peak));
        }
        std::printf("\n");
    }
    return 0;
}
