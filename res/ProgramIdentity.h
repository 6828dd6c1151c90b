#pragma once
// The program's identity on the desktop: its executable's name (which also
// names its launcher, desktop entry, MIME package and icon), its documents'
// MIME type and its desktop entry's comment and categories. The title and
// the document type's name and extension are in the string table (strings
// 57344 and 129).
//
// Header-only constant data on the framework's Qt-free AppIdentity. Two
// readers: the application object, which hands it to the framework at
// start-up (the per-user registration), and the build's desktop-file maker,
// which writes the installed desktop entry and MIME package from it. The
// launcher does not read it: it takes the program's name from its own file
// name.

#include "framework/platform/AppIdentity.h"

namespace dravontile::res {

inline constexpr AppIdentity kProgramIdentity{
    .programName = "dravontile",
    .documentMimeType = "application/x-dravontile-document",
    .comment = "Repertorisation aid",
    .categories = "Science;MedicalSoftware;",
    .genericName = "Homeopathic Repertory",
    .keywords = "repertory;repertorisation;repertorization;homeopathy;homoeopathy;remedy;"
                "remedies;symptom;rubric;discharge;",
};

} // namespace dravontile::res
