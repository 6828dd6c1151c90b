// The reference for the start-up benchmark: a bare Qt program showing the
// screen Dravontile shows at the same moment, built the plainest way Qt
// offers and with the same flags. A main window with the document windows'
// menu bar (the same popups and item counts, separators and shortcuts
// included, and the window list's one entry), the toolbar of the same eight
// pictures (cut from the program's toolbar bitmap) and three separators, and
// a status bar with the message and the three lock-key panes; its MDI area
// holds one document window, a scroll area over a 1212 x 1067 form of the
// eleven group boxes, the 135 check boxes labelled with the rubrics' own
// labels in the form's font, a push button and a read-only text box. It
// carries the program's icon, takes the size that fits the form on the
// screen, as the program's does. The splash picture, owned by it, shows
// before it, as the program's shows while its main frame is made, and stays
// four seconds.
//
// The program's pictures are read from the build folder
// (DRAVONTILE_PICTURES); the rubric labels come from the knowledge base.

#include "knowledge/RubricCatalogue.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

namespace {

// nullptr stands for a separator.
void AddMenu(QMenuBar* bar, const char* title, std::initializer_list<const char*> items) {
    QMenu* menu = bar->addMenu(QString::fromLatin1(title));
    for (const char* item : items) {
        if (item == nullptr)
            menu->addSeparator();
        else
            menu->addAction(QString::fromLatin1(item));
    }
}

QString Picture(const char* name) {
    return QStringLiteral(DRAVONTILE_PICTURES "/") + QLatin1String(name);
}

// Dialog units of the form's font (Liberation Sans, 11 pixels, letters at
// 88 %) in pixels: 6 / 4 across, 13 / 8 down.
QRect Units(int x, int y, int cx, int cy) {
    return QRect(x * 6 / 4, y * 13 / 8, cx * 6 / 4, cy * 13 / 8);
}

class SplashPicture : public QWidget {
public:
    explicit SplashPicture(QWidget* owner)
        : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint),
          m_picture(Picture("splash102.bmp")) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(m_picture.size());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    QPixmap m_picture;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(Picture("icon128.ico")));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Minimal - Doc1"));

    QMenuBar* menus = window.menuBar();
    AddMenu(menus, "&File",
            {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Close", "&Save\tCtrl+S", "Save &As...", nullptr,
             "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", nullptr, "Recent File",
             nullptr, "E&xit"});
    AddMenu(menus, "&Edit",
            {"&Undo\tCtrl+Z", nullptr, "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"});
    AddMenu(menus, "&View", {"&Toolbar", "&Status Bar"});
    AddMenu(menus, "&Window",
            {"&New Window", "&Cascade", "&Tile", "&Arrange Icons", nullptr, "&1 Doc1"});
    AddMenu(menus, "&Help", {"&About Minimal..."});

    QToolBar* tools = window.addToolBar(QStringLiteral("Toolbar"));
    const QPixmap strip(Picture("toolbar128.bmp"));
    for (int button = 0; button < 8; ++button) {
        tools->addAction(QIcon(strip.copy(button * 16, 0, 16, 15)), QStringLiteral("Action"));
        if (button == 2 || button == 5 || button == 6)
            tools->addSeparator();
    }
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    for (const char* pane : {"CAP", "NUM", "SCRL"})
        window.statusBar()->addPermanentWidget(new QLabel(QString::fromLatin1(pane)));

    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    auto* form = new QWidget;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setLetterSpacing(QFont::PercentageSpacing, 88.0);
    form->setFont(font);
    form->setFixedSize(1212, 1067);
    // One group box per section, the rubrics in rows of eight inside it.
    int y = 7;
    for (const dravontile::RubricSectionEntry& section : dravontile::GetRubricSections()) {
        const int count = section.last - section.first + 1;
        const int rows = (count + 7) / 8;
        auto* group = new QGroupBox(
            QString::fromUtf8(section.name.data(), static_cast<qsizetype>(section.name.size())),
            form);
        group->setGeometry(Units(0, y, 791, 13 + rows * 15));
        for (int place = 0; place < count; ++place) {
            const dravontile::RubricEntry& rubric =
                dravontile::GetRubricCatalogue()[static_cast<std::size_t>(section.first - 1 +
                                                                          place)];
            auto* box = new QCheckBox(
                QString::fromUtf8(rubric.label.data(), static_cast<qsizetype>(rubric.label.size())),
                form);
            box->setGeometry(Units(6 + (place % 8) * 99, y + 13 + (place / 8) * 15, 90, 10));
        }
        y += 16 + rows * 15;
    }
    auto* analysis = new QGroupBox(QStringLiteral("Analysis"), form);
    analysis->setGeometry(Units(5, 559, 262, 91));
    auto* general = new QGroupBox(QStringLiteral("General"), form);
    general->setGeometry(Units(0, 7, 293, 59));
    general->lower();
    auto* analyze = new QPushButton(QStringLiteral("ANALYZE"), form);
    analyze->setGeometry(Units(13, 579, 58, 32));
    analyze->setDefault(true);
    auto* report = new QPlainTextEdit(form);
    report->setReadOnly(true);
    report->setGeometry(Units(88, 561, 177, 79));
    auto* scroll = new QScrollArea;
    scroll->setWidget(form);
    QMdiSubWindow* document = area->addSubWindow(scroll);
    document->setWindowTitle(QStringLiteral("Doc1"));
    document->show();

    // As large as the form needs, within the work area less the window
    // manager's frame.
    window.resize(1024, 768);
    window.layout()->activate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize work = screen->availableGeometry().size() - QSize(16, 48);
        const QSize around = window.size() - area->contentsRect().size() +
                             (document->size() - document->contentsRect().size()) +
                             QSize(document->x(), document->y()) +
                             QSize(2 * scroll->frameWidth(), 2 * scroll->frameWidth());
        const QSize wanted = form->size() + around;
        if (wanted.width() <= work.width()) {
            const QSize grow(
                std::max(0, wanted.width() - window.width()),
                std::max(0, std::min(wanted.height(), work.height()) - window.height()));
            window.resize(window.size() + grow);
            document->resize(document->size() + grow);
        }
    }

    // The splash picture shows first, centred on the screen, then the main
    // window under it.
    auto* splash = new SplashPicture(&window);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        splash->move(screen->availableGeometry().center() - splash->rect().center());
    splash->show();
    window.show();
    QTimer::singleShot(4000, splash, &QWidget::close);
    return QApplication::exec();
}
