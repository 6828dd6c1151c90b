#include "cli/CommandLine.h"
#include "cli/FileDescriptorBuffer.h"

#include <iostream>
#include <string_view>
#include <unistd.h>
#include <vector>

// Standard input and output go through descriptor buffers, so that a failed
// read or write is known with its cause (see RunCommandLine). A closed pipe
// ends the program through SIGPIPE (status 141) as usual; where SIGPIPE is
// ignored, the write fails with EPIPE and the status is 1, without a message.
int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    dravontile::CFileDescriptorBuffer input(STDIN_FILENO);
    dravontile::CFileDescriptorBuffer output(STDOUT_FILENO);
    std::istream in(&input);
    std::ostream out(&output);
    return dravontile::RunCommandLine(args, in, out, std::cerr);
}
