#pragma once

#include <functional>

namespace dravontile {

// Ends the program in order when its display connection breaks (the X
// server or the Wayland compositor ended, an `ssh -X` link dropped).
//
// Qt (6.4) meets a broken connection inside its event loop, prints one
// line ("The X11 connection broke ...", "The Wayland connection broke ...")
// and ends the process there: with exit(1) on X11, which runs the static
// destructors over windows whose Qt is half gone, and with _exit(1) on
// Wayland, which runs nothing. While a watch lives, that line is printed as
// ever and then `onLost` runs, on the main thread, with Qt and every window
// still in place but no display: it must not draw, ask or destroy a window,
// only put away what must outlive the program (settings, files, sockets).
// The process then ends at once with status 1, nothing destroyed. An exit()
// called by anything else while the watch lives (Xlib's own handler for a
// broken connection, for one) runs `onLost` and ends the same way, before
// any static destructor.
//
// One instance at a time, made on the main thread once the QApplication
// exists; its destructor installs the previous message handler again.
class CDisplayLossWatch {
public:
    explicit CDisplayLossWatch(std::function<void()> onLost);
    ~CDisplayLossWatch();
    CDisplayLossWatch(const CDisplayLossWatch&) = delete;
    CDisplayLossWatch& operator=(const CDisplayLossWatch&) = delete;

    // Whether `message`, one of Qt's log messages, says the display
    // connection broke.
    static bool IsConnectionLoss(const char* message);

    // Runs `onLost` (once, however often it is called) and ends the process
    // with status 1.
    [[noreturn]] void EndProgram();

private:
    std::function<void()> m_onLost;
};

} // namespace dravontile
