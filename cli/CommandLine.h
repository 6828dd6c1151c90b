#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace dravontile {

// Exit status for a bad argument or step.
inline constexpr int kUsageError = 2;
// Exit status when the output could not be written whole, or standard input
// could not be read.
inline constexpr int kOutputError = 1;

// The whole of dravontile-cli: `args` are the arguments after the program
// name. Output goes to `out`, the one-line message for a bad argument or
// step to `err` (with nothing written to `out`, but for the analyses of
// `run -` made before a bad step on `in`); `in` is read only for the step
// list "-", as it goes. Returns the exit status.
//
// `out` is flushed before returning. When any of it could not be written the
// status is kOutputError, with one line on `err` naming the cause, except for
// a closed pipe (EPIPE: the reader wanted no more), which is quiet. `run`
// writes each analysis as it is made and stops at the first failed write.
// When `in` or `out` runs on a CFileDescriptorBuffer, the cause is its
// errno; a failed read of `in` (a folder, say) is reported as such.
//
//   run [--json] STEP...      STEP is a rubric's printed number (1..135) or
//                             its RubricId (1076..1210), one click, or
//                             "analyze"; a single "-" reads the steps from
//                             `in` and runs each as it is read
//   explain [--json|--csv] STEP...
//                             the same steps; then the chart behind the report
//                             (CExplanation) as text, one line of JSON or CSV
//   dump --json               the knowledge base as one JSON object
//   --help, --version; COMMAND --help
int RunCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err);

} // namespace dravontile
