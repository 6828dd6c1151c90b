// The lean reference for the start-up benchmark (bench_startup --lean): the
// barest Qt program with a screen of the same kind as Dravontile's, without
// its pictures, fonts or labels. A main window with a short menu, a toolbar
// of text buttons and an MDI area holding one document window: 135 check
// boxes in rows of eight, a push button and a text box, in the default font.
// What Dravontile costs beyond this is the price of its own screen and
// framework; the reference with the same screen (MinimalWindow.cpp) tells
// how much of that the screen itself takes.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Lean - Doc1"));

    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"));
    file->addAction(QStringLiteral("&Open..."));
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    QToolBar* tools = window.addToolBar(QStringLiteral("Toolbar"));
    for (const char* text : {"New", "Open", "Save", "Cut", "Copy", "Paste"})
        tools->addAction(QString::fromLatin1(text));

    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* form = new QWidget;
    constexpr int kBoxes = 135;
    for (int box = 0; box < kBoxes; ++box) {
        auto* check = new QCheckBox(QStringLiteral("Rubric %1").arg(box + 1), form);
        check->setGeometry(8 + (box % 8) * 120, 8 + (box / 8) * 22, 116, 20);
    }
    constexpr int kBelow = 8 + (kBoxes + 7) / 8 * 22 + 8;
    auto* analyze = new QPushButton(QStringLiteral("Analyze"), form);
    analyze->setGeometry(8, kBelow, 90, 28);
    auto* report = new QLineEdit(form);
    report->setGeometry(108, kBelow, 400, 28);
    QMdiSubWindow* document = area->addSubWindow(form);
    document->setWindowTitle(QStringLiteral("Doc1"));
    document->resize(990, kBelow + 60);
    document->show();

    window.resize(1024, 768);
    window.show();
    return QApplication::exec();
}
