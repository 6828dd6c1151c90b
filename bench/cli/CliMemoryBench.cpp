// Peak memory of `dravontile-cli run --json -` over many analyses: the output
// is streamed, so the peak must not grow with the number of steps.
//
//   bench_cli_memory CLI [STEPS]      STEPS analyses (default 100000)
//
// Prints the steps, the bytes written, the peak resident set size of the
// command and its wall time. Judges nothing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CLI [STEPS]\n", argv[0]);
        return 2;
    }
    const long steps = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
    char inputName[] = "/tmp/bench_cli_memory.XXXXXX";
    char outputName[] = "/tmp/bench_cli_memory_out.XXXXXX";
    const int input = ::mkstemp(inputName);
    const int output = ::mkstemp(outputName);
    if (input < 0 || output < 0 || steps <= 0)
        return 1;
    ::unlink(inputName);
    ::unlink(outputName);
    // A click before each analysis, so that the rankings differ.
    for (long i = 0; i < steps; ++i) {
        const std::string step = std::to_string(1076 + i % 135) + " analyze\n";
        if (::write(input, step.data(), step.size()) != static_cast<ssize_t>(step.size()))
            return 1;
    }
    ::lseek(input, 0, SEEK_SET);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::execl(argv[1], argv[1], "run", "--json", "-", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "dravontile-cli failed\n");
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const off_t written = ::lseek(output, 0, SEEK_END);
    std::printf("analyses %ld, output %.1f MB, peak RSS %ld kB, %.1f s\n", steps,
                static_cast<double>(written) / 1e6, usage.ru_maxrss, seconds);
    return 0;
}
