#pragma once
// CDC: the device context a view draws into while printing or previewing:
// a QPainter that is active on the printer (or the preview's page), which
// the print loop owns.

#include "framework/core/WinTypes.h"

class QPainter;

namespace dravontile {

class CDC {
public:
    CDC(QPainter* painter, bool printing) : m_painter(painter), m_bPrinting(printing) {}

    QPainter* GetPainter() const { return m_painter; }
    // True for a printer or a print preview page.
    BOOL IsPrinting() const { return ToBOOL(m_bPrinting); }

private:
    QPainter* m_painter;
    bool m_bPrinting;
};

} // namespace dravontile
