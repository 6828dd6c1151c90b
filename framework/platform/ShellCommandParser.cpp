/*
 * Turns a bracketed command text into a list of commands, and one command back into text. Parse
 * walks the text once with a Reader and gathers the commands in a local list, which reaches the
 * caller only when the whole text is free of faults. The verb table decides both which names are
 * accepted and how many arguments Parse demands. Format checks nothing.
 */
#include "framework/platform/ShellCommandParser.h"

namespace dravontile {

namespace {

struct VerbRule {
    std::string_view verb;
    // Must not be 0, because ArgumentCount returns 0 to say that a verb is unknown.
    std::size_t arguments;
};

constexpr VerbRule kVerbs[] = {
    {"open", 1},
    {"print", 1},
    {"printto", 4},
};

// A cursor over the text; every Take* either consumes what it names and
// returns true, or consumes nothing and returns false.
class Reader {
public:
    explicit Reader(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_position == m_text.size(); }

    bool Take(char expected) {
        if (AtEnd() || m_text[m_position] != expected)
            return false;
        ++m_position;
        return true;
    }

    bool TakeVerb(std::string& verb) {
        std::size_t end = m_position;
        // Takes the longest run of letters, so "printto" is not read as "print" with a rest.
        while (end < m_text.size() && m_text[end] >= 'a' && m_text[end] <= 'z')
            ++end;
        if (end == m_position)
            return false;
        verb.assign(m_text.substr(m_position, end - m_position));
        m_position = end;
        return true;
    }

    bool TakeQuoted(std::string& argument) {
        if (!Take('"'))
            return false;
        argument.clear();
        while (!AtEnd()) {
            const char c = m_text[m_position++];
            // A file name cannot hold a NUL, and a C string made from the argument would end
            // there.
            if (c == '\0')
                return false;
            if (c != '"') {
                argument.push_back(c);
                continue;
            }
            // A second quote right after the first stands for one quote; anything else means the
            // argument has ended. So "a""b" gives a"b, and "" gives an empty argument.
            if (Take('"')) {
                argument.push_back('"');
                continue;
            }
            return true;
        }
        return false; // the closing quote is missing
    }

private:
    // Not a copy: the text must outlive the Reader.
    std::string_view m_text;
    std::size_t m_position = 0;
};

bool Fail(std::string* error, const char* reason) {
    if (error != nullptr)
        *error = reason;
    return false;
}

} // namespace

std::size_t CShellCommandParser::ArgumentCount(std::string_view verb) {
    for (const VerbRule& rule : kVerbs) {
        if (rule.verb == verb)
            return rule.arguments;
    }
    return 0;
}

bool CShellCommandParser::Parse(std::string_view text, std::vector<ShellCommand>& commands,
                                std::string* error) {
    commands.clear();
    std::vector<ShellCommand> parsed;
    Reader reader(text);
    if (reader.AtEnd())
        return Fail(error, "empty request");
    while (!reader.AtEnd()) {
        // 64 commands pass; any byte after the 64th fails the text.
        if (parsed.size() == kMaxCommands)
            return Fail(error, "too many commands");
        ShellCommand command;
        if (!reader.Take('['))
            return Fail(error, "expected '['");
        if (!reader.TakeVerb(command.verb))
            return Fail(error, "expected a command name");
        const std::size_t expected = ArgumentCount(command.verb);
        if (expected == 0)
            return Fail(error, "unknown command");
        if (!reader.Take('('))
            return Fail(error, "expected '('");
        // Reads at least one argument, which front() below relies on. The count is tested before
        // the comma is taken: [open("/a","b")] stops at the comma and fails for want of ')', while
        // [printto("/a","p")] ends with 2 of 4 and fails the count.
        do {
            std::string argument;
            if (!reader.TakeQuoted(argument))
                return Fail(error, "expected a quoted argument");
            command.arguments.push_back(std::move(argument));
        } while (command.arguments.size() < expected && reader.Take(','));
        if (command.arguments.size() != expected)
            return Fail(error, "wrong number of arguments");
        if (!reader.Take(')') || !reader.Take(']'))
            return Fail(error, "expected ')]'");
        // Refers into command, so it must not be used after the move below.
        const std::string& file = command.arguments.front();
        if (file.empty() || file.front() != '/')
            return Fail(error, "the file must be an absolute path");
        parsed.push_back(std::move(command));
    }
    commands = std::move(parsed);
    return true;
}

std::string CShellCommandParser::Format(const ShellCommand& command) {
    std::string text = "[" + command.verb + "(";
    bool first = true;
    for (const std::string& argument : command.arguments) {
        if (!first)
            text += ',';
        first = false;
        text += '"';
        for (const char c : argument) {
            text += c;
            if (c == '"')
                text += '"';
        }
        text += '"';
    }
    text += ")]";
    return text;
}

} // namespace dravontile
