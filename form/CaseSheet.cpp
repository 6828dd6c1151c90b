/*
 * Turns one case into pages of text and rules placed in points, then paints those pages one at a
 * time. LayOut sizes each line with Measure and passes it to Flow, which decides where a page ends
 * and appends the result to m_pages. DrawPage only scales the stored positions to the device and
 * adds the header, for which LayOut has left room at the top. LayOut therefore has to run first,
 * since it fills both m_pages and m_content, and the two methods must agree on the header's
 * height.
 */
#include "form/CaseSheet.h"

#include "engine/ChartTable.h"
#include "engine/ExplanationChart.h"
#include "engine/TextFormat.h"
#include "form/SymptomFormTemplate.h"
#include "framework/dialogs/DialogBaseUnits.h"
#include "knowledge/RubricCatalogue.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <map>
#include <string_view>

namespace dravontile {

namespace {

constexpr double kPointsPerInch = 72.0;
// Text is measured as on a device of this resolution, whatever the printer's.
constexpr double kMeasuringDpi = 1200.0;
constexpr double kPaperMargin = 36.0; // half an inch from the paper's edges
constexpr double kIndent = 12.0;
constexpr double kColumnGap = 10.0;
constexpr double kRowGap = 1.0;       // between two lines of the chart
constexpr double kSectionGap = 10.0;  // before "Analysis" and "Chart"
constexpr double kParagraphGap = 4.0; // before a section name, a tie, a block
constexpr double kHeaderGap = 12.0;   // between the header's rule and the body
constexpr double kRuleWidth = 0.5;

constexpr double kBodySize = 9.0;
constexpr double kHeadingSize = 12.0;
constexpr double kTitleSize = 11.0;

// The size is passed along because a string_view need not end in a null character.
QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines of the analysis-box text.
std::vector<std::string> BoxLines(std::string_view box) {
    // The text after the last break is appended too, even when empty: "A\r\nB" gives "A" and "B",
    // "A\r\n" gives "A" and "", and an empty box gives one empty line.
    constexpr std::string_view kLineBreak = "\r\n";
    std::vector<std::string> lines;
    for (std::size_t pos; (pos = box.find(kLineBreak)) != std::string_view::npos;) {
        lines.emplace_back(box.substr(0, pos));
        box.remove_prefix(pos + kLineBreak.size());
    }
    lines.emplace_back(box);
    return lines;
}

// Widths and line heights in points, measured on a fixed-resolution image.
class Measure {
public:
    // Nothing is painted on the one-pixel image; it only lends its resolution to the font metrics.
    // Qt takes that in whole dots per metre: 1200 / 0.0254 is 47244.09, stored as 47244.
    Measure() : m_device(1, 1, QImage::Format_ARGB32) {
        const int dotsPerMeter = qRound(kMeasuringDpi / 0.0254);
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }
    double Width(const QFont& font, const QString& text) const {
        return QFontMetricsF(font, &m_device).horizontalAdvance(text) * kScale;
    }
    double LineHeight(const QFont& font) const {
        return QFontMetricsF(font, &m_device).lineSpacing() * kScale;
    }

private:
    // 72 / 1200 = 0.06, so an advance of 1000 dots is 60 points.
    static constexpr double kScale = kPointsPerInch / kMeasuringDpi;
    QImage m_device;
};

} // namespace

// Fills pages from top to bottom. A page takes at least one line, however
// short the page, so laying out always ends.
class CCaseSheet::Flow {
public:
    // Opens the first page at once, so Add and Rule always have a last page to write to. Pages
    // already in the vector would stay in front, which is why LayOut clears it beforehand.
    Flow(std::vector<Page>& pages, double top, double bottom)
        : m_pages(pages), m_top(top), m_bottom(bottom) {
        NewPage();
    }

    // Top of the next line, in the same coordinates as m_content.
    double Y() const { return m_y; }
    // A line that ends exactly at the bottom still fits.
    bool Fits(double height) const { return m_empty || m_y + height <= m_bottom; }
    // Starts a new page unless `height` fits below what this one holds.
    void Ensure(double height) {
        if (!Fits(height))
            NewPage();
    }
    void NewPage() {
        m_pages.emplace_back();
        m_y = m_top;
        m_empty = true;
    }
    // Places text at the current height without moving down or testing for room, so the cells of
    // one row can share a height. The caller makes room before and calls Advance after.
    void Add(double x, double width, double height, Style style, int alignment, QString text) {
        m_pages.back().texts.push_back(
            {QRectF(x, m_y, width, height), style, alignment, std::move(text)});
    }
    void Rule(double x1, double x2) { m_pages.back().rules.emplace_back(x1, m_y, x2, m_y); }
    // Only this marks the page as used; Add, Rule and Gap leave m_empty as it is.
    void Advance(double height) {
        m_y += height;
        m_empty = false;
    }
    // Space between paragraphs; none at the top of a page.
    void Gap(double height) {
        // The gap may run past the bottom. The next Ensure then starts a page at m_top and the gap
        // is dropped.
        if (!m_empty)
            m_y += height;
    }

private:
    // Refers to the caller's vector, which must outlive the Flow.
    std::vector<Page>& m_pages;
    double m_top;
    double m_bottom;
    double m_y = 0;
    bool m_empty = true;
};

// Only the family is taken from the form's font; the sizes are the constants above. There are no
// pages until LayOut runs, so until then PageCount() is 0 and DrawPage draws nothing.
CCaseSheet::CCaseSheet(const CExplanation& explanation, QString title, QString printedAt)
    : m_explanation(explanation), m_title(std::move(title)), m_printedAt(std::move(printedAt)) {
    const DialogTemplate& form = GetSymptomFormTemplate();
    m_family = DialogBaseUnits::TemplateFont(form.fontName, form.pointSize).family();
}

// Hinting would fit glyph widths to each device's pixels, and the widths measured at 1200 dpi
// would no longer match the printed ones. LayOut and DrawPage both take their fonts from here, so
// what is measured is also what is drawn.
QFont CCaseSheet::FontOf(Style style) const {
    QFont font(m_family);
    font.setHintingPreference(QFont::PreferNoHinting);
    switch (style) {
    case Style::Body:
        font.setPointSizeF(kBodySize);
        break;
    case Style::Bold:
        font.setPointSizeF(kBodySize);
        font.setBold(true);
        break;
    case Style::Heading:
        font.setPointSizeF(kHeadingSize);
        font.setBold(true);
        break;
    case Style::Title:
        font.setPointSizeF(kTitleSize);
        font.setBold(true);
        break;
    }
    return font;
}

int CCaseSheet::LayOut(const QPageLayout& page) {
    const Measure measure;
    const QRectF paper = page.fullRect(QPageLayout::Point);
    const QRectF printable = page.paintRect(QPageLayout::Point);
    QRectF content =
        paper.adjusted(kPaperMargin, kPaperMargin, -kPaperMargin, -kPaperMargin) & printable;
    // An empty intersection would leave no room for text, so the whole printable area serves
    // instead.
    if (content.isEmpty())
        content = printable;
    // Moves the origin from the paper's corner to the printable area's. If that area starts 18
    // points in from the paper's edge, a margin at 36 becomes 18.
    m_content = content.translated(-printable.topLeft());

    const QFont body = FontOf(Style::Body);
    const QFont bold = FontOf(Style::Bold);
    const double line = measure.LineHeight(body);
    const double boldLine = measure.LineHeight(bold);
    const double headingLine = measure.LineHeight(FontOf(Style::Heading));
    // Must cover what DrawPage puts on top of each page: the title line, a body line, and a rule a
    // third of kHeaderGap below them. That leaves 8 of the 12 points between the rule and the
    // body.
    const double headerHeight = measure.LineHeight(FontOf(Style::Title)) + line + kHeaderGap;
    const double left = m_content.left();
    const double width = m_content.width();

    // A repeated call replaces the earlier pages instead of adding to them.
    m_pages.clear();
    Flow flow(m_pages, m_content.top() + headerHeight, m_content.bottom());
    // Writes one line without wrapping, from x to the right margin. Only Body and Bold are meant
    // here, since any other style would get the bold line height.
    const auto textLine = [&](double x, Style style, const QString& text) {
        const double height = style == Style::Body ? line : boldLine;
        flow.Ensure(height);
        flow.Add(x, left + width - x, height, style, Qt::AlignLeft, text);
        flow.Advance(height);
    };
    // A heading stays with the lines that follow it.
    const auto heading = [&](const QString& text, double keepWith) {
        // The gap comes before the page check, so a heading moved to a new page starts at its very
        // top.
        flow.Gap(kSectionGap);
        flow.Ensure(headingLine + keepWith);
        flow.Add(left, width, headingLine, Style::Heading, Qt::AlignLeft, text);
        flow.Advance(headingLine + kRowGap);
    };

    if (m_explanation.Selection().empty()) {
        textLine(left, Style::Body, QStringLiteral("No symptom is ticked."));
        return PageCount();
    }

    heading(QStringLiteral("Symptoms"), boldLine + line);
    const std::vector<RubricId>& selection = m_explanation.Selection();
    for (const RubricSectionEntry& section : GetRubricSections()) {
        std::vector<const RubricEntry*> ticked;
        // The binary search needs the selection in ascending id order. The labels come out in
        // catalogue order, and a section without a ticked rubric prints nothing, not even its
        // name.
        for (const RubricEntry& rubric : GetRubricCatalogue())
            if (rubric.section == section.section &&
                std::binary_search(selection.begin(), selection.end(), rubric.id))
                ticked.push_back(&rubric);
        if (ticked.empty())
            continue;
        flow.Gap(kParagraphGap);
        // Room for the name and one label together, so that a name does not end a page with its
        // rubrics on the next.
        flow.Ensure(boldLine + line);
        textLine(left, Style::Bold, FromUtf8(section.name));
        for (const RubricEntry* rubric : ticked)
            textLine(left + kIndent, Style::Body, FromUtf8(rubric->label));
    }

    heading(QStringLiteral("Analysis"), 2 * line);
    for (const std::string& label : BoxLines(m_explanation.BoxText()))
        textLine(left + kIndent, Style::Body, FromUtf8(DisplayLabel(label)));
    const std::vector<std::string> tie = TieSentence(m_explanation, &ToHundredthsText);
    if (!tie.empty()) {
        flow.Gap(kParagraphGap);
        const double tieWidth = width - kIndent;
        QString text;
        for (const std::string& unit : tie) {
            const QString word = FromUtf8(unit);
            // Units are added while the line fits and are never split. If "A B" fits and "A B C"
            // does not, "A B" is written and "C" starts the next line. A unit wider than the line
            // stands alone and runs past the margin.
            const QString longer = text.isEmpty() ? word : text + QLatin1Char(' ') + word;
            if (!text.isEmpty() && measure.Width(body, longer) > tieWidth) {
                textLine(left + kIndent, Style::Body, text);
                text = word;
            } else {
                text = longer;
            }
        }
        // The loop writes a line only when the next unit overflows it, so the last one is still
        // waiting here.
        textLine(left + kIndent, Style::Body, text);
    }

    // The same number format as in the tie sentence, so a score reads alike in both places.
    const CChartTable table(m_explanation, &ToHundredthsText);
    const double rowHeight = line + kRowGap;
    heading(QStringLiteral("Chart"), 2 * rowHeight);
    if (table.RowCount() == 0) {
        textLine(left, Style::Body,
                 QStringLiteral("No remedy has a score and no ticked rubric lists one."));
        return PageCount();
    }
    // Every column at least as wide as a weight, so that the narrow rubric
    // columns stand clearly apart.
    const double weightWidth = measure.Width(body, QStringLiteral("1.66"));
    // Widths are asked for again for each cell drawn, so each column is measured once and kept
    // under its address. The addresses hold as long as the table does.
    std::map<const CChartTable::Column*, double> widths;
    const auto widthOf = [&](const CChartTable::Column& column) {
        auto found = widths.find(&column);
        if (found == widths.end()) {
            // The header is measured in bold and the cells in body, as each is drawn.
            double columnWidth =
                std::max(weightWidth, measure.Width(bold, FromUtf8(column.header)));
            for (const std::string& cell : column.cells)
                columnWidth = std::max(columnWidth, measure.Width(body, FromUtf8(cell)));
            found = widths.emplace(&column, columnWidth).first;
        }
        return found->second;
    };
    bool firstGroup = true;
    for (const CChartTable::Group& group : table.Groups(width, widthOf, kColumnGap)) {
        std::vector<double> xs;
        double x = left;
        for (const CChartTable::Column* column : group) {
            xs.push_back(x);
            x += widthOf(*column) + kColumnGap;
        }
        // The loop adds a gap after the last column too. From 0 with widths 50 and 20, the columns
        // start at 0 and 60, x ends at 90, and the rule must stop at 80.
        const double right = x - kColumnGap;
        const auto headerRow = [&] {
            for (std::size_t i = 0; i < group.size(); ++i)
                flow.Add(xs[i], widthOf(*group[i]), rowHeight, Style::Bold,
                         group[i]->leftAligned ? Qt::AlignLeft : Qt::AlignRight,
                         FromUtf8(group[i]->header));
            flow.Advance(rowHeight);
            flow.Rule(left, right);
            flow.Advance(kRowGap);
        };
        if (!firstGroup)
            flow.Gap(line);
        firstGroup = false;
        // The header row with its rule gap plus one data row, so a block does not begin with a
        // header alone at the foot of a page.
        flow.Ensure(2 * rowHeight + kRowGap);
        headerRow();
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            // Ensure would not do, because a new page must repeat the header first. The row is
            // then written without a second test, so even a very short page takes one row and the
            // loop moves on.
            if (!flow.Fits(rowHeight)) {
                flow.NewPage();
                headerRow();
            }
            for (std::size_t i = 0; i < group.size(); ++i)
                flow.Add(xs[i], widthOf(*group[i]), rowHeight, Style::Body,
                         group[i]->leftAligned ? Qt::AlignLeft : Qt::AlignRight,
                         FromUtf8(group[i]->cells[row]));
            // Moves down only after all cells of the row, which keeps them at one height.
            flow.Advance(rowHeight);
        }
    }
    return PageCount();
}

void CCaseSheet::DrawPage(QPainter& painter, int page) const {
    // The resolution is read from the device below, so a painter without one cannot be used.
    if (page < 1 || page > PageCount() || painter.device() == nullptr)
        return;
    // At 600 dpi the factor is 8.33, so 36 points become 300 pixels. Each axis has its own factor
    // because a device may differ between them.
    const double sx = painter.device()->logicalDpiX() / kPointsPerInch;
    const double sy = painter.device()->logicalDpiY() / kPointsPerInch;
    const auto toDevice = [sx, sy](const QRectF& rect) {
        return QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy);
    };
    // Only the rectangle is scaled. The font size is in points and Qt applies the device's
    // resolution to it, so scaling the painter as well would enlarge the text twice. Text that
    // comes out slightly wider than measured is not cut off.
    const auto draw = [&](const Text& text) {
        painter.setFont(FontOf(text.style));
        painter.drawText(toDevice(text.rect),
                         text.alignment | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                         text.text);
    };

    // The caller gets its own pen and font back at the end.
    painter.save();
    painter.setPen(QPen(Qt::black, kRuleWidth * sy));

    // The header.
    const Measure measure;
    // The same line heights as in LayOut, so the header fills just the room kept for it.
    const double titleLine = measure.LineHeight(FontOf(Style::Title));
    const double line = measure.LineHeight(FontOf(Style::Body));
    const double left = m_content.left();
    const double width = m_content.width();
    double y = m_content.top();
    draw({QRectF(left, y, width, titleLine), Style::Title, Qt::AlignLeft,
          QStringLiteral("Dravontile")});
    draw({QRectF(left, y, width, titleLine), Style::Body, Qt::AlignRight,
          QStringLiteral("Page %1 of %2").arg(page).arg(PageCount())});
    y += titleLine;
    draw({QRectF(left, y, width, line), Style::Body, Qt::AlignLeft, m_title});
    draw({QRectF(left, y, width, line), Style::Body, Qt::AlignRight, m_printedAt});
    y += line + kHeaderGap / 3;
    painter.drawLine(QLineF(left * sx, y * sy, (left + width) * sx, y * sy));

    // The stored positions already start below the header, so no offset is added.
    const Page& content = m_pages[static_cast<std::size_t>(page - 1)];
    for (const QLineF& rule : content.rules)
        painter.drawLine(QLineF(rule.x1() * sx, rule.y1() * sy, rule.x2() * sx, rule.y2() * sy));
    for (const Text& text : content.texts)
        draw(text);
    painter.restore();
}

} // namespace dravontile
