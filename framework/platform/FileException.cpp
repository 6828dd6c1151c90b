/*
 * Turns errno values into the few causes the program tells apart, and a cause into the sentence
 * shown to the user. FromOsError does the mapping once, when the failure is recorded, and keeps
 * the raw errno beside the cause. GetErrorMessage later chooses the text by the stored cause
 * without looking at the errno again, and puts in the name as CFileName::ForDisplay makes it.
 */
#include "framework/platform/FileException.h"

#include "framework/platform/FileName.h"

#include <cerrno>

namespace dravontile {

CFileException::Cause CFileException::OsErrorToCause(int osError) {
    switch (osError) {
    case 0:
        return none;
    // The system reports ENOENT for a missing folder as well as for a missing file.
    // ExplainWriteFailure passes ENOTDIR when the folder is what is missing, so a failed save ends
    // in badPath instead.
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ELOOP:
        return badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return accessDenied;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return invalidFileName;
    case ETXTBSY:
    case EBUSY:
        return sharingViolation;
    case EIO:
        return hardIO;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    default:
        return genericException;
    }
}

CFileException CFileException::FromOsError(int osError, const QString& fileName,
                                           Direction direction) {
    return CFileException(OsErrorToCause(osError), osError, fileName, direction);
}

QString CFileException::GetErrorMessage() const {
    // One arg() call: a "%" in the file name is not read as a place holder.
    const QString shown = CFileName::ForDisplay(m_fileName);
    switch (m_cause) {
    case none:
        return QString();
    case fileNotFound:
        return QStringLiteral("%1 was not found.").arg(shown);
    case badPath:
        return QStringLiteral("%1 contains an invalid path.").arg(shown);
    case tooManyOpenFiles:
        return QStringLiteral("%1 could not be opened because too many files are open.").arg(shown);
    case accessDenied:
        return QStringLiteral("Access to %1 was denied.").arg(shown);
    case invalidFileName:
        return QStringLiteral("Invalid filename.");
    case sharingViolation:
        return QStringLiteral("%1 is in use and cannot be accessed.").arg(shown);
    case hardIO:
        return QStringLiteral("A hardware input/output error occurred while accessing %1.")
            .arg(shown);
    case diskFull:
        return QStringLiteral("The disk is full; %1 could not be written.").arg(shown);
    // Leaves the switch for the shared ending, the one message that depends on m_direction. As
    // there is no default label, a cause added to the enum without a case here would get that
    // message too.
    case genericException:
        break;
    }
    return (m_direction == Direction::writing
                ? QStringLiteral("An unexpected error occurred while writing %1.")
                : QStringLiteral("An unexpected error occurred while reading %1."))
        .arg(shown);
}

} // namespace dravontile
