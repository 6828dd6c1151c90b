// A modal dialog from a registered template: modal over the main window,
// not resizable, under its caption; Enter and the OK button end it with
// IDOK, Escape, the Cancel button and the close box with IDCANCEL, each
// once.

#include "ModalWatch.h"

#include "framework/dialogs/Dialog.h"
#include "framework/resources/ResourceLookup.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace dravontile {
namespace {

using test::WhenModal;

constexpr UINT kDialogId = 300;

constexpr std::array kItems{
    DialogItemTemplate{DialogControlClass::Static, -1, "Proceed?", 7, 7, 100, 8,
                       WS_CHILD | WS_VISIBLE, 0},
    DialogItemTemplate{DialogControlClass::Button, IDOK, "OK", 7, 20, 50, 14,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
    DialogItemTemplate{DialogControlClass::Button, IDCANCEL, "Cancel", 60, 20, 50, 14,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
};
constexpr DialogResource kDialog{
    "Question",
    DialogTemplate{kDialogId, 120, 40, "MS Sans Serif", 8,
                   WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, kItems},
};

// Counts the framework's OK and Cancel handlers. Escape and the close box
// end the dialog without OnCancel.
class CountingDialog : public CDialog {
public:
    CountingDialog() : CDialog(kDialogId) {}
    void OnOK() override {
        ++m_oks;
        CDialog::OnOK();
    }
    void OnCancel() override {
        ++m_cancels;
        CDialog::OnCancel();
    }
    int m_oks = 0;
    int m_cancels = 0;
};

QPushButton* ButtonOf(QWidget* dialog, const char* text) {
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        if (button->text() == QLatin1String(text))
            return button;
    return nullptr;
}

TEST(DialogTest, EveryWayOfEndingItGivesItsResultOnce) {
    AfxRegisterDialog(kDialogId, &kDialog);
    const struct {
        const char* name;
        std::function<void(QWidget*)> end;
        int result;
    } cases[] = {
        {"Enter", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); }, IDOK},
        {"Escape", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, IDCANCEL},
        {"OK button",
         [](QWidget* dialog) { QTest::mouseClick(ButtonOf(dialog, "OK"), Qt::LeftButton); }, IDOK},
        {"Cancel button",
         [](QWidget* dialog) { QTest::mouseClick(ButtonOf(dialog, "Cancel"), Qt::LeftButton); },
         IDCANCEL},
        {"close box", [](QWidget* dialog) { dialog->close(); }, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CountingDialog dialog;
        bool modal = false;
        bool fixedSize = false;
        QString caption;
        auto came = WhenModal([&](QWidget* widget) {
            modal = widget->isModal();
            fixedSize = widget->minimumSize() == widget->maximumSize();
            caption = widget->windowTitle();
            c.end(widget);
        });
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_TRUE(came->came);
        EXPECT_TRUE(modal);
        EXPECT_TRUE(fixedSize);
        EXPECT_EQ(caption, QStringLiteral("Question"));
        EXPECT_EQ(dialog.m_oks, c.result == IDOK ? 1 : 0);
        EXPECT_LE(dialog.m_cancels, c.result == IDCANCEL ? 1 : 0);
        EXPECT_EQ(dialog.GetDialogWidget(), nullptr); // the window lived only while DoModal ran
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

} // namespace
} // namespace dravontile
