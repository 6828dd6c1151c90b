// The real dravontile-cli with its standard streams pointed at places that
// fail: output that is lost must never end with status 0.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Where the child's standard output leads. Writes to Full fail with ENOSPC, Closed leaves no
// descriptor 1 at all, and the two pipe cases differ only in whether SIGPIPE kills the writer or
// lets the write fail. The number of the enumerator appears in the trace of a failing row.
enum class Stdout { Full, Closed, ClosedPipe, ClosedPipeSigpipeIgnored };

struct Outcome {
    // Stays -1 if the pipes cannot be made, which no test expects, so that run fails its checks.
    int status = -1; // exit status, or 128 + the signal that ended it
    std::string err;
};

// `input`, when given, is opened as standard input.
Outcome RunCli(const std::vector<std::string>& args, Stdout where, const char* input = nullptr) {
    int errPipe[2];
    int outPipe[2];
    if (::pipe(errPipe) != 0 || ::pipe(outPipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(errPipe[1], STDERR_FILENO);
        switch (where) {
        case Stdout::Full:
            ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO);
            break;
        case Stdout::Closed:
            ::close(STDOUT_FILENO);
            break;
        case Stdout::ClosedPipeSigpipeIgnored:
            std::signal(SIGPIPE, SIG_IGN); // kept across exec
            [[fallthrough]];
        case Stdout::ClosedPipe:
            ::close(outPipe[0]); // nobody will ever read
            ::dup2(outPipe[1], STDOUT_FILENO);
            break;
        }
        if (input != nullptr)
            ::dup2(::open(input, O_RDONLY), STDIN_FILENO);
        std::vector<char*> argv{const_cast<char*>(DRAVONTILE_CLI)};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(DRAVONTILE_CLI, argv.data());
        ::_exit(127);
    }
    ::close(errPipe[1]);
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    Outcome outcome;
    char chunk[256];
    for (ssize_t got; (got = ::read(errPipe[0], chunk, sizeof chunk)) > 0;)
        outcome.err.append(chunk, static_cast<std::size_t>(got));
    ::close(errPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return outcome;
}

TEST(OutputFailure, LostOutputFailsWithOneLine) {
    const std::string full = "dravontile-cli: cannot write the output: No space left on device\n";
    const std::string closed = "dravontile-cli: cannot write the output: Bad file descriptor\n";
    const struct {
        std::vector<std::string> args;
        Stdout where;
        int status;
        std::string err;
    } rows[] = {
        {{"run", "1078", "analyze"}, Stdout::Full, 1, full},
        {{"run", "--json", "1078", "analyze"}, Stdout::Full, 1, full},
        {{"dump", "--json"}, Stdout::Full, 1, full},
        {{"explain", "1116"}, Stdout::Full, 1, full},
        {{"explain", "--json", "1116"}, Stdout::Full, 1, full},
        {{"--help"}, Stdout::Full, 1, full},
        {{"run", "--help"}, Stdout::Full, 1, full},
        {{"--version"}, Stdout::Full, 1, full},
        {{"run", "1078", "analyze"}, Stdout::Closed, 1, closed},
        {{"--version"}, Stdout::Closed, 1, closed},
        // A reader that went away ends the program quietly: SIGPIPE as usual,
        // or status 1 where SIGPIPE is ignored.
        {{"dump", "--json"}, Stdout::ClosedPipe, 128 + SIGPIPE, ""},
        {{"run", "--json", "1078", "analyze", "analyze"}, Stdout::ClosedPipe, 128 + SIGPIPE, ""},
        {{"dump", "--json"}, Stdout::ClosedPipeSigpipeIgnored, 1, ""},
        {{"--version"}, Stdout::ClosedPipeSigpipeIgnored, 1, ""},
        // A bad step is still a usage error, whatever the output.
        {{"run", "136"},
         Stdout::Full,
         2,
         "dravontile-cli: rubric '136' out of range (a number 1 to 135 or an id 1076 to 1210)\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args.front() + " " + row.args.back() + " on case " +
                     std::to_string(static_cast<int>(row.where)));
        const Outcome outcome = RunCli(row.args, row.where);
        EXPECT_EQ(outcome.status, row.status);
        EXPECT_EQ(outcome.err, row.err);
    }
}

// Standard input that cannot be read (a folder), and an endless input of NUL
// bytes, which is refused at its first byte instead of being read to the end
// (the steps are read as they come).
TEST(OutputFailure, BadStandardInputIsReportedAsSuch) {
    struct Row {
        const char* input;
        int status;
        std::string message;
    };
    const Row rows[] = {
        {"/", 1, "cannot read standard input: Is a directory"},
        {"/dev/zero", 2, "standard input, byte 1: not a step (byte 0x00)"},
    };
    for (const Row& row : rows) {
        for (const char* command : {"run", "explain"}) {
            SCOPED_TRACE(std::string(command) + " < " + row.input);
            const Outcome outcome = RunCli({command, "-"}, Stdout::Full, row.input);
            EXPECT_EQ(outcome.status, row.status);
            EXPECT_EQ(outcome.err,
                      std::string("dravontile-cli: ") + command + ": " + row.message + "\n");
        }
    }
}

} // namespace
