#include "cli/CommandLine.h"

#include "cli/JsonOutput.h"
#include "engine/Analysis.h"
#include "engine/RubricToggling.h"
#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <algorithm>
#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef DRAVONTILE_VERSION
#define DRAVONTILE_VERSION "0"
#endif

namespace dravontile {
namespace {

constexpr std::string_view kProgram = "dravontile-cli";
constexpr std::string_view kAnalyzeStep = "analyze";
constexpr std::string_view kStdinSteps = "-";
constexpr std::string_view kJsonOption = "--json";

constexpr std::string_view kUsage =
    "Usage: dravontile-cli run [--json] STEP...\n"
    "       dravontile-cli dump --json\n"
    "       dravontile-cli --help | --version\n"
    "\n"
    "run    applies the steps in order to one fresh score board. A step is a\n"
    "       RubricId from 1076 to 1210 (one click on that rubric) or the word\n"
    "       'analyze' (prints the analysis). A single step '-' reads the steps\n"
    "       from standard input, separated by white space. With --json, each\n"
    "       analysis is one line of JSON with the full ranking.\n"
    "dump   prints the knowledge base as one JSON object.\n";

// One parsed step: a click on `rubric`, or an analysis.
struct Step {
    bool analyze;
    RubricId rubric;
};

// A bad argument, shown on one line of its own: control characters are
// replaced and overlong text is cut.
struct UsageError {
    std::string message;
};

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

std::optional<Step> ParseStep(std::string_view token, std::optional<UsageError>& error) {
    if (token == kAnalyzeStep) {
        return Step{true, 0};
    }
    const bool digits = !token.empty() && std::all_of(token.begin(), token.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        error = UsageError{"unknown step " + Quote(token) + " (expected a rubric id or 'analyze')"};
        return std::nullopt;
    }
    unsigned long long value = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (ec != std::errc{} || end != token.data() + token.size() || value < kFirstRubricId ||
        value > kLastRubricId) {
        error = UsageError{"rubric id " + Quote(token) + " out of range (1076 to 1210)"};
        return std::nullopt;
    }
    return Step{false, static_cast<RubricId>(value)};
}

int Fail(std::ostream& err, const UsageError& error) {
    err << kProgram << ": " << error.message << '\n';
    return kUsageError;
}

int Run(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
        std::ostream& err) {
    bool json = false;
    if (!args.empty() && args.front() == kJsonOption) {
        json = true;
        args = args.subspan(1);
    }
    std::vector<std::string> tokens;
    if (args.size() == 1 && args.front() == kStdinSteps) {
        for (std::string token; in >> token;) {
            tokens.push_back(std::move(token));
        }
        if (tokens.empty()) {
            return Fail(err, UsageError{"run: empty input, no steps on standard input"});
        }
    } else {
        if (args.empty()) {
            return Fail(err, UsageError{"run: no steps given"});
        }
        tokens.assign(args.begin(), args.end());
    }

    // Every step is checked before the first one runs.
    std::vector<Step> steps;
    steps.reserve(tokens.size());
    for (const std::string& token : tokens) {
        if (token == kStdinSteps) {
            return Fail(err, UsageError{"run: '-' must be the only step"});
        }
        std::optional<UsageError> error;
        const std::optional<Step> step = ParseStep(token, error);
        if (!step) {
            return Fail(err, *error);
        }
        steps.push_back(*step);
    }

    ScoreBoard board;
    std::string output;
    for (const Step& step : steps) {
        if (!step.analyze) {
            ToggleRubric(board, step.rubric);
            continue;
        }
        const AnalysisResult result = RunAnalysis(board);
        if (json) {
            output += AnalysisToJson(board, result, RankRemedies(board));
        } else {
            std::string_view text = result.BoxText;
            for (std::size_t pos; (pos = text.find("\r\n")) != std::string_view::npos;) {
                output += text.substr(0, pos);
                output += '\n';
                text.remove_prefix(pos + 2);
            }
            output += text;
        }
        output += '\n';
    }
    out << output;
    return 0;
}

} // namespace

int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    if (args.empty()) {
        return Fail(err, UsageError{"missing command (try --help)"});
    }
    const std::string_view command = args.front();
    const std::span<const std::string_view> rest = args.subspan(1);
    if (command == "run") {
        return Run(rest, in, out, err);
    }
    if (command == "dump") {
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
    if (command == "--help" || command == "--version") {
        if (!rest.empty()) {
            return Fail(err, UsageError{"unexpected argument " + Quote(rest.front())});
        }
        if (command == "--help") {
            out << kUsage;
        } else {
            out << kProgram << ' ' << DRAVONTILE_VERSION << '\n';
        }
        return 0;
    }
    return Fail(err, UsageError{"unknown command " + Quote(command) + " (try --help)"});
}

} // namespace dravontile
