#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace dravontile {

// Exit status for a bad argument or step.
inline constexpr int kUsageError = 2;

// The whole of dravontile-cli: `args` are the arguments after the program
// name. Output goes to `out`, the one-line message for a bad argument or
// step to `err` (with nothing written to `out`); `in` is read only for the
// step list "-". Returns the exit status.
//
//   run [--json] STEP...      STEP is a RubricId (1076..1210, one click) or
//                             "analyze"; a single "-" reads the steps from `in`
//   explain [--json|--csv] STEP...
//                             the same steps; then the chart behind the report
//                             (CExplanation) as text, one line of JSON or CSV
//   dump --json               the knowledge base as one JSON object
//   --help, --version; COMMAND --help
int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace dravontile
