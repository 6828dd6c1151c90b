/*
 * Turns the arguments into one command, parses its steps, plays them on a fresh score board and
 * writes the result to a stream. RunCommandLine hands over to Dispatch, which picks the command;
 * run and explain both read their steps through ReadSteps, which checks the whole list before a
 * board exists, so a bad step leaves the output empty. Argument errors travel back as UsageError
 * values and are printed by Fail. The streams are passed in, and the cause of a failed read or
 * write comes from the CFileDescriptorBuffer beneath them, if there is one.
 */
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

// The range 1076 to 1210 stands here and in ParseStep's message as plain text, while the check
// itself uses kFirstRubricId and kLastRubricId; a change of range has to reach all of them.
constexpr std::string_view kUsage =
    "Usage: dravontile-cli run [--json] STEP...\n"
    "       dravontile-cli explain [--json] STEP...\n"
    "       dravontile-cli explain --csv STEP...\n"
    "       dravontile-cli dump --json\n"
    "       dravontile-cli --help | --version | COMMAND --help\n"
    "\n"
    "run      applies the steps in order to one fresh score board. A step is a\n"
    "         RubricId from 1076 to 1210 (one click on that rubric) or the word\n"
    "         'analyze' (prints the analysis). A single step '-' reads the steps\n"
    "         from standard input, separated by white space. With --json, each\n"
    "         analysis is one line of JSON with the full ranking.\n"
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
    "         label, score, rubrics [{rubric_id, weight}], covered, weights_sum,\n"
    "         residue) and cut ({score, shown, tied} at rank 5, or null).\n"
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

// Returns the step, or nullopt with `error` set; on success `error` is left as it was. The word
// must match exactly, and leading zeros are accepted, so "01076" is the click 1076.
std::optional<Step> ParseStep(std::string_view token, std::optional<UsageError>& error) {
    if (token == kAnalyzeStep) {
        return Step{true, 0};
    }
    // all_of is true for an empty range, so an empty argument has to be ruled out separately.
    // Signs, blanks and hexadecimal forms stop here and are reported as unknown steps, not as
    // numbers out of range.
    const bool digits = !token.empty() && std::all_of(token.begin(), token.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        error = UsageError{"unknown step " + Quote(token) + " (expected a rubric id or 'analyze')"};
        return std::nullopt;
    }
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // A number too long for `value` sets `ec` and is reported as out of range like 1075 or 1211.
    // The cast to RubricId below comes after this test, so it cannot cut a large number down to a
    // valid id.
    if (ec != std::errc{} || end != token.data() + token.size() || value < kFirstRubricId ||
        value > kLastRubricId) {
        error = UsageError{"rubric id " + Quote(token) + " out of range (1076 to 1210)"};
        return std::nullopt;
    }
    return Step{false, static_cast<RubricId>(value)};
}

// Hands back the status so that a command can print the message and end in one return statement.
int Fail(std::ostream& err, const UsageError& error) {
    err << kProgram << ": " << error.message << '\n';
    return error.status;
}

// The arguments of `run` and `explain`: an optional "--json" (or, where
// `csvAllowed`, "--csv"), then the steps (or a single "-" that reads them
// from `in`). Every step is checked before the first one runs.
struct StepList {
    // At most one of `json` and `csv` is set, since ReadSteps takes a single option.
    bool json = false;
    bool csv = false;
    std::vector<Step> steps;
};

// Here nullopt means success and a value is the error. On an error `list` may hold the steps
// parsed so far, so callers must drop it.
std::optional<UsageError> ReadSteps(std::string_view command,
                                    std::span<const std::string_view> args, std::istream& in,
                                    StepList& list, bool csvAllowed = false) {
    const std::string prefix = std::string(command) + ": ";
    // Only the first argument can be an option. In "run 1076 --json" the last word goes to
    // ParseStep and is refused as an unknown step, and so is "--csv" where `csvAllowed` is false.
    if (!args.empty() && args.front() == kJsonOption) {
        list.json = true;
        args = args.subspan(1);
    } else if (csvAllowed && !args.empty() && args.front() == kCsvOption) {
        list.csv = true;
        args = args.subspan(1);
    }
    const auto add = [&](std::string_view token) -> std::optional<UsageError> {
        // A lone "-" argument never gets here, as it is handled below; this one stands beside
        // other steps or came from standard input itself.
        if (token == kStdinSteps) {
            return UsageError{prefix + "'-' must be the only step"};
        }
        std::optional<UsageError> error;
        const std::optional<Step> step = ParseStep(token, error);
        if (!step) {
            return error;
        }
        list.steps.push_back(*step);
        return std::nullopt;
    };
    // Tested after the option has been removed, so "--json -" reads standard input too.
    if (args.size() == 1 && args.front() == kStdinSteps) {
        // Each step is checked as it is read: only the parsed steps are kept.
        for (std::string token; in >> token;) {
            if (std::optional<UsageError> error = add(token)) {
                return error;
            }
        }
        // The loop ends in the same way at the end of the input and on a failed read. Asking for
        // the cause before the test for no steps keeps an unreadable input from being reported as
        // empty, and steps read before the failure are not run.
        if (const int cause = ReadError(in)) {
            return UsageError{prefix + "cannot read standard input: " + std::strerror(cause),
                              kFailure};
        }
        // Input of nothing but white space yields no token and ends here.
        if (list.steps.empty()) {
            return UsageError{prefix + "empty input, no steps on standard input"};
        }
        return std::nullopt;
    }
    if (args.empty()) {
        return UsageError{prefix + "no steps given"};
    }
    list.steps.reserve(args.size());
    for (const std::string_view token : args) {
        if (std::optional<UsageError> error = add(token)) {
            return error;
        }
    }
    return std::nullopt;
}

// All steps share one board, so each analysis reflects every click before it. A list without
// 'analyze' prints nothing and still succeeds.
int Run(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    StepList list;
    if (const std::optional<UsageError> error = ReadSteps("run", args, in, list)) {
        return Fail(err, *error);
    }
    // Each analysis goes out as soon as it is made: memory stays that of one,
    // and output that cannot be written ends the run (see RunCommandLine).
    ScoreBoard board;
    for (const Step& step : list.steps) {
        if (!step.analyze) {
            ToggleRubric(board, step.rubric);
            continue;
        }
        const AnalysisResult result = RunAnalysis(board);
        if (list.json) {
            out << AnalysisToJson(board, result, RankRemedies(board)) << '\n';
        } else {
            out << ToTerminalLines(result.BoxText);
        }
        // On a CFileDescriptorBuffer the stream turns bad only when a full buffer fails to drain,
        // so some more analyses may be made before the loop stops here.
        if (!out) {
            break;
        }
    }
    // Also reached after a failed write: `out` keeps its error state, so RunCommandLine sees the
    // flush fail and returns kOutputError instead.
    return 0;
}

// Applies the clicks and explains the board after the last step; analyses
// among the steps change nothing.
int Explain(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    StepList list;
    if (const std::optional<UsageError> error = ReadSteps("explain", args, in, list, true)) {
        return Fail(err, *error);
    }
    ScoreBoard board;
    for (const Step& step : list.steps) {
        if (!step.analyze) {
            ToggleRubric(board, step.rubric);
        }
    }
    const CExplanation explanation(board);
    if (list.json) {
        // Only the JSON text needs a line end added; the CSV and the chart end their own last
        // lines.
        out << ExplanationToJson(explanation) << '\n';
    } else if (list.csv) {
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
