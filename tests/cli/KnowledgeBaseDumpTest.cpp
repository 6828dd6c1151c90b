// `dravontile-cli dump --json` against the snapshot KnowledgeBaseDump.json
// beside this file, byte for byte: every remedy label (blanks and tabs
// included), every rubric, section and grade row. The snapshot holds one
// record per line, so any change to the constant data shows in review as
// the changed lines of the snapshot. After a deliberate change, write it
// anew with
//   build/cli/dravontile-cli dump --json > tests/cli/KnowledgeBaseDump.json

#include "cli/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace dravontile {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(KnowledgeBaseDump, MatchesTheSnapshotByteForByte) {
    std::ifstream file(DRAVONTILE_DUMP_SNAPSHOT, std::ios::binary);
    ASSERT_TRUE(file) << "cannot read " << DRAVONTILE_DUMP_SNAPSHOT;
    std::ostringstream read;
    read << file.rdbuf();
    const std::string snapshot = read.str();

    const std::vector<std::string_view> args = {"dump", "--json"};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCommandLine(args, in, out, err), 0) << err.str();
    const std::string dump = out.str();

    // Line by line first, so that a failure names the records that differ.
    const std::vector<std::string> want = Lines(snapshot);
    const std::vector<std::string> got = Lines(dump);
    for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(dump == snapshot) << "the dump differs from " << DRAVONTILE_DUMP_SNAPSHOT;
}

} // namespace
} // namespace dravontile
