// libFuzzer target for the shell command parser: no input may crash it or
// trip a sanitizer, a text it accepts must name a known verb with its number
// of arguments and an absolute file, and writing the commands out again must
// parse back to the same commands.

#include "framework/platform/ShellCommandParser.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<dravontile::ShellCommand> commands;
    if (!dravontile::CShellCommandParser::Parse(text, commands)) {
        if (!commands.empty())
            std::abort();
        return 0;
    }
    if (commands.empty() || commands.size() > dravontile::CShellCommandParser::kMaxCommands)
        std::abort();
    std::string written;
    for (const dravontile::ShellCommand& command : commands) {
        if (dravontile::CShellCommandParser::ArgumentCount(command.verb) !=
                command.arguments.size() ||
            command.arguments.front().empty() || command.arguments.front().front() != '/')
            std::abort();
        written += dravontile::CShellCommandParser::Format(command);
    }
    std::vector<dravontile::ShellCommand> again;
    if (!dravontile::CShellCommandParser::Parse(written, again) || again != commands)
        std::abort();
    return 0;
}
