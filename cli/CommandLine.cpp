#include "cli/CommandLine.h"

#include "cli/CsvOutput.h"
#include "cli/FileDescriptorBuffer.h"
#include "cli/JsonOutput.h"
#include "engine/Analysis.h"
#include "engine/Explanation.h"
#include "engine/ExplanationChart.h"
#include "engine/RubricToggling.h"
#include "engine/TextFormat.h"
#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef DRAVONTILE_VERSION
// Fallback for a build that defines no version: --version then prints "dravontile-cli 0".
#define DRAVONTILE_VERSION "0"
#endif

namespace dravontile {
namespace {

constexpr std::string_view kProgram = "dravontile-cli";
constexpr std::string_view kAnalyzeStep = "analyze";
constexpr std::string_view kStdinSteps = "-";
constexpr std::string_view kJsonOption = "--json";
constexpr std::string_view kCsvOption = "--csv";
constexpr std::string_view kHelpOption = "--help";

constexpr std::string_view kUsage =
    "Usage: dravontile-cli run [--json] STEP...\n"
    "       dravontile-cli explain [--json] STEP...\n"
    "       dravontile-cli explain --csv STEP...\n"
    "       dravontile-cli dump --json\n"
    "       dravontile-cli --help | --version | COMMAND --help\n"
    "\n"
    "run      applies the steps in order to one fresh score board. A step is a\n"
    "         rubric, by its printed number from 1 to 135 (as on the form: 34 is\n"
    "         \"34. Brown\") or by its RubricId from 1076 to 1210 (1078 is the\n"
    "         same rubric), one click on it; or the word 'analyze' (prints the\n"
    "         analysis). Steps given as arguments are all checked before the\n"
    "         first runs. A single step '-' reads the steps from standard input,\n"
    "         separated by white space, and runs each as it is read: memory\n"
    "         does not grow with their number, and a bad one (named with its\n"
    "         byte position) ends the run after the analyses before it. With\n"
    "         --json, each analysis is one line of JSON: selection (the ticked\n"
    "         rubrics, each {rubric_id, number}), selection_missing,\n"
    "         selection_count, box_text and the full ranking.\n"
    "explain  applies the steps as run does ('analyze' steps change nothing)\n"
    "         and shows the chart behind the report after the last step: the\n"
    "         five report lines; every remedy that scores or that a ticked\n"
    "         rubric lists, with its rank, score, the number of ticked rubrics\n"
    "         that list it and the weight each one gives it; the tie at the\n"
    "         fifth line when the report shows only some of the remedies that\n"
    "         share its score; and every score that differs from the sum of its\n"
    "         weights by a rounding residue that the order of the clicks left.\n"
    "         With --json, the same as one line of JSON: selection,\n"
    "         selection_count, selection_missing, box_text, ranking (rank, index,\n"
    "         label, score, rubrics [{rubric_id, number, weight}], covered,\n"
    "         weights_sum, residue) and cut ({score, shown, tied} at rank 5, or\n"
    "         null).\n"
    "         With --csv, the table as CSV (RFC 4180): rank, index, label,\n"
    "         score, covered and one column per ticked rubric, named by its\n"
    "         number, holding its weight.\n"
    "dump     prints the knowledge base as one JSON object.\n";

// One parsed step: a click on `rubric`, or an analysis.
struct Step {
    // When this is true, `rubric` is 0 and must not be toggled.
    bool analyze;
    RubricId rubric;
};

// A bad argument, shown on one line of its own: control characters are
// replaced and overlong text is cut.
struct UsageError {
    std::string message;
    // A failed read of standard input is the one case that overrides this, with kFailure.
    int status = kUsageError;
};

// Standard input that could not be read (a folder, an I/O error).
constexpr int kFailure = 1;

// The cause of a failed read of `in`, 0 when none failed (or `in` does not
// tell, as a string stream never fails to read).
int ReadError(const std::istream& in) {
    const auto* buffer = dynamic_cast<const CFileDescriptorBuffer*>(in.rdbuf());
    return buffer != nullptr ? buffer->Error() : 0;
}

std::string Quote(std::string_view text) {
    constexpr std::size_t kMaxShown = 64;
    std::string shown;
    for (const char c : text.substr(0, kMaxShown)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += (byte < 0x20 || byte >= 0x7f) ? '?' : c;
    }
    if (text.size() > kMaxShown) {
        shown += "...";
    }
    return "'" + shown + "'";
}

constexpr std::string_view kExpectedStep =
    "(expected a rubric number 1 to 135, a rubric id 1076 to 1210 or 'analyze')";

// A step's text: "analyze", a rubric's printed number (1 to 135) or its id
// (1076 to 1210); the two ranges do not overlap.
std::optional<Step> ParseStep(std::string_view token, std::optional<UsageError>& error) {
    if (token == kAnalyzeStep) {
        return Step{true, 0};
    }
    const bool digits = !token.empty() && std::all_of(token.begin(), token.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        error = UsageError{"unknown step " + Quote(token) + " " + std::string(kExpectedStep)};
        return std::nullopt;
    }
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    const bool parsed = ec == std::errc{} && end == token.data() + token.size();
    if (parsed && value >= 1 && value <= kRubricCount) {
        // The catalogue is in printed-number order, 1 to 135.
        return Step{false, GetRubricCatalogue()[value - 1].id};
    }
    if (parsed && value >= kFirstRubricId && value <= kLastRubricId) {
        return Step{false, static_cast<RubricId>(value)};
    }
    error = UsageError{"rubric " + Quote(token) +
                       " out of range (a number 1 to 135 or an id 1076 to 1210)"};
    return std::nullopt;
}

// Hands back the status so that a command can print the message and end in one return statement.
int Fail(std::ostream& err, const UsageError& error) {
    err << kProgram << ": " << error.message << '\n';
    return error.status;
}

bool IsStepSeparator(int byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
           byte == '\r';
}

bool IsStepByte(int byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

// The steps of `run` and `explain`, handed one by one to `apply`, which
// returns false to stop early (its output failed). Steps given as arguments
// are all checked before the first is applied. A single "-" reads them from
// `in`, separated by white space, and applies each as it is read, so memory
// does not grow with their number: a bad one ends the steps where it stands,
// after those before it were applied, and is named with its byte position
// (from 1). A byte that no step holds (a NUL, punctuation, a byte beyond
// ASCII) is bad at once, as is a word longer than any step.
template <class Apply>
std::optional<UsageError> ForEachStep(std::string_view command,
                                      std::span<const std::string_view> args, std::istream& in,
                                      Apply apply) {
    const std::string prefix = std::string(command) + ": ";
    if (args.size() == 1 && args.front() == kStdinSteps) {
        constexpr std::size_t kLongestWord = 64;
        std::streambuf* const input = in.rdbuf();
        std::string word;
        unsigned long long position = 0;
        unsigned long long wordStart = 0;
        bool any = false;
        bool stopped = false;
        // Parses and applies the word just ended; an error names its start.
        const auto endWord = [&]() -> std::optional<UsageError> {
            std::optional<UsageError> error;
            const std::optional<Step> step = ParseStep(word, error);
            if (!step) {
                return UsageError{prefix + "standard input, byte " + std::to_string(wordStart) +
                                  ": " + error->message};
            }
            any = true;
            stopped = !apply(*step);
            word.clear();
            return std::nullopt;
        };
        for (int byte = input->sbumpc(); byte != std::streambuf::traits_type::eof() && !stopped;
             byte = input->sbumpc()) {
            ++position;
            if (IsStepSeparator(byte)) {
                if (!word.empty()) {
                    if (std::optional<UsageError> error = endWord()) {
                        return error;
                    }
                }
                continue;
            }
            if (!IsStepByte(byte)) {
                constexpr char kHex[] = "0123456789ABCDEF";
                return UsageError{prefix + "standard input, byte " + std::to_string(position) +
                                  ": not a step (byte 0x" + kHex[(byte >> 4) & 0xF] +
                                  kHex[byte & 0xF] + ")"};
            }
            if (word.empty()) {
                wordStart = position;
            }
            word += static_cast<char>(byte);
            if (word.size() > kLongestWord) {
                return UsageError{prefix + "standard input, byte " + std::to_string(wordStart) +
                                  ": unknown step " + Quote(word) + " " +
                                  std::string(kExpectedStep)};
            }
        }
        if (!word.empty() && !stopped) {
            if (std::optional<UsageError> error = endWord()) {
                return error;
            }
        }
        if (const int cause = ReadError(in)) {
            return UsageError{prefix + "cannot read standard input: " + std::strerror(cause),
                              kFailure};
        }
        if (!any) {
            return UsageError{prefix + "empty input, no steps on standard input"};
        }
        return std::nullopt;
    }
    if (args.empty()) {
        return UsageError{prefix + "no steps given"};
    }
    std::vector<Step> steps;
    steps.reserve(args.size());
    for (const std::string_view token : args) {
        if (token == kStdinSteps) {
            return UsageError{prefix + "'-' must be the only step"};
        }
        std::optional<UsageError> error;
        const std::optional<Step> step = ParseStep(token, error);
        if (!step) {
            return error;
        }
        steps.push_back(*step);
    }
    for (const Step& step : steps) {
        if (!apply(step)) {
            break;
        }
    }
    return std::nullopt;
}

// The options before the steps of `run` and `explain`: "--json" or, where
// `csvAllowed`, "--csv". Returns the steps' arguments.
struct OutputForm {
    bool json = false;
    bool csv = false;
};

std::span<const std::string_view> ReadOutputForm(std::span<const std::string_view> args,
                                                 OutputForm& form, bool csvAllowed = false) {
    if (!args.empty() && args.front() == kJsonOption) {
        form.json = true;
        return args.subspan(1);
    }
    if (csvAllowed && !args.empty() && args.front() == kCsvOption) {
        form.csv = true;
        return args.subspan(1);
    }
    return args;
}

int Run(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    OutputForm form;
    args = ReadOutputForm(args, form);
    // Each analysis goes out as soon as it is made: memory stays that of one,
    // and output that cannot be written ends the run (see RunCommandLine).
    ScoreBoard board;
    const auto apply = [&](const Step& step) {
        if (!step.analyze) {
            ToggleRubric(board, step.rubric);
            return true;
        }
        const AnalysisResult result = RunAnalysis(board);
        if (form.json) {
            out << AnalysisToJson(board, result, RankRemedies(board)) << '\n';
        } else {
            out << ToTerminalLines(result.BoxText);
        }
        return static_cast<bool>(out);
    };
    if (const std::optional<UsageError> error = ForEachStep("run", args, in, apply)) {
        return Fail(err, *error);
    }
    return 0;
}

// Applies the clicks and explains the board after the last step; analyses
// among the steps change nothing.
int Explain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    OutputForm form;
    args = ReadOutputForm(args, form, true);
    ScoreBoard board;
    const auto apply = [&](const Step& step) {
        if (!step.analyze) {
            ToggleRubric(board, step.rubric);
        }
        return true;
    };
    if (const std::optional<UsageError> error = ForEachStep("explain", args, in, apply)) {
        return Fail(err, *error);
    }
    const CExplanation explanation(board);
    if (form.json) {
        out << ExplanationToJson(explanation) << '\n';
    } else if (form.csv) {
        out << ExplanationToCsv(explanation);
    } else {
        out << ExplanationToChart(explanation);
    }
    return 0;
}

int Dispatch(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
             std::ostream& err) {
    if (args.empty()) {
        return Fail(err, UsageError{"missing command (try --help)"});
    }
    const std::string_view command = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    // Help counts only as the sole argument after a known command: "run --help 1076" goes on to
    // ReadSteps, which refuses "--help" as a step.
    if (rest.size() == 1 && rest.front() == kHelpOption &&
        (command == "run" || command == "explain" || command == "dump")) {
        out << kUsage;
        return 0;
    }
    if (command == "run") {
        return Run(rest, in, out, err);
    }
    if (command == "explain") {
        return Explain(rest, in, out, err);
    }
    if (command == "dump") {
        // The order of these three tests matters: `rest.front()` needs a non-empty list, and
        // `rest[1]` is read only once there are two arguments.
        if (rest.empty()) {
            return Fail(err, UsageError{"dump: " + std::string(kJsonOption) + " is required"});
        }
        if (rest.front() != kJsonOption) {
            return Fail(err, UsageError{"dump: unknown argument " + Quote(rest.front())});
        }
        if (rest.size() > 1) {
            return Fail(err, UsageError{"dump: unexpected argument " + Quote(rest[1])});
        }
        out << KnowledgeBaseToJson() << '\n';
        return 0;
    }
    if (command == kHelpOption || command == "--version") {
        if (!rest.empty()) {
            return Fail(err, UsageError{"unexpected argument " + Quote(rest.front())});
        }
        if (command == kHelpOption) {
            out << kUsage;
        } else {
            out << kProgram << ' ' << DRAVONTILE_VERSION << '\n';
        }
        return 0;
    }
    return Fail(err, UsageError{"unknown command " + Quote(command) + " (try --help)"});
}

} // namespace

// The flush runs whatever Dispatch returned, and a failed one replaces even the status of a usage
// error.
int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    // Every command writes to `out` only; whether all of it arrived is known
    // once it is flushed. Output lost is a failure, never a success.
    const int status = Dispatch(args, in, out, err);
    if (out.flush()) {
        return status;
    }
    // Any other stream buffer leaves `cause` at 0, and the message then names no reason.
    const auto* buffer = dynamic_cast<const CFileDescriptorBuffer*>(out.rdbuf());
    const int cause = buffer != nullptr ? buffer->Error() : 0;
    // A reader that went away (`| head`) wants no more: no message.
    if (cause != EPIPE) {
        err << kProgram << ": cannot write the output"
            << (cause != 0 ? std::string(": ") + std::strerror(cause) : std::string()) << '\n';
    }
    return kOutputError;
}

} // namespace dravontile
