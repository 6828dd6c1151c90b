// An accelerator runs its command once per press, also when the command
// opens a dialog that is then closed from the keyboard: neither the key
// that opened the dialog nor the one that closed it runs anything again.

#include "DialogAnswerer.h"
#include "NamedCase.h"
#include "StubShellFixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

namespace dravontile {
namespace {

using test::DialogAnswerer;

struct KeyCase : test::NamedCase {
    Qt::Key key; // with Ctrl
    bool accept; // Return in the dialog (on a file name), else Escape
    const char* dialogTitle;
};

class AcceleratorTest : public StubShellFixture, public testing::WithParamInterface<KeyCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
    }
    void TearDown() override {
        StubShellFixture::TearDown();
        QDir::setCurrent(m_oldCurrent);
    }

    QTemporaryDir m_folder;
    QString m_oldCurrent;
};

TEST_P(AcceleratorTest, RunsItsDialogCommandOncePerPressHoweverTheDialogCloses) {
    const KeyCase& c = GetParam();
    const QString existing = m_folder.filePath(QStringLiteral("existing.cse"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(Start());
    Show();
    DialogAnswerer answerer([&](QWidget* dialog) {
        if (!c.accept) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Set, not typed: a completion list would take the Return.
        if (c.key == Qt::Key_O)
            edit->setText(existing);
        QTest::keyClick(edit, Qt::Key_Return);
    });
    Press(c.key, Qt::ControlModifier);

    EXPECT_EQ(answerer.Count(), 1) << answerer.Titles().join(QStringLiteral(", ")).toStdString();
    if (answerer.Count() > 0) {
        EXPECT_EQ(answerer.Titles().front(), QString::fromLatin1(c.dialogTitle));
    }
    EXPECT_EQ(DocumentCount(), c.key == Qt::Key_O && c.accept ? 2u : 1u);
    if (c.key == Qt::Key_S) {
        EXPECT_EQ(QFile::exists(m_folder.filePath(QStringLiteral("Case1.cse"))), c.accept);
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, AcceleratorTest,
                         testing::Values(KeyCase{"OpenEscape", Qt::Key_O, false, "Open"},
                                         KeyCase{"OpenReturnOnAFileName", Qt::Key_O, true, "Open"},
                                         KeyCase{"SaveUntitledEscape", Qt::Key_S, false, "Save As"},
                                         KeyCase{"SaveUntitledReturn", Qt::Key_S, true, "Save As"}),
                         test::CaseName<KeyCase>);

} // namespace
} // namespace dravontile
