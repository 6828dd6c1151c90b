// The printed case sheet, rendered to PDF files and read back as text with
// pdftotext (poppler-utils), as a colleague without the program reads it.

#include "form/CaseSheet.h"
#include "ExpectedText.h"
#include "NamedCase.h"
#include "PdfPages.h"
#include "engine/Explanation.h"
#include "engine/RubricToggling.h"
#include "knowledge/RubricCatalogue.h"
#include "knowledge/ScoreBoard.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace dravontile {
namespace {

// Prints case sheets to temporary PDF files and checks the text that comes back out of them.
// Render does the whole trip: it ticks rubrics on a score board, lays out the sheet, draws the
// pages and splits the extracted text at its form feeds. Small cases are compared character by
// character with a stored page. The sheet with all rubrics ticked is too long for that, so its
// lines are cut into words and walked page by page, then compared between two printer resolutions.
const QString kTitle = QStringLiteral("Case.dvn");
const QString kPrintedAt = QStringLiteral("16 December 2026 10:30");

// The two page counts come from different sources, the layout and the finished file, so a page
// announced but not written, or written twice, shows up as a difference between them.
struct Rendered {
    int pageCount = 0; // the sheet's own count
    int pdfPages = 0;  // page objects in the file
    std::string text;  // pdftotext -layout, pages separated by form feeds
    // The text cut at its form feeds, with the feeds left out. Page n of the sheet is at index n -
    // 1.
    std::vector<std::string> pages;
};

// One step on the board: the rubric with this printed number ticked or,
// when it is ticked, unticked.
using Steps = std::vector<int>;

std::vector<RubricId> ByNumber(const Steps& numbers) {
    std::vector<RubricId> ids;
    for (const int number : numbers)
        for (const RubricEntry& rubric : GetRubricCatalogue())
            if (rubric.number == number)
                ids.push_back(rubric.id);
    EXPECT_EQ(ids.size(), numbers.size()) << "a printed number that no rubric has";
    return ids;
}

Steps AllRubrics() {
    Steps all;
    for (int number = 1; number <= 135; ++number)
        all.push_back(number);
    return all;
}

struct Paper {
    QPageSize::PageSizeId size = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

// Takes `steps` on a board of its own, lays the sheet out on the paper and
// renders every page to a PDF file, as a print job does.
Rendered Render(const Steps& steps, Paper paper = {}, const QString& title = kTitle,
                int dpi = 1200) {
    ScoreBoard board;
    for (const RubricId id : ByNumber(steps))
        ToggleRubric(board, id);
    CCaseSheet sheet(CExplanation(board), title, kPrintedAt);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(dpi);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(paper.size));
    printer.setPageOrientation(paper.orientation);

    Rendered rendered;
    rendered.pageCount = sheet.LayOut(printer.pageLayout());
    QPainter painter(&printer);
    for (int page = 1; page <= rendered.pageCount; ++page) {
        if (page > 1)
            printer.newPage();
        sheet.DrawPage(painter, page);
    }
    painter.end();
    rendered.pdfPages = PdfPageCount(pdf);

    rendered.text = PdfText(pdf).toStdString();
    EXPECT_FALSE(rendered.text.empty()) << "pdftotext (poppler-utils) cannot read the file";
    std::size_t start = 0;
    for (std::size_t feed; (feed = rendered.text.find('\f', start)) != std::string::npos;
         start = feed + 1)
        rendered.pages.push_back(rendered.text.substr(start, feed - start));
    return rendered;
}

// A file name of 133 characters, as `dravontile /p` prints it.
const QString kLongTitle =
    QStringLiteral("Consultation of the fourteenth of December with the follow-up of the "
                   "discharge and the prescription of the second week of care.dvn");

const Steps kTwelve = {1, 5, 14, 24, 33, 41, 57, 72, 95, 110, 124, 129};
// The twenty rubrics that list the most remedies: the longest sheet of 20.
const Steps kTwenty = {1,  5,  14, 23, 24, 27, 28, 29, 31,  32,
                       36, 39, 40, 41, 43, 46, 57, 72, 129, 135};

// The pages, as pdftotext -layout reads the whole file, are the files
// expected/<case>.txt; the sheet keeps within its page budget.
struct SheetCase : test::NamedCase {
    Steps steps;
    int pages;
    Paper paper = {};
    QString title = kTitle;
};

const SheetCase kSheetCases[] = {
    {"Brown", {34}, 1},
    // Eleven remedies share 1.66; the report shows three of them.
    {"ChronicTie", {1}, 1},
    // "33. Black" lists Secale twice.
    {"BlackAndBrown", {33, 34}, 1},
    {"Twelve", kTwelve, 2},
    {"Twenty", kTwenty, 2},
    {"AllTicked", AllRubrics(), 4},
    {"NothingTicked", {}, 1},
    // 5, 41 and 129 ticked and unticked leave residues: eleven remedies
    // print 1.66, nine share it exactly, and eleven more score 2^-52 alone.
    {"Residues", {5, 41, 129, 5, 41, 129, 1}, 1},
    {"LongTitle", {34}, 1, {}, kLongTitle},
    {"TwelveLandscape", kTwelve, 3, {QPageSize::A4, QPageLayout::Landscape}},
    {"TwelveLetter", kTwelve, 2, {QPageSize::Letter, QPageLayout::Portrait}},
};

// Holds no state of its own; the class exists so that the test below can be run once per entry of
// kSheetCases.
class CaseSheetTest : public testing::TestWithParam<SheetCase> {};

TEST_P(CaseSheetTest, PrintsTheWorkedCase) {
    const SheetCase& c = GetParam();
    const Rendered rendered = Render(c.steps, c.paper, c.title);
    EXPECT_EQ(rendered.pageCount, c.pages);
    EXPECT_EQ(rendered.pdfPages, c.pages);
    test::ExpectSameAsFile(DRAVONTILE_EXPECTED_DIR "/" + std::string(c.name) + ".txt",
                           rendered.text);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, CaseSheetTest, testing::ValuesIn(kSheetCases),
                         test::CaseName<SheetCase>);

// All 135 on every paper keep within 8 pages; the longest sheet of 20
// within 2 upright, 3 on the shorter landscape page.
TEST(CaseSheetBudget, KeepsWithinItsPagesOnEveryPaper) {
    const struct {
        const char* name;
        Paper paper;
        int twentyPages;
    } papers[] = {
        {"A4 portrait", {QPageSize::A4, QPageLayout::Portrait}, 2},
        {"A4 landscape", {QPageSize::A4, QPageLayout::Landscape}, 3},
        {"Letter portrait", {QPageSize::Letter, QPageLayout::Portrait}, 2},
        {"Letter landscape", {QPageSize::Letter, QPageLayout::Landscape}, 3},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        EXPECT_LE(Render(AllRubrics(), paper.paper).pageCount, 8);
        EXPECT_LE(Render(kTwenty, paper.paper).pageCount, paper.twentyPages);
    }
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Laid out in points with text measured at one resolution: a 300 dpi
// printer gets the pages of a 1200 dpi PDF.
TEST(CaseSheetAllTicked, SamePagesAtAnyResolution) {
    const Rendered fine = Render(AllRubrics(), {}, kTitle, 1200);
    const Rendered coarse = Render(AllRubrics(), {}, kTitle, 300);
    EXPECT_EQ(coarse.pageCount, fine.pageCount);
    ASSERT_EQ(coarse.pages.size(), fine.pages.size());
    for (std::size_t page = 0; page < fine.pages.size(); ++page)
        EXPECT_EQ(Words(coarse.pages[page]), Words(fine.pages[page])) << "page " << page + 1;
}

} // namespace
} // namespace dravontile
