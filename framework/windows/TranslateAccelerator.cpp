/*
 * Finds the table entry for a key press, asks the frame's command route whether the command is
 * available, and sends it if so.
 */
#include "framework/windows/TranslateAccelerator.h"

#include "framework/core/CmdUI.h"
#include "framework/windows/FrameWnd.h"

namespace dravontile {

namespace {

bool IsLetterOrDigit(std::uint16_t key) {
    return (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
}

} // namespace

const AcceleratorResource* AfxFindAccelerator(AcceleratorTableResource table, const MSG& msg) {
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return nullptr;
    const Qt::KeyboardModifiers held =
        msg.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const AcceleratorResource& entry : table) {
        const QKeyCombination combination = AcceleratorKeyCombination(entry);
        // An entry without a Qt key is skipped, so it cannot match a press that itself came as
        // Key_unknown.
        if (combination.key() == Qt::Key_unknown || static_cast<int>(combination.key()) != msg.key)
            continue;
        Qt::KeyboardModifiers wanted = combination.keyboardModifiers();
        Qt::KeyboardModifiers compared = held;
        // Shift is taken out of the held keys: an entry Ctrl+S also answers Ctrl+Shift+S, and
        // would hide a Ctrl+Shift+S entry placed after it, as the first match wins.
        if (IsLetterOrDigit(entry.key) && (entry.modifiers & AcceleratorResource::Shift) == 0)
            compared &= ~Qt::ShiftModifier;
        if (compared == wanted)
            return &entry;
    }
    return nullptr;
}

BOOL AfxTranslateAccelerator(CFrameWnd* frame, AcceleratorTableResource table, const MSG& msg) {
    const AcceleratorResource* entry = AfxFindAccelerator(table, msg);
    if (entry == nullptr || frame == nullptr)
        return FALSE;
    // The update runs at the press, so the decision does not depend on an earlier menu or toolbar
    // update.
    CCmdUI state(entry->command);
    state.DoUpdate(frame, TRUE);
    if (state.m_enabled)
        frame->SendMessage(WM_COMMAND, MakeCommandWParam(entry->command, CN_COMMAND));
    return TRUE;
}

} // namespace dravontile
