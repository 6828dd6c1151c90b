// The record of dialog base units kept from one run to the next: what a
// start answers from it, what confirming finds and writes back.

#include "framework/dialogs/DialogUnitsCache.h"

#include "FileBytes.h"
#include "NamedCase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dravontile {
namespace {

// The stand-in for "MS Sans Serif" 8 point measures 6 x 13.
QFont FormFont() {
    return DialogBaseUnits::TemplateFont("MS Sans Serif", 8);
}

// `text` with every "KEY" replaced by the form font's record key.
QByteArray WithKey(QByteArray text) {
    // The parameter is a copy, so the replacement leaves the caller's row alone. The key comes
    // from the font at run time, which is why the rows can only hold the placeholder.
    return text.replace("KEY", CDialogUnitsCache::KeyOf(FormFont()).toUtf8());
}

// One row of the table. Both record texts use the "KEY" placeholder and go through WithKey before
// they are written or compared.
struct RecordCase : test::NamedCase {
    const char* before; // the record at start; nullptr for none
    // What Remembered gives before confirming: 7 x 14 from the wrong but readable record, 6 x 13
    // in the other rows.
    int answeredX, answeredY;
    int changes;       // unitsChanged emitted by confirming
    const char* after; // the record after confirming
    // Judged by the modification time, so a record written again with the same bytes would still
    // count as rewritten.
    bool rewritten;
};

class DialogUnitsCacheTest : public testing::TestWithParam<RecordCase> {
protected:
    QTemporaryDir m_folder;
    // The "app" folder does not exist at first. In the row without a record the cache has to
    // create it.
    QString RecordPath() const { return m_folder.path() + QStringLiteral("/app/dialog-units"); }
};

TEST_P(DialogUnitsCacheTest, AnswersFromTheRecordAndConfirmsAfter) {
    const RecordCase& row = GetParam();
    const QString path = RecordPath();
    // A day back, so that a rewrite during the test cannot land on the same time stamp.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    if (row.before != nullptr) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        test::WriteBytes(path, WithKey(row.before));
        QFile file(path);
        // ReadWrite keeps the bytes just written; WriteOnly alone would truncate the record. The
        // file must be open for its time to be set.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }

    CDialogUnitsCache cache(path);
    // Watching starts before the first question, so a signal sent while answering would also count
    // against the row.
    QSignalSpy changed(&cache, &CDialogUnitsCache::unitsChanged);
    const DialogBaseUnits answered = cache.Remembered(FormFont());
    EXPECT_EQ(answered.x, row.answeredX);
    EXPECT_EQ(answered.y, row.answeredY);

    EXPECT_TRUE(cache.ConfirmRemembered());
    // The assertion stops the test here on a wrong count, since front() below needs at least one
    // recorded signal.
    ASSERT_EQ(changed.count(), row.changes);
    if (row.changes > 0) {
        EXPECT_EQ(changed.front().at(0).toString(), CDialogUnitsCache::KeyOf(FormFont()));
        const auto units = changed.front().at(1).value<DialogBaseUnits>();
        EXPECT_EQ(units.x, 6);
        EXPECT_EQ(units.y, 13);
    }
    // After confirming, every row measures 6 x 13, including the one that was first answered with
    // 7 x 14.
    const DialogBaseUnits measured = cache.Measured(FormFont());
    EXPECT_EQ(measured.x, 6);
    EXPECT_EQ(measured.y, 13);
    EXPECT_EQ(test::ReadBytes(path), WithKey(row.after));
    EXPECT_EQ(QFileInfo(path).lastModified() != old, row.rewritten);
    // A second confirmation finds nothing to do.
    EXPECT_TRUE(cache.ConfirmRemembered());
    // The spy is not cleared in between, so the total must stay the same: 1 remains 1 for the
    // wrong record.
    EXPECT_EQ(changed.count(), row.changes);
}

// The first line is well formed and says 7 x 14, so an answer of 6 x 13 shows that the record was
// not read. The array has static storage, which keeps the pointer held by its row valid.
const QByteArray kTooLarge = "KEY\t7\t14\n" + QByteArray(64 * 1024, '#');

// Writing and signalling are separate: a missing record is written with no signal, because the
// answer was already the measured one. Only the 7 x 14 answer, which confirming contradicts,
// brings a signal. Among the damaged lines are a zero width, a missing height, a word for a
// number, a height of 1001 and an empty key.
INSTANTIATE_TEST_SUITE_P(
    Records, DialogUnitsCacheTest,
    testing::Values(
        RecordCase{{"NoRecordMeasuresAndWrites"}, nullptr, 6, 13, 0, "KEY\t6\t13\n", true},
        RecordCase{{"RightRecordIsLeftAlone"}, "KEY\t6\t13\n", 6, 13, 0, "KEY\t6\t13\n", false},
        RecordCase{
            {"WrongRecordIsAnsweredThenCorrected"}, "KEY\t7\t14\n", 7, 14, 1, "KEY\t6\t13\n", true},
        RecordCase{{"OtherFontsAreKept"},
                   "zz other\t5\t9\nKEY\t6\t13\n",
                   6,
                   13,
                   0,
                   "zz other\t5\t9\nKEY\t6\t13\n",
                   false},
        RecordCase{{"AMissingFontIsAddedBesideOthers"},
                   "zz other\t5\t9\n",
                   6,
                   13,
                   0,
                   "KEY\t6\t13\nzz other\t5\t9\n",
                   true},
        RecordCase{{"DamagedLinesAreIgnoredAndDropped"},
                   "garbage\nKEY\t0\t13\nKEY\t6\nKEY\tsix\t13\nKEY\t6\t1001\n\t6\t13\n\xff\x00",
                   6,
                   13,
                   0,
                   "KEY\t6\t13\n",
                   true},
        RecordCase{
            {"ARecordTooLargeIsNotRead"}, kTooLarge.constData(), 6, 13, 0, "KEY\t6\t13\n", true}),
    test::CaseName<RecordCase>);

TEST(DialogUnitsCacheWriteTest, AnUnwritableRecordIsReportedAndMeasuringGoesOn) {
    QTemporaryDir folder;
    const QString blocker = folder.path() + QStringLiteral("/file");
    test::WriteBytes(blocker, "not a folder");
    // The parent of this path is a regular file, so no folder can be made there, whatever rights
    // the test runs with.
    CDialogUnitsCache cache(blocker + QStringLiteral("/dialog-units"));
    const DialogBaseUnits units = cache.Remembered(FormFont());
    EXPECT_EQ(units.x, 6);
    EXPECT_EQ(units.y, 13);
    EXPECT_FALSE(cache.ConfirmRemembered());
    // Nothing was lost: the next attempt fails the same way, the answer stands.
    EXPECT_FALSE(cache.ConfirmRemembered());
    EXPECT_EQ(cache.Measured(FormFont()).x, 6);
    EXPECT_EQ(test::ReadBytes(blocker), QByteArray("not a folder"));
}

TEST(DialogUnitsCacheWriteTest, ForgettingRemovesTheRecordAndItsEmptyFolder) {
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/app/dialog-units");
    CDialogUnitsCache cache(path);
    cache.Remembered(FormFont());
    // Must hold first: with no record on disk the checks after Forget would pass without proving
    // anything.
    ASSERT_TRUE(cache.ConfirmRemembered());
    ASSERT_TRUE(QFileInfo::exists(path));
    cache.Forget();
    EXPECT_FALSE(QFileInfo::exists(path));
    // The cache made this folder itself; the test created only the temporary one above it.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/app")));
}

} // namespace
} // namespace dravontile
