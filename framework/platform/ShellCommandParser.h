#pragma once

// Parser and writer for the command texts that the desktop hands to a running
// program: the execute syntax of the shell's file requests.
//
// Grammar (bytes, no blanks anywhere outside quotes):
//
//   text      := command { command }          one to kMaxCommands commands
//   command   := "[" verb "(" argument { "," argument } ")" "]"
//   verb      := "open" | "print" | "printto"  exact lower case
//   argument  := '"' { any byte but NUL and '"' | '""' } '"'
//
// A quote inside an argument is written twice ("" stands for one "), so any
// file name can be carried. The verbs take a fixed number of arguments:
// open(file), print(file), printto(file, printer, driver, port). The file
// argument must be a non-empty absolute path, because the running program's
// working folder is not the sender's; printer, driver and port may be empty.
//
// Several bracketed commands may follow each other in one text, as in the
// original execute syntax ("[open("/a")][print("/b")]"). Parsing is all or
// nothing: a text with any fault yields no command at all, so a malformed
// request is never carried out in part.
//
// The class uses the standard library only, so the fuzz test can build it
// on its own with another compiler.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile {

struct ShellCommand {
    std::string verb;                   // "open", "print" or "printto"
    std::vector<std::string> arguments; // raw bytes, quotes already undoubled

    bool operator==(const ShellCommand&) const = default;
};

class CShellCommandParser {
public:
    static constexpr std::size_t kMaxCommands = 64;

    // Parses a whole text. On success returns true and fills commands; on
    // failure returns false, leaves commands empty and, when error is given,
    // puts a short English reason there.
    static bool Parse(std::string_view text, std::vector<ShellCommand>& commands,
                      std::string* error = nullptr);

    // Writes one command in the syntax above, doubling quotes in arguments.
    // The caller passes a known verb with its number of arguments; the result
    // of anything else does not parse.
    static std::string Format(const ShellCommand& command);

    // Number of arguments the verb takes, or 0 for an unknown verb.
    static std::size_t ArgumentCount(std::string_view verb);
};

} // namespace dravontile
