#pragma once
// dravontile-cli's command line run in-process: its arguments (after the
// program name) and standard input in, its exit status and both output
// streams out.

#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    const std::vector<std::string_view> views(args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCommandLine(views, in, out, err);
    return {status, out.str(), err.str()};
}

// The standard output of a run that has to succeed: status 0 and nothing on
// standard error, else the test fails (and gets the output all the same).
inline std::string CliOutput(const std::vector<std::string>& args, const std::string& input = "") {
    const CliRun run = RunCli(args, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    return run.out;
}

} // namespace dravontile
