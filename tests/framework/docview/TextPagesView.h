#pragma once
// TextPagesView: a printing view whose job has s_pages pages (3 unless a
// test sets it), each holding the lines "Page P, line 1" to "Page P,
// line 5" and, below them, enough further text that a PDF file of the job
// runs past 16 KB.

#include "StubPrintingView.h"

#include "framework/printing/DC.h"
#include "framework/printing/PrintInfo.h"

#include <QPainter>

namespace dravontile {

class TextPagesView : public CStubPrintingView {
public:
    static inline const CRuntimeClass runtimeClass{
        "TextPagesView", &CStubPrintingView::runtimeClass, &CreateObjectOf<TextPagesView>};
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static inline UINT s_pages = 3;

    BOOL OnPreparePrinting(CPrintInfo* info) override {
        info->SetMaxPage(s_pages);
        return DoPreparePrinting(info);
    }
    void OnPrint(CDC* dc, CPrintInfo* info) override {
        QPainter& painter = *dc->GetPainter();
        const int line = painter.device()->logicalDpiY() / 4; // a quarter inch
        for (int i = 1; i <= 5; ++i)
            painter.drawText(0, i * line,
                             QStringLiteral("Page %1, line %2").arg(info->m_nCurPage).arg(i));
        QFont small = painter.font();
        small.setPointSizeF(4);
        painter.setFont(small);
        const int fine = painter.device()->logicalDpiY() / 16;
        for (int i = 0; i < 60; ++i)
            painter.drawText(
                0, 7 * line + i * fine,
                QStringLiteral("%1 The quick brown fox jumps over the lazy dog; "
                               "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG 0123456789")
                    .arg(i));
    }
};

} // namespace dravontile
