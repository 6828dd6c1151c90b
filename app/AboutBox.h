#pragma once
// CAboutBox: the About dialog (dialog 100): the program's icon,
// "Dravontile Version 1.0" and OK. Modal; OK, Enter, Escape and the close
// box end it.

#include "framework/dialogs/Dialog.h"

namespace dravontile {

class CAboutBox : public CDialog {
public:
    static const CRuntimeClass runtimeClass;

    CAboutBox();

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;
};

} // namespace dravontile
