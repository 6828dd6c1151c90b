#pragma once
// CCaseSheet: the case on paper. Every page has a header ("Dravontile", the
// document's title, elided in the middle where it is long, the date and
// time of printing, "Page N of M"). Page 1 holds the case:
// - fields to fill in by hand: "Patient", "Date of consultation",
//   "Practitioner", and at the page's foot a box "Notes and prescription";
// - "Analysis": the five report lines of the ANALYZE button, labels as in
//   the catalogue, the sentence on the tie at the fifth place where the
//   report shows only some of the remedies sharing its score, and one line
//   where remedies that print the same score are ranked apart by rounding
//   residues;
// - "Chart": the grid, the ticked rubrics as rows under their section
//   names, the leading remedies as columns (the report's, every remedy that
//   prints the fifth place's score, then the next in ranking order as far
//   as the width allows), labels turned 90 degrees; each cell the weight
//   the rubric gives the remedy, with the totals and the rubrics covered on
//   top and a legend of the weights. Rows that do not fit continue on the
//   next pages below the column headers and the section's name repeated.
// Then "Ranking": every remedy that scores or that a ticked rubric lists,
// with rank, score and rubrics covered, in two columns where the width
// allows. A remedy whose score is a rounding residue alone (no ticked rubric
// lists it) scores nothing on paper and is not printed. With nothing ticked
// the sheet is one page: the header, the fields and "No symptom is ticked.".
//
// Everything is laid out in points (1/72 inch) on the printable area of the
// job's page, with text measured at one fixed resolution, so that a 300 dpi
// printer, a PDF file and the print preview get the same pages; only
// drawing turns points into the device's pixels. The content keeps half an
// inch from the paper's edges and never leaves the printer's printable area.
//
// The sheet copies what it shows when it is made: the ScoreBoard may change
// afterwards.

#include "engine/Explanation.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

class QPageLayout;
class QPainter;

namespace dravontile {

class CCaseSheet {
public:
    // `explanation`: the chart of the ScoreBoard at the time of printing;
    // `title`: the document's title; `printedAt`: the date and time of
    // printing as the header shows them.
    CCaseSheet(const CExplanation& explanation, QString title, QString printedAt);

    // Lays the sheet out on `page` (paper and printable area) and returns the
    // page count, 1 or more. A later call lays it out again.
    int LayOut(const QPageLayout& page);
    int PageCount() const { return static_cast<int>(m_pages.size()); }

    // Draws page `page` (1 to PageCount(), else nothing) with `painter`,
    // active on a printer or preview page set up with the page layout last
    // given to LayOut: the painter's origin is the printable area's top-left
    // corner and its device's resolution turns points into pixels.
    void DrawPage(QPainter& painter, int page) const;

private:
    enum class Style { Body, Bold, Heading, Title, Small, SmallBold };
    struct Text {
        QRectF rect; // points, from the printable area's top-left
        Style style;
        int alignment; // Qt::Alignment
        QString text;
        // Read from bottom to top within `rect`, its lines (split at LF)
        // from left to right.
        bool turned = false;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<QLineF> rules;
        std::vector<QRectF> boxes;
    };
    // The charted entries that print: those a ticked rubric lists.
    using Printed = std::vector<const ExplainedEntry*>;

    class Flow;
    class Metrics;

    QFont FontOf(Style style) const;

    void LayOutHeader(const Metrics& metrics);
    void LayOutFields(Flow& flow, const Metrics& metrics) const;
    void LayOutNotesBox(const Metrics& metrics);
    void LayOutAnalysis(Flow& flow, const Metrics& metrics, const Printed& printed) const;
    void LayOutGrid(Flow& flow, const Metrics& metrics, const Printed& printed) const;
    void LayOutRanking(Flow& flow, const Metrics& metrics, const Printed& printed) const;

    CExplanation m_explanation;
    QString m_title;
    QString m_shownTitle; // m_title elided to the room beside the date
    QString m_printedAt;
    QString m_family;
    QRectF m_content; // points, from the printable area's top-left
    std::vector<Page> m_pages;
};

} // namespace dravontile
