// Peak memory of dravontile-cli reading its steps from standard input:
//   1. `run --json -` over many analyses (a click before each): the output
//      is streamed, so the peak must not grow with the number of analyses;
//   2. `run -` over many clicks written through a pipe as the command reads
//      them (as `yes 1078 | head -n STEPS | dravontile-cli run -`): the
//      steps are streamed, so the peak must not grow with their number.
//
//   bench_cli_memory CLI [ANALYSES [STEPS]]   defaults 100000 and 10000000
//
// Prints, for each, the count, the peak resident set size of the command and
// its wall time. Judges nothing.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Measure {
    long peakKilobytes;
    double seconds;
};

// Starts `CLI run [OPTION] -` with standard input `input` and output `output`,
// lets `feed` write the input (when it is a pipe) and waits. False when the
// command failed.
template <class Feed>
bool Measured(const char* cli, const char* option, int input, int output, Feed feed, int pipeEnd,
              Measure& measure) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        if (pipeEnd >= 0)
            ::close(pipeEnd);
        if (option != nullptr)
            ::execl(cli, cli, "run", option, "-", static_cast<char*>(nullptr));
        else
            ::execl(cli, cli, "run", "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const bool fed = feed();
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !fed || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "dravontile-cli failed\n");
        return false;
    }
    measure.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measure.peakKilobytes = usage.ru_maxrss;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CLI [ANALYSES [STEPS]]\n", argv[0]);
        return 2;
    }
    const long analyses = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
    const long steps = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 10000000;
    if (analyses <= 0 || steps <= 0)
        return 2;
    std::signal(SIGPIPE, SIG_IGN);

    // 1. From a file, to a file.
    char inputName[] = "/tmp/bench_cli_memory.XXXXXX";
    char outputName[] = "/tmp/bench_cli_memory_out.XXXXXX";
    const int input = ::mkstemp(inputName);
    const int output = ::mkstemp(outputName);
    if (input < 0 || output < 0)
        return 1;
    ::unlink(inputName);
    ::unlink(outputName);
    // A click before each analysis, so that the rankings differ.
    for (long i = 0; i < analyses; ++i) {
        const std::string step = std::to_string(1076 + i % 135) + " analyze\n";
        if (::write(input, step.data(), step.size()) != static_cast<ssize_t>(step.size()))
            return 1;
    }
    ::lseek(input, 0, SEEK_SET);
    Measure measure{};
    if (!Measured(
            argv[1], "--json", input, output, [] { return true; }, -1, measure))
        return 1;
    const off_t written = ::lseek(output, 0, SEEK_END);
    std::printf("analyses %ld, output %.1f MB, peak RSS %ld kB, %.1f s\n", analyses,
                static_cast<double>(written) / 1e6, measure.peakKilobytes, measure.seconds);

    // 2. Clicks through a pipe, written while the command reads them.
    int pipeEnds[2];
    const int nothing = ::open("/dev/null", O_WRONLY);
    if (::pipe(pipeEnds) != 0 || nothing < 0)
        return 1;
    const auto feed = [&] {
        ::close(pipeEnds[0]);
        std::string chunk;
        for (int i = 0; i < 4096; ++i)
            chunk += "1078\n";
        const long perChunk = 4096;
        bool ok = true;
        for (long done = 0; done < steps && ok; done += perChunk) {
            const long count = steps - done < perChunk ? steps - done : perChunk;
            const std::size_t size = static_cast<std::size_t>(count) * 5;
            for (std::size_t at = 0; at < size && ok;) {
                const ssize_t wrote = ::write(pipeEnds[1], chunk.data() + at, size - at);
                ok = wrote > 0;
                at += ok ? static_cast<std::size_t>(wrote) : 0;
            }
        }
        ::close(pipeEnds[1]);
        return ok;
    };
    if (!Measured(argv[1], nullptr, pipeEnds[0], nothing, feed, pipeEnds[1], measure))
        return 1;
    std::printf("steps %ld streamed, peak RSS %ld kB, %.1f s\n", steps, measure.peakKilobytes,
                measure.seconds);
    return 0;
}
