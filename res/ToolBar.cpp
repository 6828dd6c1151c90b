/*
 * Lays out the main toolbar as a list of command numbers and separators with the size of one
 * button image, returned by reference to static data.
 */
#include "res/Resources.h"

#include "framework/core/StandardResourceIds.h"

#include <array>

namespace dravontile::res {
namespace {

using namespace StandardIds;

// Button images in toolbar128.bmp follow this order, skipping separators.
constexpr std::array Items128{
    ID_FILE_NEW,   ID_FILE_OPEN,
    ID_FILE_SAVE,  ToolBarResource::Separator,
    ID_EDIT_CUT,   ID_EDIT_COPY,
    ID_EDIT_PASTE, ToolBarResource::Separator,
    ID_FILE_PRINT, ToolBarResource::Separator,
    ID_APP_ABOUT,
};

// Each image is 16 pixels wide and 15 high.
constexpr ToolBarResource ToolBar{16, 15, Items128};

// Separators take no image: 8 buttons * 16 pixels = 128.
static_assert(ToolBar.ButtonCount() * 16 == 128, "toolbar128.bmp is 128 pixels wide");

} // namespace

const ToolBarResource& ToolBar128() {
    return ToolBar;
}

} // namespace dravontile::res
