/*
 * Binds keys to command numbers in one constant table, handed out as a view. The key names in the
 * menu captions are only text, so a key changed here must be changed there as well.
 */
#include "res/Resources.h"

#include "framework/core/StandardResourceIds.h"

#include <array>

namespace dravontile::res {
namespace {

using namespace StandardIds;
using A = AcceleratorResource;
using VirtualKey::Letter;

// Undo, cut, copy and paste have two keys each; F6 steps forward, Shift+F6 back.
constexpr std::array Table128{
    A{Letter('N'), A::Ctrl, ID_FILE_NEW},         A{Letter('O'), A::Ctrl, ID_FILE_OPEN},
    A{Letter('S'), A::Ctrl, ID_FILE_SAVE},        A{Letter('P'), A::Ctrl, ID_FILE_PRINT},
    A{Letter('Z'), A::Ctrl, ID_EDIT_UNDO},        A{Letter('X'), A::Ctrl, ID_EDIT_CUT},
    A{Letter('C'), A::Ctrl, ID_EDIT_COPY},        A{Letter('V'), A::Ctrl, ID_EDIT_PASTE},
    A{VirtualKey::Back, A::Alt, ID_EDIT_UNDO},    A{VirtualKey::Delete, A::Shift, ID_EDIT_CUT},
    A{VirtualKey::Insert, A::Ctrl, ID_EDIT_COPY}, A{VirtualKey::Insert, A::Shift, ID_EDIT_PASTE},
    A{VirtualKey::F6, A::None, ID_NEXT_PANE},     A{VirtualKey::F6, A::Shift, ID_PREV_PANE},
};

} // namespace

AcceleratorTableResource Accelerators128() {
    return Table128;
}

} // namespace dravontile::res
