// The printed case sheet, rendered to PDF files and read back as text with
// pdftotext (poppler-utils), as a colleague without the program reads it.

#include "form/CaseSheet.h"
#include "ExpectedText.h"
#include "NamedCase.h"
#include "PdfPages.h"
#include "engine/Explanation.h"
#include "engine/RubricToggling.h"
#include "knowledge/ScoreBoard.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace dravontile {
namespace {

const QString kTitle = QStringLiteral("Case.dvn");
const QString kPrintedAt = QStringLiteral("16 December 2026 10:30");

struct Rendered {
    int pageCount = 0; // the sheet's own count
    int pdfPages = 0;  // page objects in the file
    std::string text;  // pdftotext -layout, pages separated by form feeds
    std::vector<std::string> pages;
};

// Ticks `rubrics` on a board of its own, lays the sheet out on the paper
// and renders every page to a PDF file, as a print job does.
Rendered Render(const std::vector<RubricId>& rubrics, QPageSize::PageSizeId paper = QPageSize::A4,
                QPageLayout::Orientation orientation = QPageLayout::Portrait, int dpi = 1200) {
    ScoreBoard board;
    for (const RubricId id : rubrics)
        ToggleRubric(board, id);
    CCaseSheet sheet(CExplanation(board), kTitle, kPrintedAt);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(dpi);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(paper));
    printer.setPageOrientation(orientation);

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

// The pages, as pdftotext -layout reads the whole file, are the files
// expected/<case>.txt.
struct SheetCase : test::NamedCase {
    std::vector<RubricId> rubrics;
    QPageLayout::Orientation orientation;
};

const SheetCase kSheetCases[] = {
    {"Brown", {1078}, QPageLayout::Portrait},
    // Eleven remedies share 1.66; the report shows three of them.
    {"ChronicTie", {1116}, QPageLayout::Portrait},
    {"ChronicTieLandscape", {1116}, QPageLayout::Landscape},
    // "33. Black" lists Secale twice.
    {"BlackAndBrown", {1090, 1078}, QPageLayout::Portrait},
    {"NothingTicked", {}, QPageLayout::Portrait},
};

class CaseSheetTest : public testing::TestWithParam<SheetCase> {};

TEST_P(CaseSheetTest, PrintsTheWorkedCase) {
    const SheetCase& c = GetParam();
    const Rendered rendered = Render(c.rubrics, QPageSize::A4, c.orientation);
    EXPECT_EQ(rendered.pageCount, 1);
    EXPECT_EQ(rendered.pdfPages, 1);
    test::ExpectSameAsFile(DRAVONTILE_EXPECTED_DIR "/" + std::string(c.name) + ".txt",
                           rendered.text);
}

INSTANTIATE_TEST_SUITE_P(WorkedCases, CaseSheetTest, testing::ValuesIn(kSheetCases),
                         test::CaseName<SheetCase>);

std::vector<RubricId> AllRubrics() {
    std::vector<RubricId> all;
    for (RubricId id = kFirstRubricId; id <= kLastRubricId; ++id)
        all.push_back(id);
    return all;
}

std::vector<std::string> Lines(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// All 135 ticked: every page has the header; the chart's rubric columns
// come in blocks, each headed "rank remedy" and continued over pages with
// its column headers repeated; together the blocks hold every rubric once,
// in order.
TEST(CaseSheetAllTicked, RepeatsHeaderAndColumnHeadersOnEveryPage) {
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        int pages;
    } papers[] = {
        {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, 32},
        {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, 30},
        {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait, 32},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.name);
        const Rendered rendered = Render(AllRubrics(), paper.paper, paper.orientation);
        EXPECT_EQ(rendered.pageCount, paper.pages);
        EXPECT_EQ(rendered.pdfPages, paper.pages);
        ASSERT_EQ(rendered.pages.size(), static_cast<std::size_t>(paper.pages));

        std::vector<int> rubricColumns;
        std::vector<std::string> previousHeader;
        bool chartStarted = false;
        for (int page = 1; page <= paper.pages; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            const std::vector<std::string> lines = Lines(rendered.pages[page - 1]);
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(Words(lines[0]),
                      (std::vector<std::string>{"Dravontile", "Page", std::to_string(page), "of",
                                                std::to_string(paper.pages)}));
            EXPECT_EQ(Words(lines[1]),
                      (std::vector<std::string>{"Case.dvn", "16", "December", "2026", "10:30"}));
            bool pageHasRows = false;
            bool headerFirst = false;
            for (std::size_t i = 2; i < lines.size(); ++i) {
                const std::vector<std::string> words = Words(lines[i]);
                if (words.empty())
                    continue;
                if (words[0] == "Chart")
                    chartStarted = true;
                if (!chartStarted)
                    continue;
                if (words.size() >= 2 && words[0] == "rank" && words[1] == "remedy") {
                    if (!pageHasRows)
                        headerFirst = true;
                    if (words == previousHeader)
                        continue; // the same block going on
                    previousHeader = words;
                    // Blocks start after "score covered" (the first) or "remedy".
                    const std::size_t first = words.size() > 3 && words[2] == "score" ? 4 : 2;
                    for (std::size_t w = first; w < words.size(); ++w)
                        rubricColumns.push_back(std::stoi(words[w]));
                } else if (words[0] != "Chart" &&
                           std::isdigit(static_cast<unsigned char>(words[0][0]))) {
                    EXPECT_TRUE(headerFirst || pageHasRows) << "rows before the column headers";
                    pageHasRows = true;
                }
            }
            if (chartStarted && pageHasRows) {
                EXPECT_TRUE(headerFirst) << "a chart page without column headers at its top";
            }
        }
        std::vector<int> expected;
        for (int number = 1; number <= 135; ++number)
            expected.push_back(number);
        EXPECT_EQ(rubricColumns, expected);
        EXPECT_NE(rendered.text.find("  1. Chronic\n"), std::string::npos);
        EXPECT_NE(rendered.text.find("  135. Weakness\n"), std::string::npos);
        EXPECT_NE(rendered.text.find("Concomitant\n"), std::string::npos);
    }
}

// Laid out in points with text measured at one resolution: a 300 dpi
// printer gets the pages of a 1200 dpi PDF.
TEST(CaseSheetAllTicked, SamePagesAtAnyResolution) {
    const Rendered fine = Render(AllRubrics(), QPageSize::A4, QPageLayout::Portrait, 1200);
    const Rendered coarse = Render(AllRubrics(), QPageSize::A4, QPageLayout::Portrait, 300);
    EXPECT_EQ(coarse.pageCount, fine.pageCount);
    ASSERT_EQ(coarse.pages.size(), fine.pages.size());
    for (std::size_t page = 0; page < fine.pages.size(); ++page)
        EXPECT_EQ(Words(coarse.pages[page]), Words(fine.pages[page])) << "page " << page + 1;
}

} // namespace
} // namespace dravontile
