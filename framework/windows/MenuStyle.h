#pragma once
// The style of the frames' menus (the menu bar, its popups and the document windows'
// system menus): the application's style, except that a greyed item can be
// highlighted, by mouse or keys, like any other, and then shows the
// highlight bar with its greyed text. It still cannot be carried out, but
// its prompt shows in the status bar while it is highlighted. On the menu
// bar, the current item is highlighted also while the bar has the keyboard
// without an open menu (after Alt or F10). A checkable item shows its mark
// only while it is checked: an unchecked one (a View toggle that is off, an
// inactive entry of the Window menu's list) shows no empty box beside it.
//
// It also draws the controls of a maximised document window, which Qt puts
// into the menu bar (CMDIChildWnd gives them this style): its title-bar icons
// (minimise, restore, close, ...) are made once. Qt's own style makes them
// anew for every paint, and each new icon leaves an entry in QPixmapCache
// that Qt 6.4 never drops, not even on QPixmapCache::clear().

#include <QIcon>
#include <QProxyStyle>

#include <map>

namespace dravontile {

class CMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The one instance, owned by the application object.
    static CMenuStyle* Instance();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    CMenuStyle();

    // The title-bar icons made so far; emptied before the application goes
    // (icons hold pixmaps).
    mutable std::map<StandardPixmap, QIcon> m_titleBarIcons;
};

} // namespace dravontile
