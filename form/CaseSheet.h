#pragma once
// CCaseSheet: the case on paper. The sheet of one print job shows, below a
// header on every page ("Dravontile", the document's title, the date and
// time of printing, "Page N of M"):
// - "Symptoms": the ticked rubrics in rubric-number order, under the names
//   of their sections, each label as the form shows it;
// - "Analysis": the five report lines of the ANALYZE button, labels as in
//   the catalogue, and the sentence on the tie at the fifth place where the
//   report shows only some of the remedies sharing its score;
// - "Chart": the chart behind the report (CChartTable), its rubric columns
//   continued in further blocks below where they do not fit the page's
//   width, the block's column headers at the top of every page it covers.
// With nothing ticked the sheet is one page that says "No symptom is
// ticked.".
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
    enum class Style { Body, Bold, Heading, Title };
    struct Text {
        QRectF rect; // points, from the printable area's top-left
        Style style;
        int alignment; // Qt::Alignment
        QString text;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<QLineF> rules;
    };

    class Flow;

    QFont FontOf(Style style) const;

    CExplanation m_explanation;
    QString m_title;
    QString m_printedAt;
    QString m_family;
    QRectF m_content; // points, from the printable area's top-left
    std::vector<Page> m_pages;
};

} // namespace dravontile
