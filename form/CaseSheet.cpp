/*
 * Lays an explained analysis out on pages and paints those pages. LayOut must run before DrawPage:
 * it fixes the frame in m_content, empties m_pages and lets the LayOut methods fill it through one
 * shared Flow, in the order in which the parts follow each other on the sheet. Metrics measures
 * text in points, and Flow turns heights into positions and page breaks. The stored texts, rules
 * and boxes stay in points until DrawPage scales them to the painter's device and adds the header.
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
#include <QPainterPath>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace dravontile {

namespace {

constexpr double kPointsPerInch = 72.0;
// Text is measured as on a device of this resolution, whatever the printer's.
constexpr double kMeasuringDpi = 1200.0;
constexpr double kPaperMargin = 36.0; // half an inch from the paper's edges
constexpr double kIndent = 10.0;
constexpr double kColumnGap = 14.0;   // between the labels and the grid, two rankings
constexpr double kCellGap = 3.0;      // between two remedy columns of the grid
constexpr double kRankingGap = 5.0;   // between two cells of the ranking
constexpr double kRowGap = 1.0;       // between two lines of a table
constexpr double kSectionGap = 9.0;   // before a heading
constexpr double kParagraphGap = 3.0; // before a tie sentence, a legend, a section name
constexpr double kHeaderGap = 12.0;   // between the header's rule and the body
constexpr double kFieldHeight = 20.0; // a line to write on by hand
constexpr double kFieldGap = 12.0;    // between two fields on one line
constexpr double kNotesHeight = 96.0; // the box "Notes and prescription"
constexpr double kBoxPadding = 4.0;
constexpr double kRuleWidth = 0.5;

constexpr double kBodySize = 9.0;
constexpr double kSmallSize = 8.0; // the grid and the ranking
constexpr double kHeadingSize = 11.0;
constexpr double kTitleSize = 11.0;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// `label` broken at the blank nearest its middle into two lines, so that
// turned it takes half the height.
QString TwoLines(QString label) {
    // For "a bb ccc" the middle is 4 and the blanks are at 1 and 4, so the result is "a bb" above
    // "ccc". Of two blanks equally near, the earlier one wins because the comparison is strict.
    const qsizetype middle = label.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < label.size(); ++i)
        if (label[i] == QLatin1Char(' ') &&
            (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    if (best < 0)
        return label;
    // Skips the whole run of blanks, so that the second line does not start with one.
    qsizetype end = best;
    while (end < label.size() && label[end] == QLatin1Char(' '))
        ++end;
    return label.left(best) + QLatin1Char('\n') + label.mid(end);
}

QString ScoreOnPaper(double score) {
    return FromUtf8(ToHundredthsText(score));
}

// The lines of the analysis-box text.
std::vector<std::string> BoxLines(std::string_view box) {
    constexpr std::string_view kLineBreak = "\r\n";
    std::vector<std::string> lines;
    for (std::size_t pos; (pos = box.find(kLineBreak)) != std::string_view::npos;) {
        lines.emplace_back(box.substr(0, pos));
        box.remove_prefix(pos + kLineBreak.size());
    }
    // What follows the last CR LF is a line too, so a text without any break gives one line and an
    // empty text gives one empty line.
    lines.emplace_back(box);
    return lines;
}

// The sentence on remedies that print one score and are ranked apart by
// rounding residues ("Ranks 3 to 13 print 1.66 each ..."), as words; empty
// where there are none.
std::vector<std::string> ResidueSentence(const std::vector<const ExplainedEntry*>& printed) {
    // Walks over runs of neighbours that print the same score; this relies on `printed` being in
    // ranking order. Scores of 4.98 and 4.9799999999999995 at ranks 2 and 3 both print 4.98 but
    // differ as doubles, which gives "2 to 3 print 4.98 each". A run of exactly equal scores is a
    // true tie and is left out.
    std::vector<std::string> groups;
    for (std::size_t first = 0; first < printed.size();) {
        const std::string shown = ToHundredthsText(printed[first]->score);
        std::size_t end = first + 1;
        bool apart = false;
        // Comparing with the first score of the run is enough: if two scores in the run differ, at
        // least one of them differs from the first.
        for (; end < printed.size() && ToHundredthsText(printed[end]->score) == shown; ++end)
            apart = apart || printed[end]->score != printed[first]->score;
        if (apart)
            groups.push_back(std::to_string(printed[first]->rank) + " to " +
                             std::to_string(printed[end - 1]->rank) + " print " + shown + " each");
        first = end;
    }
    if (groups.empty())
        return {};
    std::string text = "Ranks ";
    // Three groups read "Ranks A, ranks B and ranks C": the comma stands before the middle groups,
    // "and" before the last.
    for (std::size_t i = 0; i < groups.size(); ++i)
        text += (i == 0 ? "" : i + 1 < groups.size() ? ", ranks " : " and ranks ") + groups[i];
    text += " but are ranked apart by differences below 0.01 left by rounding in the "
            "order of ticks and unticks.";
    std::vector<std::string> words;
    for (std::size_t pos = 0; pos < text.size();) {
        // After the last blank find returns npos, which min cuts back to the text's end, so the
        // last word is taken whole and the loop ends.
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        words.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

} // namespace

// Widths and line heights in points, measured on a fixed-resolution image,
// and the fonts and frame that every part of the sheet lays itself out in.
class CCaseSheet::Metrics {
public:
    // The image is never painted on. It lends its resolution to the font metrics: 1200 dots per
    // inch are about 47244 dots per metre.
    Metrics(const CCaseSheet& sheet, const QRectF& content)
        : m_sheet(sheet), m_device(1, 1, QImage::Format_ARGB32), left(content.left()),
          right(content.right()), width(content.width()) {
        const int dotsPerMeter = qRound(kMeasuringDpi / 0.0254);
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }
    double Width(Style style, const QString& text) const {
        // The font metrics answer in dots of the image; kScale, 72 / 1200 = 0.06, turns them into
        // points.
        return QFontMetricsF(m_sheet.FontOf(style), &m_device).horizontalAdvance(text) * kScale;
    }
    double Line(Style style) const {
        return QFontMetricsF(m_sheet.FontOf(style), &m_device).lineSpacing() * kScale;
    }
    // `text` elided in the middle to `room` points.
    QString Elided(Style style, const QString& text, double room) const {
        // Here the conversion goes the other way, since elidedText expects dots: 300 points of
        // room are 5000 dots.
        return QFontMetricsF(m_sheet.FontOf(style), &m_device)
            .elidedText(text, Qt::ElideMiddle, room / kScale);
    }
    // Words and whole labels joined by single blanks into lines of at most
    // `room` points where the words allow.
    std::vector<QString> Wrap(Style style, const std::vector<std::string>& units,
                              double room) const {
        std::vector<QString> lines;
        QString text;
        for (const std::string& unit : units) {
            const QString word = FromUtf8(unit);
            const QString longer = text.isEmpty() ? word : text + QLatin1Char(' ') + word;
            // A line is closed only when it already holds something. A unit wider than `room`
            // therefore gets a line of its own and runs over, and no empty line is produced.
            if (!text.isEmpty() && Width(style, longer) > room) {
                lines.push_back(text);
                text = word;
            } else {
                text = longer;
            }
        }
        if (!text.isEmpty())
            lines.push_back(text);
        return lines;
    }

private:
    static constexpr double kScale = kPointsPerInch / kMeasuringDpi;
    const CCaseSheet& m_sheet;
    QImage m_device;

public:
    const double left;
    const double right;
    const double width;
};

// Fills pages from top to bottom. A page takes at least one line, however
// short the page, so laying out always ends. Page 1 ends at `firstBottom`.
class CCaseSheet::Flow {
public:
    Flow(std::vector<Page>& pages, double top, double firstBottom, double bottom)
        : m_pages(pages), m_top(top), m_bottom(firstBottom), m_nextBottom(bottom) {
        NewPage();
    }

    // An empty page accepts any height. Without that, a block taller than a page would ask for new
    // pages again and again.
    bool Fits(double height) const { return m_empty || m_y + height <= m_bottom; }
    double Room() const { return m_bottom - m_y; }
    // Starts a new page unless `height` fits below what this one holds.
    void Ensure(double height) {
        if (!Fits(height))
            NewPage();
    }
    void NewPage() {
        // The first call comes from the constructor while the list is still empty, so page 1 keeps
        // its own, higher bottom. Each later page uses the full one.
        if (!m_pages.empty())
            m_bottom = m_nextBottom;
        m_pages.emplace_back();
        m_y = m_top;
        m_empty = true;
    }
    // A text `dy` points below the line being filled.
    void Add(double x, double width, double height, Style style, int alignment, QString text,
             double dy = 0, bool turned = false) {
        // Adding does not move the current line, so several texts can stand side by side on it.
        // The caller finishes the line with Advance.
        m_pages.back().texts.push_back(
            {QRectF(x, m_y + dy, width, height), style, alignment, std::move(text), turned});
    }
    void Rule(double x1, double x2, double dy = 0) {
        m_pages.back().rules.emplace_back(x1, m_y + dy, x2, m_y + dy);
    }
    void Advance(double height) {
        m_y += height;
        // From here on Fits measures against the page's bottom and Gap takes effect; a page that
        // was only given texts without an Advance still counts as empty.
        m_empty = false;
    }
    // Space between paragraphs; none at the top of a page.
    void Gap(double height) {
        if (!m_empty)
            m_y += height;
    }
    // A line of text in `style` across the frame from `x`.
    void TextLine(const Metrics& metrics, double x, Style style, const QString& text) {
        const double height = metrics.Line(style);
        Ensure(height);
        Add(x, metrics.right - x, height, style, Qt::AlignLeft, text);
        Advance(height);
    }
    // A heading that stays with `keepWith` points of what follows it.
    void Heading(const Metrics& metrics, const QString& text, double keepWith) {
        const double height = metrics.Line(Style::Heading);
        // The gap comes before the check so that it counts towards the space needed. If the check
        // then opens a new page, the gap is dropped and the heading stands at the top.
        Gap(kSectionGap);
        Ensure(height + keepWith);
        Add(metrics.left, metrics.width, height, Style::Heading, Qt::AlignLeft, text);
        Advance(height + kRowGap);
    }

private:
    std::vector<Page>& m_pages;
    double m_top;
    double m_bottom;
    double m_nextBottom;
    double m_y = 0;
    bool m_empty = true;
};

CCaseSheet::CCaseSheet(const CExplanation& explanation, QString title, QString printedAt)
    : m_explanation(explanation), m_title(std::move(title)), m_printedAt(std::move(printedAt)) {
    // The sheet uses the font family of the symptom form; the sizes are set per style in FontOf.
    const DialogTemplate& form = GetSymptomFormTemplate();
    m_family = DialogBaseUnits::TemplateFont(form.fontName, form.pointSize).family();
}

QFont CCaseSheet::FontOf(Style style) const {
    QFont font(m_family);
    // Hinting fits glyph widths to the pixel grid of one resolution. Without it, widths measured
    // at 1200 dpi hold when the text is painted at another resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    const bool small = style == Style::Small || style == Style::SmallBold;
    font.setPointSizeF(style == Style::Heading ? kHeadingSize
                       : style == Style::Title ? kTitleSize
                       : small                 ? kSmallSize
                                               : kBodySize);
    font.setBold(style != Style::Body && style != Style::Small);
    return font;
}

// Can be called again for another page format, since the frame and the pages are rebuilt from the
// start. Returns the number of pages.
int CCaseSheet::LayOut(const QPageLayout& page) {
    const QRectF paper = page.fullRect(QPageLayout::Point);
    const QRectF printable = page.paintRect(QPageLayout::Point);
    // The frame is the paper less its margin, cut down to what the printer can reach.
    QRectF content =
        paper.adjusted(kPaperMargin, kPaperMargin, -kPaperMargin, -kPaperMargin) & printable;
    // On paper too small for the margins nothing is left of the frame, so the whole printable area
    // is used.
    if (content.isEmpty())
        content = printable;
    // Positions are stored relative to the corner of the printable area. If that area starts 18
    // points from the paper's edge, the 36 point margin becomes a left edge at 18.
    m_content = content.translated(-printable.topLeft());
    const Metrics metrics(*this, m_content);

    // An entry can be charted for a score that is not zero although no ticked rubric lists it,
    // such as a rounding residue after unticking. Those entries are left out of the grid and the
    // ranking here, yet the remaining ones keep their rank in the whole list.
    Printed printed;
    for (const ExplainedEntry& entry : m_explanation.Entries())
        if (!entry.rubrics.empty())
            printed.push_back(&entry);

    m_pages.clear();
    LayOutHeader(metrics);
    // Must agree with the header that DrawPage paints: a title line, a body line and the gap that
    // holds the rule.
    const double top =
        m_content.top() + metrics.Line(Style::Title) + metrics.Line(Style::Body) + kHeaderGap;
    const double notesTop = m_content.bottom() - kNotesHeight;
    // Page 1 ends a section gap above the notes box. On a very short page that limit could lie
    // above the top, hence the max. Constructing the flow creates page 1, which LayOutNotesBox
    // needs.
    Flow flow(m_pages, top, std::max(top, notesTop - kSectionGap), m_content.bottom());
    LayOutNotesBox(metrics);
    LayOutFields(flow, metrics);
    if (m_explanation.Selection().empty()) {
        flow.Gap(kSectionGap);
        flow.TextLine(metrics, metrics.left, Style::Body, QStringLiteral("No symptom is ticked."));
        return PageCount();
    }
    LayOutAnalysis(flow, metrics, printed);
    LayOutGrid(flow, metrics, printed);
    LayOutRanking(flow, metrics, printed);
    return PageCount();
}

void CCaseSheet::LayOutHeader(const Metrics& metrics) {
    // Two field gaps, 24 points, stay free between the title and the print time on their shared
    // line. A long print time can leave less than nothing, which LayOut's caller never sees
    // because the room is held at 0.
    const double room = metrics.width - metrics.Width(Style::Body, m_printedAt) - 2 * kFieldGap;
    m_shownTitle = metrics.Elided(Style::Body, m_title, std::max(0.0, room));
}

void CCaseSheet::LayOutFields(Flow& flow, const Metrics& metrics) const {
    // A label and the rule to write on after it, from `x` to `end`.
    const auto field = [&](const QString& label, double x, double end) {
        const double labelWidth = metrics.Width(Style::Bold, label);
        flow.Add(x, labelWidth, kFieldHeight, Style::Bold, Qt::AlignLeft | Qt::AlignBottom, label);
        flow.Rule(x + labelWidth + kBoxPadding, end, kFieldHeight);
    };
    const double middle = metrics.left + metrics.width / 2;
    // Reserves both lines at once, so that the patient's name and the fields below it are not
    // split between pages.
    flow.Ensure(2 * kFieldHeight);
    field(QStringLiteral("Patient"), metrics.left, metrics.right);
    flow.Advance(kFieldHeight);
    // These two fields share one line, with a single Advance after both. In a frame from 0 to 500
    // the first ends at 244 and the second starts at 256.
    field(QStringLiteral("Date of consultation"), metrics.left, middle - kFieldGap / 2);
    field(QStringLiteral("Practitioner"), middle + kFieldGap / 2, metrics.right);
    flow.Advance(kFieldHeight);
}

void CCaseSheet::LayOutNotesBox(const Metrics& metrics) {
    // On page 1 only, below everything the flow puts there.
    const QRectF box(metrics.left, m_content.bottom() - kNotesHeight, metrics.width, kNotesHeight);
    // Written straight to the page, because the box has a fixed place at the foot and must not
    // move the flow's current line.
    Page& first = m_pages.front();
    first.boxes.push_back(box);
    first.texts.push_back({QRectF(box.left() + kBoxPadding, box.top() + kBoxPadding,
                                  box.width() - 2 * kBoxPadding, metrics.Line(Style::Bold)),
                           Style::Bold, Qt::AlignLeft, QStringLiteral("Notes and prescription")});
}

void CCaseSheet::LayOutAnalysis(Flow& flow, const Metrics& metrics, const Printed& printed) const {
    const double line = metrics.Line(Style::Body);
    const double x = metrics.left + kIndent;
    const double room = metrics.right - x;
    // Asks for room for two body lines, so the heading does not stand alone at the foot of a page.
    flow.Heading(metrics, QStringLiteral("Analysis"), 2 * line);
    for (const std::string& label : BoxLines(m_explanation.BoxText()))
        flow.TextLine(metrics, x, Style::Body, FromUtf8(DisplayLabel(label)));
    // Either sentence may be empty and is then skipped together with its gap. Both write scores in
    // hundredths, as the grid and the ranking do, so a reader can match the numbers.
    for (const std::vector<std::string>& sentence :
         {TieSentence(m_explanation, &ToHundredthsText), ResidueSentence(printed)}) {
        if (sentence.empty())
            continue;
        flow.Gap(kParagraphGap);
        for (const QString& text : metrics.Wrap(Style::Body, sentence, room))
            flow.TextLine(metrics, x, Style::Body, text);
    }
}

void CCaseSheet::LayOutGrid(Flow& flow, const Metrics& metrics, const Printed& printed) const {
    const double line = metrics.Line(Style::Small);
    const double rowHeight = line + kRowGap;
    const std::vector<RubricId>& selection = m_explanation.Selection();
    const auto ticked = [&](const RubricEntry& rubric) {
        // The binary search relies on the selection being in ascending id order.
        return std::binary_search(selection.begin(), selection.end(), rubric.id);
    };

    // The rubric labels' column.
    const QString rankName = QStringLiteral("Rank");
    const QString scoreName = QStringLiteral("Score");
    const QString coveredName = QStringLiteral("Rubrics covered");
    // The column is as wide as its widest name. Sections without a ticked rubric do not count, as
    // they get no row; rubric labels count with their indent.
    double labelWidth = metrics.Width(Style::SmallBold, coveredName);
    for (const RubricSectionEntry& section : GetRubricSections())
        for (const RubricEntry& rubric : GetRubricCatalogue())
            if (rubric.section == section.section && ticked(rubric))
                labelWidth =
                    std::max({labelWidth, metrics.Width(Style::SmallBold, FromUtf8(section.name)),
                              kIndent + metrics.Width(Style::Small, FromUtf8(rubric.label))});

    // The remedy columns in ranking order, as many as the width allows: the
    // report's first, then those that print the fifth place's score.
    struct Column {
        const ExplainedEntry* entry;
        QString label;
        double x;
        double width;
    };
    std::vector<Column> columns;
    double x = metrics.left + labelWidth + kColumnGap;
    double turnedHeight = 0;
    for (const ExplainedEntry* entry : printed) {
        // Two line heights are the least width because a turned label of two lines stands that
        // wide. Cells such as "1.66+1.66" or a long score widen the column further.
        double width = std::max(2 * line, metrics.Width(Style::Small, QStringLiteral("1.66")));
        for (const RubricId id : selection)
            width = std::max(width, metrics.Width(Style::Small, FromUtf8(RubricCell(*entry, id))));
        width = std::max(width, metrics.Width(Style::SmallBold, ScoreOnPaper(entry->score)));
        // Stops at the first column that does not fit instead of trying narrower ones after it, so
        // the grid shows an unbroken run from the top of the ranking.
        if (x + width > metrics.right)
            break;
        const QString label = TwoLines(FromUtf8(DisplayLabel(entry->label)));
        // Once turned, the length of a label line becomes its height, so the longest line of all
        // labels sets the height of the header.
        for (const QString& part : label.split(QLatin1Char('\n')))
            turnedHeight = std::max(turnedHeight, metrics.Width(Style::Small, part) + kBoxPadding);
        columns.push_back({entry, label, x, width});
        x += width + kCellGap;
    }
    // x already stands one cell gap past the last column, which is taken back. Without columns the
    // rules run across the whole frame.
    const double gridRight = columns.empty() ? metrics.right : x - kCellGap;

    // One row: a name in the labels' column and one cell per remedy column.
    const auto row = [&](double nameX, Style nameStyle, const QString& name, Style cellStyle,
                         const auto& cellOf) {
        flow.Add(nameX, metrics.left + labelWidth - nameX, rowHeight, nameStyle, Qt::AlignLeft,
                 name);
        for (const Column& column : columns)
            flow.Add(column.x, column.width, rowHeight, cellStyle, Qt::AlignRight,
                     cellOf(*column.entry));
        flow.Advance(rowHeight);
    };
    // The column headers: each remedy's label turned, its rank below.
    const auto headers = [&] {
        for (const Column& column : columns)
            flow.Add(column.x, column.width, turnedHeight, Style::Small, Qt::AlignLeft,
                     column.label, 0, true);
        flow.Advance(turnedHeight);
        row(metrics.left, Style::SmallBold, rankName, Style::SmallBold,
            [](const ExplainedEntry& entry) { return QString::number(entry.rank); });
        flow.Rule(metrics.left, gridRight);
        flow.Advance(kRowGap);
    };

    // Keeps the heading together with the explaining line, the turned labels and five rows: rank,
    // score, rubrics covered, a section name and its first rubric.
    flow.Heading(metrics, QStringLiteral("Chart"),
                 line + kParagraphGap + turnedHeight + 5 * rowHeight);
    flow.TextLine(metrics, metrics.left, Style::Small,
                  QStringLiteral("Each cell: the weight the rubric gives the remedy, by grade "
                                 "from the highest: 2, 1.66, 1.33, 1; empty where the rubric "
                                 "does not list it."));
    flow.Gap(kParagraphGap);
    headers();
    row(metrics.left, Style::SmallBold, scoreName, Style::SmallBold,
        [](const ExplainedEntry& entry) { return ScoreOnPaper(entry.score); });
    row(metrics.left, Style::SmallBold, coveredName, Style::Small,
        [](const ExplainedEntry& entry) { return QString::number(entry.covered); });
    flow.Rule(metrics.left, gridRight);
    flow.Advance(kRowGap);

    // Sections come in their catalogue order and rubrics in catalogue order within them. A section
    // without a ticked rubric prints nothing, since its name is written along with its first row.
    for (const RubricSectionEntry& section : GetRubricSections()) {
        const QString name = FromUtf8(section.name);
        bool first = true;
        for (const RubricEntry& rubric : GetRubricCatalogue()) {
            if (rubric.section != section.section || !ticked(rubric))
                continue;
            // A section's name stays with its first rubric.
            if (!flow.Fits((first ? 2 : 1) * rowHeight)) {
                flow.NewPage();
                headers();
                // Makes the section's name appear again under the repeated column headers, so rows
                // carried over to a new page still show where they belong.
                first = true;
            }
            if (first)
                row(metrics.left, Style::SmallBold, name, Style::Small,
                    [](const ExplainedEntry&) { return QString(); });
            first = false;
            row(metrics.left + kIndent, Style::Small, FromUtf8(rubric.label), Style::Small,
                [&rubric](const ExplainedEntry& entry) {
                    return FromUtf8(RubricCell(entry, rubric.id));
                });
        }
    }
}

// Lists all of `printed`, including remedies for which the grid had no column left.
void CCaseSheet::LayOutRanking(Flow& flow, const Metrics& metrics, const Printed& printed) const {
    const double rowHeight = metrics.Line(Style::Small) + kRowGap;
    flow.Heading(metrics, QStringLiteral("Ranking"), 2 * rowHeight);
    if (printed.empty()) {
        flow.TextLine(metrics, metrics.left, Style::Small,
                      QStringLiteral("No ticked rubric lists a remedy: none scores."));
        return;
    }
    flow.TextLine(metrics, metrics.left, Style::Small,
                  QStringLiteral("Every remedy that a ticked rubric lists: rank, remedy, score, "
                                 "rubrics covered."));
    flow.Gap(kParagraphGap);
    // rank, remedy, score, covered.
    constexpr int kColumns = 4;
    const auto cell = [](const ExplainedEntry& entry, int column) {
        switch (column) {
        case 0:
            return QString::number(entry.rank);
        case 1:
            return FromUtf8(DisplayLabel(entry.label));
        case 2:
            return ScoreOnPaper(entry.score);
        default:
            return QString::number(entry.covered);
        }
    };
    double widths[kColumns] = {};
    // Four columns have three gaps between them; the widths are added below. They are taken over
    // all entries, so the columns line up in both blocks and on each page.
    double blockWidth = (kColumns - 1) * kRankingGap;
    for (int column = 0; column < kColumns; ++column) {
        for (const ExplainedEntry* entry : printed)
            widths[column] =
                std::max(widths[column], metrics.Width(Style::Small, cell(*entry, column)));
        blockWidth += widths[column];
    }
    // With a block width of 240, two blocks and the gap need 494 points: a frame of 500 takes
    // both, one of 490 takes a single block.
    const int blocks = 2 * blockWidth + kColumnGap <= metrics.width ? 2 : 1;

    // The rows from `first` in a block at `x`.
    const auto block = [&](double x, std::size_t first, std::size_t count) {
        for (std::size_t row = 0; row < count; ++row) {
            double cellX = x;
            for (int column = 0; column < kColumns; ++column) {
                flow.Add(cellX, widths[column], rowHeight, Style::Small,
                         column == 1 ? Qt::AlignLeft : Qt::AlignRight,
                         cell(*printed[first + row], column), static_cast<double>(row) * rowHeight);
                cellX += widths[column] + kRankingGap;
            }
        }
    };
    // Page by page, the first block down to the page's foot, then the next.
    for (std::size_t next = 0; next < printed.size();) {
        flow.Ensure(rowHeight);
        // At least one row is taken even where none fits. With 0 rows `next` would stand still and
        // the loop would add pages without end.
        const auto fit =
            static_cast<std::size_t>(std::max(1.0, std::floor(flow.Room() / rowHeight)));
        // Rounds up to share the rest evenly: 25 entries in two blocks give 13 and 12. If only 10
        // rows fit, this page takes 10 and 10, and the next one 3 and 2.
        const std::size_t perBlock =
            std::min(fit, (printed.size() - next + blocks - 1) / static_cast<std::size_t>(blocks));
        for (int b = 0; b < blocks && next < printed.size(); ++b) {
            const std::size_t count = std::min(perBlock, printed.size() - next);
            block(metrics.left + b * (blockWidth + kColumnGap), next, count);
            next += count;
        }
        // The first block is the tallest, so its row count decides how far the flow moves on.
        flow.Advance(static_cast<double>(perBlock) * rowHeight);
        if (next < printed.size())
            flow.NewPage();
    }
}

void CCaseSheet::DrawPage(QPainter& painter, int page) const {
    // Pages count from 1. A number outside the laid out pages, or a painter without a device,
    // draws nothing.
    if (page < 1 || page > PageCount() || painter.device() == nullptr)
        return;
    // Factors from points to device units, separate for each axis. At 600 dpi the factor is 600 /
    // 72, so 36 points become 300 dots.
    const double sx = painter.device()->logicalDpiX() / kPointsPerInch;
    const double sy = painter.device()->logicalDpiY() / kPointsPerInch;
    const auto toDevice = [sx, sy](const QRectF& rect) {
        return QRectF(rect.x() * sx, rect.y() * sy, rect.width() * sx, rect.height() * sy);
    };
    const auto draw = [&](const Text& text) {
        painter.setFont(FontOf(text.style));
        // Texts without a vertical alignment are centred in their line; the field labels bring
        // AlignBottom and keep it. A text slightly wider than its rect is still drawn whole, as
        // clipping is off.
        const int flags = text.alignment | Qt::TextSingleLine | Qt::TextDontClip |
                          ((text.alignment & Qt::AlignVertical_Mask) ? 0 : Qt::AlignVCenter);
        const QRectF rect = toDevice(text.rect);
        if (!text.turned) {
            painter.drawText(rect, flags, text.text);
            return;
        }
        // Rotated a quarter turn to the left about the rect's bottom-left
        // corner, the text running upwards from the rect's bottom. Drawn as
        // outlines: the same labels stand upright in the ranking, and a
        // reader of the page's text gets the grid's rows line by line
        // instead of letters strewn across them.
        const QFontMetricsF font(painter.font(), painter.device());
        const QStringList lines = text.text.split(QLatin1Char('\n'));
        const double lineHeight = font.lineSpacing();
        // Centres the block of lines across the column. In a rect 200 wide, two lines of 80 leave
        // 40, so the first line starts at 20 and its baseline lies one ascent further.
        double baseline =
            (rect.width() - lineHeight * static_cast<double>(lines.size())) / 2 + font.ascent();
        QPainterPath path;
        for (const QString& part : lines) {
            path.addText(QPointF(0, baseline), painter.font(), part);
            baseline += lineHeight;
        }
        painter.save();
        // After moving and turning, x runs up the page from the rect's bottom and y runs to the
        // right, which is why the baselines above are offsets across the column.
        painter.translate(rect.bottomLeft());
        painter.rotate(-90);
        painter.fillPath(path, Qt::black);
        painter.restore();
    };

    painter.save();
    painter.setPen(QPen(Qt::black, kRuleWidth * sy));
    painter.setBrush(Qt::NoBrush);

    // The header.
    const Metrics metrics(*this, m_content);
    const double titleLine = metrics.Line(Style::Title);
    const double line = metrics.Line(Style::Body);
    const double left = m_content.left();
    const double width = m_content.width();
    double y = m_content.top();
    draw({QRectF(left, y, width, titleLine), Style::Title, Qt::AlignLeft,
          QStringLiteral("Dravontile")});
    // The header is drawn here and not stored with the pages because the page count is known only
    // when the whole layout is done.
    draw({QRectF(left, y, width, titleLine), Style::Body, Qt::AlignRight,
          QStringLiteral("Page %1 of %2").arg(page).arg(PageCount())});
    y += titleLine;
    draw({QRectF(left, y, width, line), Style::Body, Qt::AlignLeft, m_shownTitle});
    draw({QRectF(left, y, width, line), Style::Body, Qt::AlignRight, m_printedAt});
    // The rule lies 4 points below the print time, which leaves 8 of the header gap's 12 points
    // before the body.
    y += line + kHeaderGap / 3;
    painter.drawLine(QLineF(left * sx, y * sy, (left + width) * sx, y * sy));

    const Page& content = m_pages[static_cast<std::size_t>(page - 1)];
    for (const QLineF& rule : content.rules)
        painter.drawLine(QLineF(rule.x1() * sx, rule.y1() * sy, rule.x2() * sx, rule.y2() * sy));
    for (const QRectF& box : content.boxes)
        painter.drawRect(toDevice(box));
    for (const Text& text : content.texts)
        draw(text);
    painter.restore();
}

} // namespace dravontile
