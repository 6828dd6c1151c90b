#pragma once
// Accelerator translation: a key press that matches an entry of an
// accelerator table becomes that entry's command, sent to the frame as
// WM_COMMAND, before the focused control sees the key.
//
// A matching key is always consumed, also when its command is not available
// (nobody on the frame's route answers it, or an update handler disables
// it): the command is then not carried out and the key does nothing. Letter
// and digit entries without Shift match whatever the Shift state; other
// entries match their modifiers exactly. Keypad and Meta modifiers are not
// part of the match.

#include "framework/core/InputMessage.h"
#include "framework/resources/AcceleratorResource.h"

namespace dravontile {

class CFrameWnd;

// The entry of `table` that `msg` (WM_KEYDOWN or WM_SYSKEYDOWN) matches, or nullptr.
const AcceleratorResource* AfxFindAccelerator(AcceleratorTableResource table, const MSG& msg);

// TRUE when `msg` matched an entry of `table` and was consumed.
BOOL AfxTranslateAccelerator(CFrameWnd* frame, AcceleratorTableResource table, const MSG& msg);

} // namespace dravontile
