#pragma once
// The program's resource tables as the framework finds them by number.
//
// The framework knows no resources of its own: the program registers its
// string table, menus and accelerator tables once at start-up (before any
// frame is created); the tables are constant data that outlive every frame.
// Lookups of numbers that were never registered give empty results.

#include "framework/core/WinTypes.h"
#include "framework/resources/AcceleratorResource.h"
#include "framework/resources/MenuResource.h"
#include "framework/resources/StringResource.h"

#include <QIcon>
#include <QStringList>

#include <span>

namespace dravontile {

struct DialogResource;

void AfxSetStringTable(std::span<const StringResource> table);
void AfxRegisterMenu(UINT id, MenuBarResource menu);
void AfxRegisterAccelerators(UINT id, AcceleratorTableResource table);
// `paths` name the files (Qt resource paths or files) that hold the icon's
// images: an icon file holding them all, or one image file per size.
void AfxRegisterIcon(UINT id, const QStringList& paths);
void AfxRegisterDialog(UINT id, const DialogResource* dialog);

// The text of string `id`; empty when there is none.
CString AfxLoadString(UINT id);
// Field `field` (0 = status-bar prompt, 1 = tooltip) of string `id`.
CString AfxLoadStringField(UINT id, unsigned field);
// The menu bar or accelerator table registered under `id`; empty when none.
MenuBarResource AfxFindMenu(UINT id);
AcceleratorTableResource AfxFindAccelerators(UINT id);
// The icon registered under `id`; a null icon when none.
QIcon AfxLoadIcon(UINT id);
// The dialog registered under `id`, or nullptr.
const DialogResource* AfxFindDialog(UINT id);

// The application's title: string AFX_IDS_APP_TITLE (57344) of the
// program's string table; empty while there is none or no application
// object exists. Message box captions, the main frame's caption when it has
// no title string of its own, and the name of the settings.
CString AfxGetAppName();

} // namespace dravontile
