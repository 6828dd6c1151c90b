#pragma once
// CDravontileDoc: the program's document. It carries no data: the selection
// lives in the process-wide ScoreBoard, so its files are empty.

#include "framework/docview/Document.h"

namespace dravontile {

class CDravontileDoc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void AssertValid() const override;
    void Dump(std::ostream& out) const override;

    // Writes nothing when storing and reads nothing when loading.
    void Serialize(CArchive& archive) override;
    // The base's preparation; FALSE only when that fails.
    BOOL OnNewDocument() override;
};

} // namespace dravontile
