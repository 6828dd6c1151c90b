/*
 * Checks how a list of program arguments becomes a shell command, a file name, printer details and
 * start-up flags. A table gives each argument list with the full result expected, and every row is
 * parsed into a fresh CCommandLineInfo so that nothing carries over. A separate test looks at the
 * embedding and automation flags, which the table does not cover.
 */
#include "framework/platform/CommandLineInfo.h"

#include <gtest/gtest.h>

namespace dravontile {

namespace {

// Rows are filled by position, so the order of the fields matters. Those from showSplash on have
// defaults, and a short row therefore also asserts that the splash stays on and no printer, driver
// or port is set.
struct Row {
    const char* what;
    QStringList arguments;
    CCommandLineInfo::ShellCommand command;
    QString fileName;
    bool showSplash = true;
    QString printer = {};
    QString driver = {};
    QString port = {};
};

using C = CCommandLineInfo;

TEST(CommandLineInfoTest, EveryFormOfTheCommandLine) {
    const Row rows[] = {
        {"no arguments", {}, C::FileNew, ""},
        {"a file", {"Smith.dvn"}, C::FileOpen, "Smith.dvn"},
        {"an absolute path is a file, not a switch",
         {"/home/anna/Smith.dvn"},
         C::FileOpen,
         "/home/anna/Smith.dvn"},
        {"a file at the root", {"/a.dvn"}, C::FileOpen, "/a.dvn"},
        {"a file with blanks",
         {"/home/anna/My Cases/Smith Jones.dvn"},
         C::FileOpen,
         "/home/anna/My Cases/Smith Jones.dvn"},
        {"print", {"/p", "a.dvn"}, C::FilePrint, "a.dvn"},
        {"print with dash", {"-p", "/tmp/a.dvn"}, C::FilePrint, "/tmp/a.dvn"},
        {"print without a file", {"/p"}, C::FilePrint, ""},
        {"print to",
         {"-pt", "a.dvn", "Office", "IPP", "ipp://host/q"},
         C::FilePrintTo,
         "a.dvn",
         true,
         "Office",
         "IPP",
         "ipp://host/q"},
        {"print to, names before the switch are not printers",
         {"a.dvn", "Office", "/pt"},
         C::FilePrintTo,
         "a.dvn"},
        {"print to, extra parameters ignored",
         {"/pt", "a", "b", "c", "d", "e"},
         C::FilePrintTo,
         "a",
         true,
         "b",
         "c",
         "d"},
        {"print is exact case", {"/P", "a.dvn"}, C::FileOpen, "a.dvn"},
        {"print to is exact case", {"-PT", "a.dvn", "Office"}, C::FileOpen, "a.dvn"},
        {"dde", {"/dde"}, C::FileDDE, ""},
        {"dde is exact case", {"/DDE"}, C::FileNew, ""},
        {"unregister", {"/Unregister"}, C::AppUnregister, ""},
        {"unregister in lower case", {"-unregister"}, C::AppUnregister, ""},
        {"unregserver in any case", {"-UNREGSERVER"}, C::AppUnregister, ""},
        {"embedding hides the splash", {"/Embedding"}, C::FileNew, "", false},
        {"embedding in lower case", {"-embedding"}, C::FileNew, "", false},
        {"automation hides the splash", {"-AUTOMATION"}, C::FileNew, "", false},
        {"embedding with a file", {"/Embedding", "a.dvn"}, C::FileOpen, "a.dvn", false},
        {"unknown switch ignored", {"/x", "a.dvn"}, C::FileOpen, "a.dvn"},
        {"unknown switch alone", {"-verbose"}, C::FileNew, ""},
        {"bare dash and slash", {"-", "/"}, C::FileNew, ""},
        {"second file ignored", {"a.dvn", "b.dvn"}, C::FileOpen, "a.dvn"},
        {"double dash ends switches", {"--", "-notes.dvn", "/p"}, C::FileOpen, "-notes.dvn"},
        {"double dash alone", {"--"}, C::FileNew, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CCommandLineInfo info;
        ParseCommandLine(row.arguments, info);
        EXPECT_EQ(info.m_nShellCommand, row.command);
        // An empty QString equals a null one, so "" in a row also matches a name that was never
        // set.
        EXPECT_EQ(info.m_strFileName, row.fileName);
        EXPECT_EQ(info.m_bShowSplash, row.showSplash);
        EXPECT_EQ(info.m_strPrinterName, row.printer);
        EXPECT_EQ(info.m_strDriverName, row.driver);
        EXPECT_EQ(info.m_strPortName, row.port);
    }
}

// Both switches hide the splash, so only these flags separate them. The embedding switch comes
// second here: it must still be read after a command was chosen, and must not replace that
// command.
TEST(CommandLineInfoTest, EmbeddingIsToldApartFromAutomation) {
    CCommandLineInfo info;
    ParseCommandLine({"/unregister", "-Embedding"}, info);
    EXPECT_EQ(info.m_nShellCommand, C::AppUnregister);
    EXPECT_TRUE(info.m_bRunEmbedded);
    EXPECT_FALSE(info.m_bRunAutomated);
}

} // namespace

} // namespace dravontile
