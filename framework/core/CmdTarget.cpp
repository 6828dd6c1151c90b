/*
 * Resolves commands and messages by walking the message maps from the object's own class towards
 * its bases, so a derived entry wins over an inherited one.
 */
#include "framework/core/CmdTarget.h"

namespace dravontile {

const CRuntimeClass CCmdTarget::runtimeClass{"CCmdTarget", &CObject::runtimeClass, nullptr};
const MessageMap CCmdTarget::messageMap{nullptr, {}};

BOOL CCmdTarget::OnCmdMsg(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    return DispatchToOwnMap(id, code, ui, mode);
}

BOOL CCmdTarget::DispatchToOwnMap(UINT id, UINT code, CCmdUI* ui, CmdDispatch mode) {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base) {
        for (const MessageMapEntry& entry : map->entries) {
            // Both range ends are inclusive: firstId 10 with lastId 12 takes 10, 11 and 12.
            if (entry.message != WM_COMMAND || entry.code != code || id < entry.firstId ||
                id > entry.lastId)
                continue;
            // A probe reports the match without running the handler.
            if (mode == CmdDispatch::Call) {
                MessageCall call;
                call.id = id;
                call.code = code;
                call.ui = ui;
                entry.handler(*this, call);
            }
            return TRUE;
        }
    }
    return FALSE;
}

const MessageMapEntry* CCmdTarget::FindMessageEntry(UINT message) const {
    for (const MessageMap* map = GetMessageMap(); map != nullptr; map = map->base)
        for (const MessageMapEntry& entry : map->entries)
            if (entry.message == message && message != WM_COMMAND)
                return &entry;
    return nullptr;
}

} // namespace dravontile
