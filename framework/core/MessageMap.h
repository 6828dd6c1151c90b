#pragma once
// Message maps: plain constant tables that bind a message, or a command or
// notification code with a range of command/control numbers, to a handler.
//
// Each class with a map declares
//     static const MessageMapEntry messageEntries[];
//     static const MessageMap messageMap;
//     const MessageMap* GetMessageMap() const override { return &messageMap; }
// and defines them in its .cpp, naming its handlers through Handler<>:
//     const MessageMapEntry CMyView::messageEntries[] = {
//         CommandRangeEntry(BN_CLICKED, 1076, 1210, Handler<&CMyView::OnRubricClicked>),
//         CommandEntry(BN_CLICKED, 1000, Handler<&CMyView::OnAnalyze>),
//         UpdateCommandEntry(ID_FILE_PRINT, Handler<&CMyView::OnUpdatePrint>),
//         MessageEntry(WM_CREATE, Handler<&CMyFrame::OnCreate>),
//     };
//     const MessageMap CMyView::messageMap{&CFormView::messageMap, messageEntries};
// A map is searched before its base map; the first matching entry wins.
//
// Handler signatures (member functions of the class that owns the map):
//     void OnX()                      command or notification
//     void OnX(UINT id)               the same, given the command/control number
//     void OnUpdateX(CCmdUI* ui)      CN_UPDATE_COMMAND_UI query
//     int OnCreate(LPCREATESTRUCT cs) WM_CREATE (0 to go on, -1 to fail)
// Handler<> casts the target down to the owning class; this is sound because
// a map is only searched for objects of its own class or a derived one.

#include "framework/core/WinTypes.h"

#include <span>
#include <type_traits>

namespace dravontile {

class CCmdTarget;
class CCmdUI;

// One message, as the map's handlers see it.
struct MessageCall {
    UINT id = 0;
    UINT code = 0;
    CCmdUI* ui = nullptr;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

using MessageHandler = LRESULT (*)(CCmdTarget& target, const MessageCall& call);

struct MessageMapEntry {
    UINT message; // WM_COMMAND for commands and notifications, else the message
    UINT code;    // notification code, CN_COMMAND or CN_UPDATE_COMMAND_UI
    UINT firstId; // command/control numbers covered (inclusive)
    UINT lastId;
    MessageHandler handler;
};

struct MessageMap {
    const MessageMap* base; // nullptr at the root (CCmdTarget)
    std::span<const MessageMapEntry> entries;
};

namespace detail {

template <class T> struct MemberClass;
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...)> { using type = C; };

template <auto Method> LRESULT Thunk(CCmdTarget& target, const MessageCall& call) {
    using Owner = typename MemberClass<decltype(Method)>::type;
    auto& self = static_cast<Owner&>(target);
    using M = decltype(Method);
    if constexpr (std::is_invocable_v<M, Owner&>) {
        (self.*Method)();
        return 0;
    } else if constexpr (std::is_invocable_v<M, Owner&, UINT>) {
        (self.*Method)(call.id);
        return 0;
    } else if constexpr (std::is_invocable_v<M, Owner&, CCmdUI*>) {
        (self.*Method)(call.ui);
        return 0;
    } else {
        static_assert(std::is_invocable_v<M, Owner&, LPCREATESTRUCT>,
                      "unsupported handler signature");
        return (self.*Method)(reinterpret_cast<LPCREATESTRUCT>(call.lParam));
    }
}

} // namespace detail

template <auto Method> inline constexpr MessageHandler Handler = &detail::Thunk<Method>;

constexpr MessageMapEntry CommandEntry(UINT code, UINT id, MessageHandler handler) {
    return {WM_COMMAND, code, id, id, handler};
}
constexpr MessageMapEntry CommandRangeEntry(UINT code, UINT firstId, UINT lastId,
                                            MessageHandler handler) {
    return {WM_COMMAND, code, firstId, lastId, handler};
}
constexpr MessageMapEntry UpdateCommandEntry(UINT id, MessageHandler handler) {
    return {WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id, handler};
}
constexpr MessageMapEntry MessageEntry(UINT message, MessageHandler handler) {
    return {message, 0, 0, 0, handler};
}

} // namespace dravontile
