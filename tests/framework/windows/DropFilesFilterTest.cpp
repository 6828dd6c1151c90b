/*
 * Sends hand-made drag events to a plain widget that carries a CDropFilesFilter and checks which
 * paths reach the filter's callback. The fixture installs the filter and collects what the
 * callback gets, one list per drop. DragAndDrop() plays a whole drag and reports whether the enter
 * and the drop were accepted, so a test can check the answer to the drag source and the delivered
 * paths separately.
 */
#include "framework/windows/DropFilesFilter.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace dravontile {

namespace {

struct DropResult {
    bool enterAccepted = false;
    bool dropAccepted = false;
};

// Drags `mime` onto the widget's centre and drops it there, as the event
// loop delivers a drag from another program.
DropResult DragAndDrop(QWidget& widget, const QMimeData& mime) {
    const QPoint centre = widget.rect().center();
    DropResult result;
    QDragEnterEvent enter(centre, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                          Qt::NoModifier);
    // The enter has to come first: Qt passes a drop on to the widget that accepted the enter
    // before it.
    QApplication::sendEvent(&widget, &enter);
    result.enterAccepted = enter.isAccepted();
    QDropEvent drop(QPointF(centre), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&widget, &drop);
    // The source offers copy and move, and the drop counts as taken only if copy was chosen.
    // Answering with move could make the source remove its files.
    result.dropAccepted = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    return result;
}

class DropFiles : public testing::Test {
protected:
    void SetUp() override {
        m_widget = std::make_unique<QWidget>();
        m_widget->resize(200, 100);
        // The widget owns the filter as its child, so no pointer is kept; a test that needs the
        // filter finds it through the widget.
        new CDropFilesFilter(m_widget.get(),
                             [this](const QStringList& paths) { m_drops << paths; });
    }

    std::unique_ptr<QWidget> m_widget;
    QList<QStringList> m_drops;
};

TEST_F(DropFiles, EveryLocalFileOfOneDropArrivesInOrder) {
    EXPECT_TRUE(m_widget->acceptDrops());
    QMimeData mime;
    // Of four URLs the web address is left out and the other three keep their order. The extension
    // plays no part, as any.txt shows.
    mime.setUrls(
        {QUrl::fromLocalFile("/cases/Smith.dvn"), QUrl(QStringLiteral("https://example.org/x.dvn")),
         QUrl::fromLocalFile("/cases/with blank.dvn"), QUrl::fromLocalFile("/cases/any.txt")});
    const DropResult result = DragAndDrop(*m_widget, mime);
    EXPECT_TRUE(result.enterAccepted);
    EXPECT_TRUE(result.dropAccepted);
    ASSERT_EQ(m_drops.size(), 1);
    EXPECT_EQ(m_drops.front(),
              (QStringList{"/cases/Smith.dvn", "/cases/with blank.dvn", "/cases/any.txt"}));
}

// A file manager sends each byte of a name that is not UTF-8 percent-encoded.
TEST_F(DropFiles, ANameThatIsNotTextArrivesWithEveryByte) {
    QMimeData mime;
    // Set as raw bytes because the two names differ in encoding: %E9 alone is not valid UTF-8 and
    // arrives as the lone surrogate U+DCE9 (0xDC00 + 0xE9), while %C3%AB is valid and becomes the
    // single character U+00EB.
    mime.setData("text/uri-list", "file:///cases/caf%E9.dvn\r\nfile:///cases/Zo%C3%AB.dvn\r\n");
    EXPECT_TRUE(DragAndDrop(*m_widget, mime).dropAccepted);
    ASSERT_EQ(m_drops.size(), 1);
    EXPECT_EQ(m_drops.front(), (QStringList{QStringView(u"/cases/caf\xDCE9.dvn").toString(),
                                            QStringView(u"/cases/Zo\x00EB.dvn").toString()}));
}

TEST_F(DropFiles, DragsWithoutLocalFilesAreNotTaken) {
    QMimeData text;
    text.setText(QStringLiteral("/cases/Smith.dvn"));
    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("sftp://host/cases/Smith.dvn"))});
    // Plain text that looks like a path is no URL list, and an sftp URL names no local file.
    for (const QMimeData* mime : {&text, &remote}) {
        const DropResult result = DragAndDrop(*m_widget, *mime);
        EXPECT_FALSE(result.enterAccepted);
        EXPECT_FALSE(result.dropAccepted);
    }
    EXPECT_TRUE(m_drops.isEmpty());
}

TEST_F(DropFiles, RemovingTheFilterStopsTakingDrops) {
    // Deleting the filter must also switch the widget's acceptDrops() back off, or it would go on
    // inviting drags that nobody handles.
    delete m_widget->findChild<CDropFilesFilter*>();
    EXPECT_FALSE(m_widget->acceptDrops());
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/cases/Smith.dvn")});
    DragAndDrop(*m_widget, mime);
    EXPECT_TRUE(m_drops.isEmpty());
}

} // namespace

} // namespace dravontile
