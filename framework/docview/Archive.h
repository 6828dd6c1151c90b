#pragma once
// CArchive: the stream a document serialises into (storing) or from
// (loading). It is bound to an open QIODevice that the caller owns.

#include "framework/core/WinTypes.h"

class QIODevice;

namespace dravontile {

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    CArchive(QIODevice* device, Mode mode) : m_device(device), m_mode(mode) {}

    BOOL IsStoring() const { return m_mode == store; }

private:
    QIODevice* m_device;
    Mode m_mode;
};

} // namespace dravontile
