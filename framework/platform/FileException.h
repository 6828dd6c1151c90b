#pragma once

#include <QString>

namespace dravontile {

// Why a file operation failed, in the terms the program's messages use, and
// the message to show for it. A value type: failures are returned, never
// thrown.
//
// Usage: a failed CDocumentFile call fills a CFileException; the caller shows
// GetErrorMessage() in its message box.
class CFileException {
public:
    enum Cause {
        none,             // no error
        genericException, // a cause with no message of its own
        fileNotFound,     // "%1 was not found."
        badPath,          // a folder on the way is missing or is not a folder
        tooManyOpenFiles,
        accessDenied,     // "Access to %1 was denied." (also: read-only file
                          // system, a folder where a file was expected)
        invalidFileName,  // "Invalid filename." (empty, too long, NUL byte)
        sharingViolation, // the file is busy (a running program, a device)
        hardIO,           // the device reported an input/output error
        diskFull,         // no space left, quota exceeded or file too large
    };
    // Which direction the generic message names.
    enum class Direction { reading, writing };

    CFileException() = default;
    CFileException(Cause cause, int osError, const QString& fileName,
                   Direction direction = Direction::reading)
        : m_cause(cause), m_osError(osError), m_fileName(fileName), m_direction(direction) {}

    // The cause for an errno value (0 gives none, an unknown value
    // genericException).
    static Cause OsErrorToCause(int osError);
    // A CFileException for the errno value `osError` met on `fileName`.
    static CFileException FromOsError(int osError, const QString& fileName,
                                      Direction direction = Direction::reading);

    Cause GetCause() const { return m_cause; }

    // The message for the user, with the file name in place of %1:
    //   fileNotFound      "%1 was not found."
    //   badPath           "%1 contains an invalid path."
    //   tooManyOpenFiles  "%1 could not be opened because too many files are open."
    //   accessDenied      "Access to %1 was denied."
    //   invalidFileName   "Invalid filename."
    //   sharingViolation  "%1 is in use and cannot be accessed."
    //   hardIO            "A hardware input/output error occurred while accessing %1."
    //   diskFull          "The disk is full; %1 could not be written."
    //   genericException  "An unexpected error occurred while reading %1." or
    //                     "... while writing %1." after the direction.
    // Empty for none.
    QString GetErrorMessage() const;

private:
    Cause m_cause = none;
    int m_osError = 0;
    QString m_fileName;
    Direction m_direction = Direction::reading;
};

} // namespace dravontile
