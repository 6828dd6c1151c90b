#pragma once
// CPageTextRecorder: a paint device that keeps the text drawn on it, page
// by page, as lines a reader goes through: the print loop draws a job's
// pages on it (NewPage between them) as on a printer of the same paper and
// resolution, and Pages() gives each page's text. Text of one line is
// joined left to right with a space; lines go top to bottom, one a line
// ("\n" between them). Everything but text is ignored.

#include <QPageLayout>
#include <QPaintDevice>
#include <QString>
#include <QStringList>

#include <memory>

namespace dravontile {

class CPageTextRecorder : public QPaintDevice {
public:
    // `page`: the paper as the job's printer has it; `dpi`: its resolution.
    CPageTextRecorder(const QPageLayout& page, int dpi);
    ~CPageTextRecorder() override;
    CPageTextRecorder(const CPageTextRecorder&) = delete;
    CPageTextRecorder& operator=(const CPageTextRecorder&) = delete;

    // Ends the page being drawn; what follows goes on the next one.
    void NewPage();
    // The text of every page drawn so far (the one being drawn included).
    QStringList Pages() const;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
    QPageLayout m_page;
    int m_dpi;
};

} // namespace dravontile
