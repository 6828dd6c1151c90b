// The reference for the start-up benchmark: a bare Qt program showing a
// screen like Dravontile's, built the plainest way Qt offers. A 1024 x 768
// main window with a menu bar, a toolbar of eight actions and a status bar;
// its MDI area holds one document window, a scroll area over a 1212 x 1067
// form of 135 check boxes, a push button and a read-only text box.

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    for (const char* item : items)
        menu->addAction(QString::fromLatin1(item));
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal - Doc1"));

    QMenuBar* menus = window.menuBar();
    AddMenu(menus, "&File",
            {"&New", "&Open...", "&Close", "&Save", "Save &As...", "&Print...", "Print Pre&view",
             "P&rint Setup...", "E&xit"});
    AddMenu(menus, "&Edit", {"&Undo", "Cu&t", "&Copy", "&Paste"});
    AddMenu(menus, "&View", {"&Toolbar", "&Status Bar"});
    AddMenu(menus, "&Window", {"&New Window", "&Cascade", "&Tile", "&Arrange Icons"});
    AddMenu(menus, "&Help", {"&About Minimal..."});

    QToolBar* tools = window.addToolBar(QStringLiteral("Toolbar"));
    const QStyle::StandardPixmap icons[] = {
        QStyle::SP_FileIcon,     QStyle::SP_DialogOpenButton,    QStyle::SP_DialogSaveButton,
        QStyle::SP_FileLinkIcon, QStyle::SP_FileDialogNewFolder, QStyle::SP_DirIcon,
        QStyle::SP_ComputerIcon, QStyle::SP_MessageBoxQuestion};
    for (QStyle::StandardPixmap icon : icons)
        tools->addAction(window.style()->standardIcon(icon), QStringLiteral("Action"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));

    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* form = new QWidget;
    form->resize(1212, 1067);
    for (int i = 0; i < 135; ++i) {
        auto* box = new QCheckBox(QStringLiteral("%1. Rubric").arg(i + 1), form);
        box->setGeometry(10 + (i / 45) * 300, 10 + (i % 45) * 22, 290, 20);
    }
    auto* analyze = new QPushButton(QStringLiteral("ANALYZE"), form);
    analyze->setGeometry(930, 10, 120, 30);
    auto* report = new QPlainTextEdit(form);
    report->setReadOnly(true);
    report->setGeometry(930, 50, 270, 200);
    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    QMdiSubWindow* document = area->addSubWindow(scroll);
    document->setWindowTitle(QStringLiteral("Doc1"));
    document->show();

    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
