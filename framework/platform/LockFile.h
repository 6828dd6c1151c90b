#pragma once

#include <QByteArray>

namespace dravontile {

// An exclusive open-file-description lock on the whole of a file, made
// (mode 0600, never through a symbolic link) when missing. The lock belongs
// to the open file, not the process: another descriptor of the same file
// opened and closed in this process (a second server, a probe) neither
// shares nor drops it, and a program started from this one does not inherit
// it. It is given up when the object is destroyed or the process ends; the
// file itself stays.
class CLockFile {
public:
    enum class State {
        Held,   // this object holds the lock
        Taken,  // someone else holds it
        Failed, // the file could not be opened or locked
    };

    // Tries once, without waiting, to take the lock on the file `native`.
    explicit CLockFile(const QByteArray& native);
    // Takes the lock on the file `native`, waiting up to `waitMs`
    // milliseconds for someone else to give it up (Taken if they still hold
    // it then).
    CLockFile(const QByteArray& native, int waitMs);
    ~CLockFile();
    CLockFile(const CLockFile&) = delete;
    CLockFile& operator=(const CLockFile&) = delete;

    State GetState() const { return m_state; }
    bool IsHeld() const { return m_state == State::Held; }

    // Whether anyone holds the lock on the file `native` now (false when the
    // file does not exist), without taking it.
    static bool IsHeldByAnyone(const QByteArray& native);

private:
    int m_descriptor = -1;
    State m_state = State::Failed;
};

} // namespace dravontile
