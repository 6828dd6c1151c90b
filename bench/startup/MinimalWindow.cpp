// The reference for the start-up benchmark: the least Qt program that shows
// a window like Dravontile's: a main window with a menu bar, a toolbar, a
// status bar and one document window holding 135 check boxes.

#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal - Doc1"));
    for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
    QToolBar* bar = window.addToolBar(QStringLiteral("Toolbar"));
    for (int i = 0; i < 8; ++i)
        bar->addAction(window.style()->standardIcon(QStyle::SP_FileIcon), QString::number(i));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* form = new QWidget;
    for (int i = 0; i < 135; ++i) {
        auto* box = new QCheckBox(QStringLiteral("%1. Rubric").arg(i + 1), form);
        box->setGeometry(10 + (i / 30) * 170, 10 + (i % 30) * 20, 160, 18);
    }
    form->resize(860, 620);
    QMdiSubWindow* document = area->addSubWindow(form);
    document->setWindowTitle(QStringLiteral("Doc1"));
    document->show();
    // As large as the program's main frame: three quarters of the work area
    // each way, placed by the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.resize(screen->availableGeometry().size() * 3 / 4);
    window.show();
    return QApplication::exec();
}
