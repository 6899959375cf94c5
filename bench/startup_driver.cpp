// Starts programs alternately, many times each, in a fresh working directory that holds
// the profile table, and reports for each the median time from spawn to the first-paint
// line it prints (see first_paint.h) and its median peak resident set. The first program
// is the baseline the others are held against.
//
//   zelmora_startup_driver RUNS BASELINE PROGRAM...
//
// Each program is one argument: the executable's path and its options, space-separated.
#include "support/gui_fixture.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double kTimeRatioTarget = 1.20;
constexpr double kExtraMemoryTargetMiB = 4;

struct Sample {
    double Milliseconds = 0;
    double CpuMilliseconds = 0; // user and system time of the whole run: less hurt by load
    double PeakMiB = 0; // the whole run's maximum resident set
    double PeakAtPaintMiB = 0; // VmHWM when the first paint had finished
};

struct Program {
    std::string Text; // for the report: the executable's file name and its options
    std::vector<std::string> Words;
    std::vector<Sample> Samples;
};

long long MonotonicNs() {
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::optional<Sample> RunOnce(const Program& program) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv;
    for (const std::string& word : program.Words)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const long long spawned = MonotonicNs();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawnError != 0) {
        close(out[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(spawnError));
        return std::nullopt;
    }

    std::string output;
    char buffer[512];
    for (;;) {
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(out[0]);

    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;

    const std::string tag = "first-paint ";
    const std::size_t line = output.find(tag);
    if (line == std::string::npos)
        return std::nullopt;
    const char* const numbers = output.c_str() + line + tag.size();
    char* end = nullptr;
    const long long paintedNs = std::strtoll(numbers, &end, 10);
    const long peakAtPaintKiB = std::strtol(end, nullptr, 10);
    if (end == numbers)
        return std::nullopt;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return Sample { static_cast<double>(paintedNs - spawned) / 1e6,
        ms(usage.ru_utime) + ms(usage.ru_stime), static_cast<double>(usage.ru_maxrss) / 1024.0,
        static_cast<double>(peakAtPaintKiB) / 1024.0 };
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> Column(const Program& program, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : program.Samples)
        values.push_back(sample.*field);
    return values;
}

// A working directory holding the generated profile table, or the test fixture's small
// table when this build has not generated it; removed again at the end.
class TableDirectory {
public:
    TableDirectory() {
        char pattern[] = "/tmp/zelmora-startup-XXXXXX";
        if (mkdtemp(pattern) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        path_ = pattern;
        const std::string table = path_ + "/kalbor.klb";
        std::ifstream generated(ZELMORA_TABLE_FILE, std::ios::binary);
        std::ofstream copy(table, std::ios::binary);
        if (generated) {
            copy << generated.rdbuf();
            std::printf("Profile table: %s\n", ZELMORA_TABLE_FILE);
        } else {
            const std::vector<std::uint8_t> bytes = EncodeTableFile(SmallTables());
            copy.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
            std::printf("Profile table: the small test table (%s not built)\n", ZELMORA_TABLE_FILE);
        }
        if (!copy || chdir(path_.c_str()) != 0) {
            std::perror("cannot prepare the working directory");
            std::exit(1);
        }
    }
    ~TableDirectory() {
        std::remove((path_ + "/kalbor.klb").c_str());
        rmdir(path_.c_str());
    }
    TableDirectory(const TableDirectory&) = delete;
    TableDirectory& operator=(const TableDirectory&) = delete;

private:
    std::string path_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS BASELINE PROGRAM...\n", argv[0]);
        return 2;
    }
    const long runs = std::strtol(argv[1], nullptr, 10);
    if (runs < 1 || runs > 10000) {
        std::fprintf(stderr, "RUNS must be 1 to 10000\n");
        return 2;
    }
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i) {
        Program program { {}, {}, {} };
        std::istringstream words(argv[i]);
        for (std::string word; words >> word;)
            program.Words.push_back(word);
        if (program.Words.empty())
            return 2;
        const std::string& path = program.Words[0];
        program.Text = path.substr(path.find_last_of('/') + 1);
        for (std::size_t w = 1; w < program.Words.size(); ++w)
            program.Text += " " + program.Words[w];
        // The working directory changes below; the programs' paths must not depend on it.
        if (char* absolute = realpath(program.Words[0].c_str(), nullptr)) {
            program.Words[0] = absolute;
            std::free(absolute);
        }
        programs.push_back(std::move(program));
    }
    // The same program from two builds is told apart by its build folder, from the last
    // folder the builds' paths share whole: "build" and "old/build" for /w/build and
    // /w/old/build.
    std::vector<std::string> builds;
    for (const Program& program : programs) {
        const std::string& path = program.Words[0];
        builds.push_back(path.substr(0, path.find_last_of('/', path.find_last_of('/') - 1)));
    }
    std::vector<std::string> texts;
    for (const Program& program : programs)
        texts.push_back(program.Text);
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::string& build = builds[i];
        std::size_t same = build.size();
        for (std::size_t j = 0; j < programs.size(); ++j) {
            if (j == i || texts[j] != texts[i])
                continue;
            std::size_t common = 0;
            while (common < same && common < builds[j].size() && build[common] == builds[j][common])
                ++common;
            same = common;
        }
        if (same == build.size() && std::count(texts.begin(), texts.end(), texts[i]) < 2)
            continue;
        const std::size_t slash = same == 0 ? std::string::npos : build.find_last_of('/', same - 1);
        programs[i].Text
            = build.substr(slash == std::string::npos ? 0 : slash + 1) + ": " + programs[i].Text;
    }

    const TableDirectory directory;
    // Round-robin, each round starting with the next program, so that no program always
    // runs right after the same one.
    const std::size_t count = programs.size();
    for (long round = 0; round < runs; ++round) {
        for (std::size_t k = 0; k < count; ++k) {
            Program& program = programs[(static_cast<std::size_t>(round) + k) % count];
            const std::optional<Sample> sample = RunOnce(program);
            if (!sample) {
                std::fprintf(stderr, "%s did not report its first paint\n", program.Text.c_str());
                return 1;
            }
            program.Samples.push_back(*sample);
        }
    }

    std::printf("%ld runs each; medians of the time from spawn to the end of the first paint "
                "(and its range), of the CPU time of the whole run, of the peak resident set "
                "(whole run, and at first paint)\n",
        runs);
    std::printf("%-40s %10s %8s %8s %8s %10s %12s\n", "program", "median ms", "min ms", "max ms",
        "cpu ms", "peak MiB", "at paint MiB");
    for (const Program& program : programs) {
        const std::vector<double> times = Column(program, &Sample::Milliseconds);
        std::printf("%-40s %10.1f %8.1f %8.1f %8.1f %10.1f %12.1f\n", program.Text.c_str(),
            Median(times), *std::min_element(times.begin(), times.end()),
            *std::max_element(times.begin(), times.end()),
            Median(Column(program, &Sample::CpuMilliseconds)),
            Median(Column(program, &Sample::PeakMiB)),
            Median(Column(program, &Sample::PeakAtPaintMiB)));
    }

    const double baseTime = Median(Column(programs[0], &Sample::Milliseconds));
    const double basePeak = Median(Column(programs[0], &Sample::PeakMiB));
    const double baseCpu = Median(Column(programs[0], &Sample::CpuMilliseconds));
    bool allMet = true;
    for (std::size_t i = 1; i < count; ++i) {
        const double ratio = Median(Column(programs[i], &Sample::Milliseconds)) / baseTime;
        const double extra = Median(Column(programs[i], &Sample::PeakMiB)) - basePeak;
        const double cpuRatio = Median(Column(programs[i], &Sample::CpuMilliseconds)) / baseCpu;
        const bool timeMet = ratio <= kTimeRatioTarget;
        const bool memoryMet = extra <= kExtraMemoryTargetMiB;
        allMet = allMet && timeMet && memoryMet;
        std::printf("%s: time %.2f x baseline (target <= %.2f: %s; CPU time %.2f x), memory "
                    "%+.1f MiB over baseline (target <= %+.0f: %s)\n",
            programs[i].Text.c_str(), ratio, kTimeRatioTarget, timeMet ? "met" : "MISSED", cpuRatio,
            extra, kExtraMemoryTargetMiB, memoryMet ? "met" : "MISSED");
    }
    return allMet ? 0 : 3;
}
