#pragma once
// CCmdTarget: an object with a message map that commands can be routed to.

#include "framework/core/MessageMap.h"
#include "framework/core/Object.h"

namespace dravontile {

enum class CmdDispatch {
    Call,  // run the handler
    Probe, // only report whether a handler exists
};

class CCmdTarget : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    static const MessageMap messageMap;

    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    virtual const MessageMap* GetMessageMap() const { return &messageMap; }

    // Routes command or notification `id` with `code` (CN_COMMAND, a control
    // notification such as BN_CLICKED, or CN_UPDATE_COMMAND_UI with `ui`).
    // Returns TRUE when a handler took it. The base searches only this
    // object's own map chain; views, documents and frames override it to
    // extend the route (active view, its document, child frame, main frame,
    // application).
    virtual BOOL OnCmdMsg(UINT id, UINT code, CCmdUI* ui = nullptr,
                          CmdDispatch mode = CmdDispatch::Call);

    // Finds the first entry for a message other than WM_COMMAND; nullptr if none.
    const MessageMapEntry* FindMessageEntry(UINT message) const;

protected:
    // Searches this object's map chain for a WM_COMMAND entry.
    BOOL DispatchToOwnMap(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode);
};

} // namespace dravontile
