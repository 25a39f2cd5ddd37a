// Times programs from their start to their first frame on screen, which they report by
// writing a byte to the file descriptor named in TAPQUEST_READY_FD, and from the quit they are
// sent (SIGTERM, which SDL turns into the window's close) to their exit. Runs of the programs
// are interleaved so that a busy moment of the machine costs each the same, and every program
// after the first is also given as the median of its ratios to the first in the same round.
// With --hold the quit is sent that many seconds after the first frame, and the resident
// memory of each is read just before.
//
//   tapquest_startuptime [--hold SECONDS] RUNS PROGRAM [ARGS...] [-- PROGRAM [ARGS...]]...
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double firstFrameMs = -1;
    double quitMs = -1;
    double totalMs = -1;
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

double Since(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

Sample RunOnce(const std::vector<std::string>& command, double hold) {
    int ready[2];
    if (pipe(ready) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        // The programs' own output would only bury the figures.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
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
        sample.firstFrameMs = Since(start);
    }
    close(ready[0]);
    if (hold > 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(hold));
        sample.rssKb = StatusField(child, "VmRSS");
        sample.peakKb = StatusField(child, "VmHWM");
    }
    const Clock::time_point quit = Clock::now();
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    sample.quitMs = Since(quit);
    sample.totalMs = Since(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", command[0].c_str(), status);
    }
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

template <class Field> std::vector<double> Column(const std::vector<Sample>& samples, Field field) {
    std::vector<double> values;
    for (const Sample& s : samples) {
        values.push_back(double(s.*field));
    }
    return values;
}

// The median over the rounds of `field` of one program divided by that of the reference.
template <class Field>
double PairedRatio(const std::vector<Sample>& program, const std::vector<Sample>& reference,
                   Field field) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i) {
        ratios.push_back(double(program[i].*field) / double(reference[i].*field));
    }
    return Median(ratios);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    double hold = 0;
    if (args.size() >= 2 && args[0] == "--hold") {
        hold = std::atof(args[1].c_str());
        args.erase(args.begin(), args.begin() + 2);
    }
    const int runs = args.size() >= 2 ? std::atoi(args[0].c_str()) : 0;
    if (runs <= 0) {
        std::fprintf(stderr, "usage: tapquest_startuptime [--hold SECONDS] RUNS PROGRAM [ARGS...] "
                             "[-- PROGRAM [ARGS...]]...\n");
        return 2;
    }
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
        const std::vector<Sample>& s = samples[c];
        const std::vector<double> first = Column(s, &Sample::firstFrameMs);
        const std::vector<double> quit = Column(s, &Sample::quitMs);
        std::printf("%s (%d runs): first frame median %.1f ms (min %.1f, max %.1f); quit median "
                    "%.1f ms (max %.1f); start to exit median %.1f ms",
                    commands[c][0].c_str(), runs, Median(first),
                    *std::min_element(first.begin(), first.end()),
                    *std::max_element(first.begin(), first.end()), Median(quit),
                    *std::max_element(quit.begin(), quit.end()),
                    Median(Column(s, &Sample::totalMs)));
        if (hold > 0) {
            std::printf("; %.2f s after the first frame resident %.1f MB, peak %.1f MB", hold,
                        Median(Column(s, &Sample::rssKb)) / 1024,
                        Median(Column(s, &Sample::peakKb)) / 1024);
        }
        if (c > 0) {
            std::printf("; paired ratio to %s: first frame %.2fx, start to exit %.2fx",
                        commands[0][0].c_str(), PairedRatio(s, samples[0], &Sample::firstFrameMs),
                        PairedRatio(s, samples[0], &Sample::totalMs));
        }
        std::printf("\n");
    }
    return 0;
}
