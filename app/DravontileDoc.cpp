#include "app/DravontileDoc.h"

#include "framework/docview/Archive.h"

namespace dravontile {

const CRuntimeClass CDravontileDoc::runtimeClass{"CDravontileDoc", &CDocument::runtimeClass,
                                                 &CreateObjectOf<CDravontileDoc>};

void CDravontileDoc::AssertValid() const {
    CDocument::AssertValid();
}

void CDravontileDoc::Dump(std::ostream& out) const {
    CDocument::Dump(out);
}

void CDravontileDoc::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        // The document has no data: nothing is written.
    } else {
        // Nothing is read; any file is accepted.
    }
}

BOOL CDravontileDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    return TRUE;
}

} // namespace dravontile
