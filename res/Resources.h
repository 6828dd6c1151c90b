#pragma once

#include "framework/resources/AcceleratorResource.h"
#include "framework/resources/MenuResource.h"
#include "framework/resources/StringResource.h"
#include "framework/resources/ToolBarResource.h"

#include <span>
#include <string_view>

// The program's resources: string table, menus, accelerators, toolbar and
// the paths of its pictures inside the Qt resource system.
// All tables are constant data with static storage; the views returned here
// stay valid for the whole process.
namespace dravontile::res {

// Resource numbers.
inline constexpr unsigned IDD_ABOUTBOX = 100;        // About dialog
inline constexpr unsigned IDD_DRAVONTILE_FORM = 101; // symptom form
// Main frame: title, menu, accelerators, icon, toolbar.
inline constexpr unsigned IDR_MAINFRAME = 128;
// Document type: type string, menu, icon.
inline constexpr unsigned IDR_DRAVONTYPE = 129;

// The whole string table, in ascending order of number.
std::span<const StringResource> StringTable();

// The text of string `id`, or an empty view when there is no such string.
std::string_view LoadString(unsigned id);

// Menu bar shown while no document window is open.
MenuBarResource Menu128();
// Menu bar shown while a document window is active.
MenuBarResource Menu129();

// The program's only accelerator table; it serves every window.
AcceleratorTableResource Accelerators128();

// Main frame toolbar; its pictures are in ToolBar128BitmapPath.
const ToolBarResource& ToolBar128();

// Pictures, as Qt resource paths. Icons hold two images each (32 x 32 and
// 16 x 16 pixels, 16 colours); the PNG files are the same images one size
// each. BMP files are uncompressed, 4 bits per pixel.
inline constexpr const char* Icon128Path = ":/res/icon128.ico";
inline constexpr const char* Icon128Png32Path = ":/res/icon128-32.png";
inline constexpr const char* Icon128Png16Path = ":/res/icon128-16.png";
inline constexpr const char* Icon129Path = ":/res/icon129.ico";
inline constexpr const char* Icon129Png32Path = ":/res/icon129-32.png";
inline constexpr const char* Icon129Png16Path = ":/res/icon129-16.png";
inline constexpr const char* ToolBar128BitmapPath = ":/res/toolbar128.bmp"; // 128 x 15
inline constexpr const char* Splash102BitmapPath = ":/res/splash102.bmp";   // 520 x 317
// Bitmap 102 in the screen's pixel format, for res::ScreenPicture: 32 bits
// per pixel, the same pixels.
inline constexpr const char* Splash102ScreenPath = ":/res/splash102-screen.bmp";

} // namespace dravontile::res
