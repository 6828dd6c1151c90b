/*
 * Builds a main frame whose bars come into being with its window. WM_CREATE reaches OnCreate
 * through the message map; the base class goes first, then a throwaway toolbar picture is painted
 * and both bars are created, filled from StubResources.h and the toolbar docked. A failed check
 * makes OnCreate return -1.
 */
#pragma once
// CStubMainFrame: a main frame as a program makes one, from the resource
// tables of StubResources.h: menu bar, dockable toolbar (resource 128, its
// images drawn here) and status bar (message pane, CAP, NUM, SCRL).

#include "StubResources.h"

#include "framework/resources/DialogTemplate.h"
#include "framework/windows/MDIFrameWnd.h"
#include "framework/windows/StatusBar.h"
#include "framework/windows/ToolBar.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace dravontile {

class CStubMainFrame : public CMDIFrameWnd {
public:
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const MessageMap* GetMessageMap() const override { return &messageMap; }

    CStatusBar& GetStatusBar() { return m_statusBar; }
    CToolBar& GetToolBar() { return m_toolBar; }

    int OnCreate(LPCREATESTRUCT cs) {
        if (CMDIFrameWnd::OnCreate(cs) == -1)
            return -1;
        static constexpr UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                              ID_INDICATOR_SCRL};
        // One plain square per button, side by side.
        QTemporaryDir folder;
        // The folder and the picture in it are deleted when OnCreate returns, so this path is good
        // only for the LoadToolBar call below.
        const QString bitmap = folder.filePath(QStringLiteral("toolbar.png"));
        QImage strip(stub::kToolBar.ButtonCount() * stub::kToolBar.imageWidth,
                     stub::kToolBar.imageHeight, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels until it is filled.
        strip.fill(Qt::gray);
        // The checks stop at the first failure, and their order matters: LoadToolBar needs both
        // the saved picture and the created bar.
        if (!folder.isValid() || !strip.save(bitmap) ||
            !m_toolBar.CreateEx(this, TBSTYLE_FLAT,
                                WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS |
                                    CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
                                AFX_IDW_TOOLBAR) ||
            !m_toolBar.LoadToolBar(stub::kToolBar, bitmap))
            return -1;
        if (!m_statusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
            !m_statusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators))))
            return -1;
        // The bar and the frame both accept docking on any side before the bar is docked.
        m_toolBar.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_toolBar);
        return 0;
    }

private:
    CStatusBar m_statusBar;
    CToolBar m_toolBar;
};

inline const MessageMapEntry CStubMainFrame::messageEntries[] = {
    MessageEntry(WM_CREATE, Handler<&CStubMainFrame::OnCreate>),
};
// Messages without an entry above fall back to the map of CMDIFrameWnd.
inline const MessageMap CStubMainFrame::messageMap{&CMDIFrameWnd::messageMap, messageEntries};

} // namespace dravontile
