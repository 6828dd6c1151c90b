#pragma once
// CSplashWindow: the start-up picture (bitmap 102), shown borderless as the
// main frame is created and in front of it, centred over the frame when it
// is visible and on the work area otherwise, until 4000 ms from then have
// passed or the user presses a key or a mouse button anywhere in the program.
//
// Class-wide state: m_splashEnabled (set once at start-up from the command
// line) and m_activeSplash (the one window until it closes). The object owns
// itself once its window exists and is deleted when the window is destroyed,
// whoever destroys it (the timer, the first key or button press, or the
// owner's destruction). The picture shows at most once per run: nothing
// calls ShowSplash a second time.

#include "framework/core/InputMessage.h"
#include "framework/windows/Wnd.h"

#include <QImage>

class QPainter;

namespace dravontile {

class CSplashWindow : public CWnd {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;
    static const MessageMapEntry messageEntries[];

    // Time the picture stays up without input, milliseconds.
    static constexpr int kDisplayMilliseconds = 4000;
    static constexpr UINT kTimerId = 1;
    // Object name of the window's single-shot QTimer that counts the time
    // down; it exists once the window shows.
    static constexpr const char* kTimerName = "splashTimer";

    CSplashWindow();
    ~CSplashWindow() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    static void EnableSplash(bool enable);
    // Shows the picture if allowed and none exists yet; `owner` is the main
    // frame (may be nullptr).
    static void ShowSplash(CWnd* owner);
    // True when `msg` is a key or mouse-button press and a splash window
    // existed: the window is closed and the input consumed.
    static bool FilterSplashMessage(const MSG* msg);

    // Loads the picture and makes the window; false when either fails.
    bool Create(CWnd* owner);
    // Hides the window at once and destroys it (and with it this object) from
    // the event loop; repaints the main window.
    void CloseSplash();

    // The window while it exists, else nullptr.
    static CSplashWindow* GetActiveSplash() { return m_activeSplash; }

    void PostNcDestroy() override;

protected:
    int OnCreate(LPCREATESTRUCT cs);
    void OnPaint(QPainter& painter);
    void OnTimer(UINT timerId);

private:
    class PictureWidget;

    static bool m_splashEnabled;
    static CSplashWindow* m_activeSplash;

    // Bitmap 102 in the screen's format, over the resource's bytes.
    QImage m_picture;
};

} // namespace dravontile
