#pragma once
// CStubPrintingView: a view that prints and previews through the framework's
// hooks (Print, the direct print command and Print Preview mapped to them)
// and draws nothing, so that every job has one empty page.

#include "framework/core/StandardCommands.h"
#include "framework/docview/View.h"

namespace dravontile {

class CStubPrintingView : public CView {
public:
    static inline const CRuntimeClass runtimeClass{"CStubPrintingView", &CView::runtimeClass,
                                                   &CreateObjectOf<CStubPrintingView>};
    static const MessageMapEntry messageEntries[];
    static const MessageMap messageMap;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    const MessageMap* GetMessageMap() const override { return &messageMap; }
};

inline const MessageMapEntry CStubPrintingView::messageEntries[] = {
    CommandEntry(CN_COMMAND, ID_FILE_PRINT, Handler<&CView::OnFilePrint>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT_DIRECT, Handler<&CView::OnFilePrint>),
    CommandEntry(CN_COMMAND, ID_FILE_PRINT_PREVIEW, Handler<&CView::OnFilePrintPreview>),
};
inline const MessageMap CStubPrintingView::messageMap{&CView::messageMap, messageEntries};

} // namespace dravontile
