/*
 * Pins down the grammar that CShellCommandParser takes, a run of [verb("arg",...)] groups, by
 * feeding it texts and comparing the resulting ShellCommand list. Accepted and rejected texts sit
 * in two tables, each driving one parameterised test whose rows are named through test::CaseName.
 * Parsing is all or nothing: a refused text must leave the output list empty and give a reason.
 * Two plain tests add what a table row can't show, the command limit and the round trip through
 * Format.
 */
#include "framework/platform/ShellCommandParser.h"
#include "NamedCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravontile {

namespace {

// Rows are built by aggregate initialisation: the first value goes to the base, then text and
// commands in declaration order, so reordering these fields breaks the table.
struct Accepted : test::NamedCase {
    std::string text;
    std::vector<ShellCommand> commands;
};

class ParserAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(ParserAccepts, YieldsTheCommands) {
    std::vector<ShellCommand> commands;
    std::string error;
    ASSERT_TRUE(CShellCommandParser::Parse(GetParam().text, commands, &error)) << error;
    EXPECT_EQ(commands, GetParam().commands);
}

// Inside quotes only a doubled quote is special: ""hi"" comes out as "hi", while commas, brackets
// and parentheses stay part of the argument. The byte row needs an ordinary literal, as a raw one
// would keep \xff as four characters.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParserAccepts,
    testing::Values(
        Accepted{"Open", R"([open("/home/ann/case 1.dvn")])", {{"open", {"/home/ann/case 1.dvn"}}}},
        Accepted{"Print", R"([print("/tmp/a.dvn")])", {{"print", {"/tmp/a.dvn"}}}},
        Accepted{"PrintTo",
                 R"([printto("/tmp/a.dvn","Laser, 2nd floor","drv","")])",
                 {{"printto", {"/tmp/a.dvn", "Laser, 2nd floor", "drv", ""}}}},
        Accepted{"DoubledQuote",
                 R"([open("/tmp/say ""hi"".dvn")])",
                 {{"open", {"/tmp/say \"hi\".dvn"}}}},
        Accepted{"BracketsAndParensInPath",
                 R"([open("/tmp/[x]),(y).dvn")])",
                 {{"open", {"/tmp/[x]),(y).dvn"}}}},
        Accepted{
            "NonUtf8Bytes", "[open(\"/tmp/\xff\xfe.dvn\")]", {{"open", {"/tmp/\xff\xfe.dvn"}}}},
        Accepted{
            "TwoCommands", R"([open("/a")][print("/b")])", {{"open", {"/a"}}, {"print", {"/b"}}}}),
    test::CaseName<Accepted>);

struct Rejected : test::NamedCase {
    std::string text;
};

class ParserRejects : public testing::TestWithParam<Rejected> {};

TEST_P(ParserRejects, YieldsNothing) {
    // Starts with a leftover entry, so the emptiness check below proves that Parse clears the
    // list.
    std::vector<ShellCommand> commands{{"stale", {"/x"}}};
    std::string error;
    EXPECT_FALSE(CShellCommandParser::Parse(GetParam().text, commands, &error));
    EXPECT_TRUE(commands.empty());
    EXPECT_FALSE(error.empty());
}

// The NUL row passes its length, 14, because construction from the bare literal would stop at the
// NUL after "/a.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParserRejects,
    testing::Values(Rejected{"Empty", ""}, Rejected{"UnknownVerb", R"([delete("/a")])"},
                    Rejected{"UpperCaseVerb", R"([OPEN("/a")])"},
                    Rejected{"Blank", R"([open( "/a")])"},
                    Rejected{"TrailingBlank", "[open(\"/a\")] "},
                    Rejected{"Unquoted", "[open(/a)]"}, Rejected{"UnclosedQuote", R"([open("/a)])"},
                    Rejected{"LoneQuoteInside", R"([open("/a"b")])"},
                    Rejected{"MissingBracket", R"([open("/a"))"},
                    Rejected{"TooFewForPrintTo", R"([printto("/a","p","d")])"},
                    Rejected{"TooManyForOpen", R"([open("/a","/b")])"},
                    Rejected{"RelativePath", R"([open("a.dvn")])"},
                    Rejected{"EmptyPath", R"([open("")])"},
                    Rejected{"NulByte", std::string("[open(\"/a\0b\")]", 14)},
                    // A good first command must not be carried out when a later one is bad.
                    Rejected{"GoodThenBad", R"([open("/a")][open(b)])"},
                    Rejected{"TextAfterCommand", R"([open("/a")]x)"}),
    test::CaseName<Rejected>);

TEST(CShellCommandParser, RejectsMoreThanTheCommandLimit) {
    std::string text;
    // The <= makes kMaxCommands + 1 commands, each valid alone, so only their number can be the
    // reason for refusal.
    for (std::size_t i = 0; i <= CShellCommandParser::kMaxCommands; ++i)
        text += R"([open("/a")])";
    std::vector<ShellCommand> commands;
    EXPECT_FALSE(CShellCommandParser::Parse(text, commands));
}

TEST(CShellCommandParser, FormatRoundTripsAwkwardArguments) {
    const ShellCommand command{"printto", {"/tmp/\"quoted\" \"\".dvn", "a,b", ")]", ""}};
    const std::string text = CShellCommandParser::Format(command);
    std::vector<ShellCommand> commands;
    ASSERT_TRUE(CShellCommandParser::Parse(text, commands)) << text;
    // Must hold before front() is called, and shows that the ")]" argument did not end the command
    // early.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands.front(), command);
}

} // namespace

} // namespace dravontile
