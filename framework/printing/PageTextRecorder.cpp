#include "framework/printing/PageTextRecorder.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextItem>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravontile {

class CPageTextRecorder::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    struct Run {
        double x = 0;      // device pixels, the start of the baseline
        double y = 0;      // device pixels, the baseline
        double height = 0; // device pixels, the font's ascent
        QString text;
    };

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform)
            m_transform = changed.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawLines(const QLineF*, int) override {}
    void drawRects(const QRectF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QString text = item.text().trimmed();
        if (text.isEmpty() || m_pages.empty())
            return;
        const QPointF at = m_transform.map(p);
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        m_pages.back().push_back(
            {at.x(), at.y(), QFontMetricsF(item.font(), paintDevice()).ascent() * scale, text});
    }
    Type type() const override { return QPaintEngine::User; }

    void NewPage() { m_pages.emplace_back(); }
    QStringList Pages() const {
        QStringList pages;
        for (const std::vector<Run>& runs : m_pages)
            pages << Lines(runs);
        return pages;
    }

private:
    // Runs whose baselines lie within half a line of the first of a line
    // make one line.
    static QString Lines(std::vector<Run> runs) {
        std::stable_sort(runs.begin(), runs.end(),
                         [](const Run& a, const Run& b) { return a.y < b.y; });
        QStringList lines;
        std::vector<Run> line;
        const auto flush = [&] {
            std::stable_sort(line.begin(), line.end(),
                             [](const Run& a, const Run& b) { return a.x < b.x; });
            QStringList words;
            for (const Run& run : line)
                words << run.text;
            lines << words.join(QLatin1Char(' '));
            line.clear();
        };
        for (const Run& run : runs) {
            if (!line.empty() && run.y - line.front().y > line.front().height / 2)
                flush();
            line.push_back(run);
        }
        if (!line.empty())
            flush();
        return lines.join(QLatin1Char('\n'));
    }

    QTransform m_transform;
    std::vector<std::vector<Run>> m_pages{1};
};

CPageTextRecorder::CPageTextRecorder(const QPageLayout& page, int dpi)
    : m_engine(std::make_unique<Engine>()), m_page(page), m_dpi(dpi) {}

CPageTextRecorder::~CPageTextRecorder() = default;

void CPageTextRecorder::NewPage() {
    m_engine->NewPage();
}

QStringList CPageTextRecorder::Pages() const {
    return m_engine->Pages();
}

QPaintEngine* CPageTextRecorder::paintEngine() const {
    return m_engine.get();
}

int CPageTextRecorder::metric(PaintDeviceMetric metric) const {
    const QRect paint = m_page.paintRectPixels(m_dpi);
    constexpr double kMillimetresPerInch = 25.4;
    switch (metric) {
    case PdmWidth:
        return paint.width();
    case PdmHeight:
        return paint.height();
    case PdmWidthMM:
        return static_cast<int>(std::lround(paint.width() * kMillimetresPerInch / m_dpi));
    case PdmHeightMM:
        return static_cast<int>(std::lround(paint.height() * kMillimetresPerInch / m_dpi));
    case PdmNumColors:
        return 256;
    case PdmDepth:
        return 8;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return m_dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

} // namespace dravontile
