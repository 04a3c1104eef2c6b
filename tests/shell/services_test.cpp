// The Qt services on their own: the clipboard's bytes, boxes and the input dialog.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include "finance/settings.hpp"
#include "shell/line_dialog.hpp"
#include "shell/qt_services.hpp"
#include "test_app.hpp"

namespace zelto {
namespace {

// The services member is constructed before SetUp runs, so a test that is the first to call
// TestApp() builds its QtServices while no QApplication exists yet. The constructor therefore has
// to manage without one.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override { testing::TestApp(); }
    QtServices services;
};

TEST_F(ServicesTest, ClipboardTextKeepsItsBytesAndIsAbsentWithoutText) {
    QApplication::clipboard()->clear();
    // No text on the clipboard gives nullopt, while an empty text set further down gives an empty
    // string; callers can tell the two apart.
    EXPECT_EQ(services.ClipboardText(), std::nullopt);
    const std::string text = "(1;2;3) \xc3\xa4";  // UTF-8 as the local encoding gives it
    services.SetClipboardText(text);
    EXPECT_EQ(services.ClipboardText(), text);
    services.SetClipboardText("");
    EXPECT_EQ(services.ClipboardText(), std::string());
    // A huge text is cut, but stays too long for the paste to take.
    QApplication::clipboard()->setText(QString(1 << 20, 'x'));
    // 1 << 20 is 1,048,576 characters, and what comes back has exactly MaxClipboardChars.
    EXPECT_EQ(services.ClipboardText()->size(), std::size_t(MaxClipboardChars));
    // Offered as bytes, only the first are made text; characters stay whole.
    const QByteArray umlauts = QByteArray("\xc3\xa4").repeated(8 << 20);
    // The clipboard takes ownership of the QMimeData in setMimeData, so the test must not delete
    // it.
    auto* data = new QMimeData;
    data->setData("text/plain", umlauts);
    QApplication::clipboard()->setMimeData(data);
    const auto cut = services.ClipboardText();
    ASSERT_TRUE(cut);
    // Each ä takes two bytes in UTF-8, so MaxClipboardChars characters are 2 * MaxClipboardChars
    // bytes. The limit counts characters, not bytes.
    EXPECT_EQ(*cut, umlauts.left(2 * MaxClipboardChars).toStdString());
}

TEST_F(ServicesTest, MessageBoxShowsTheTextAsPlainText) {
    QString shown;
    // MessageBox blocks until the box closes, so the check is queued first and runs inside the
    // box's own event loop. Without accept() the call below would not return; if no box were
    // found, shown would stay empty and the last comparison would fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
            box->accept();
        }
    });
    services.MessageBox(BoxOwner::FocusWindow, "<b>2<->3</b>\nsecond line", "zelto: hint");
    EXPECT_EQ(shown, "<b>2<->3</b>\nsecond line");
}

TEST_F(ServicesTest, AskTextAnswersOrCancels) {
    auto answer = [&](const QString& typed, bool ok) {
        // The timer fires after answer() has returned, so typed and ok are captured by copy;
        // references to them would dangle by then.
        QTimer::singleShot(0, [=] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* edit = dialog->findChild<QLineEdit*>("answer");
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->maxLength(), 254);
            edit->setText(typed);
            // A pasted control character does not get in.
            for (const char* pasted : {"\t", "a\nb", "\x1b", "\x7f"}) {
                // The whole insertion is refused, not just the control character: after "a\nb"
                // neither letter may be left in the field.
                edit->insert(QString::fromLatin1(pasted));
                EXPECT_EQ(edit->text(), typed) << pasted;
            }
            ok ? dialog->accept() : dialog->reject();
        });
    };
    answer("my list.dat", true);
    EXPECT_EQ(services.AskText("Options", "name of listfile for [KnL] ?", "vlist.dat", 254), "my list.dat");
    answer("ignored", false);
    // Cancelling gives nullopt even though the field held "ignored".
    EXPECT_EQ(services.AskText("Options", "name of listfile for [KnL] ?", "vlist.dat", 254), std::nullopt);
}

TEST_F(ServicesTest, TheListFileDialogTabsThroughItsFieldsBeforeOkAndBrowseHasItsLetter) {
    QStringList order, letters;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>("answer");
        ASSERT_NE(edit, nullptr);
        // The widgets Tab reaches, from the field round to it again.
        QWidget* w = edit;
        // The focus chain is a ring, so the walk starts at the field and stops on meeting it
        // again. It also holds widgets Tab skips, hence the filter on visible, enabled and focus
        // policy.
        do {
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
                order << (w == edit                   ? QString("field")
                          : w->objectName().isEmpty() ? w->property("text").toString()
                                                      : w->objectName());
            w = w->nextInFocusChain();
        } while (w != edit);
        for (auto* button : dialog->findChildren<QPushButton*>()) {
            const QString text = button->text();
            const qsizetype amp = text.indexOf('&');
            if (amp >= 0 && amp + 1 < text.size()) letters << text.mid(amp + 1, 1).toLower();
        }
        dialog->reject();
    });
    services.AskText("Options", ListFilePrompt, "vlist.dat", 254);
    ASSERT_GE(order.size(), 4) << order.join(", ").toStdString();
    EXPECT_EQ(order.mid(0, 2), QStringList({"field", "browse"})) << order.join(", ").toStdString();
    EXPECT_TRUE(letters.contains("b")) << letters.join(", ").toStdString();
    // A set drops duplicates, so equal sizes mean that no two buttons share a letter.
    EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
        << letters.join(", ").toStdString();
}

TEST(FitBytesTest, CutsBetweenCharacters) {
    // The limit counts UTF-8 bytes. Three umlauts take 6 bytes, so a limit of 5 keeps two of them,
    // 4 bytes; "a" plus a four-byte character needs 5, so a limit of 4 leaves only "a".
    const struct {
        const char* utf8;
        int limit;
        const char* expected;
    } cases[] = {
        {"vlist.dat", 254, "vlist.dat"},
        {"abc", 2, "ab"},
        {"\xc3\xa4\xc3\xb6\xc3\xbc", 5, "\xc3\xa4\xc3\xb6"},  // no half of an umlaut
        {"a\xf0\x9f\x98\x80", 4, "a"},                        // nor of a character beyond 16 bits
        {"", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FitBytes(QString::fromUtf8(c.utf8), c.limit), c.expected) << c.utf8;
}

// A file chosen with Browse… goes in by its absolute path, so that the name
// remembered for the next start finds it from any folder.
TEST(ChosenFileNameTest, IsAbsolute) {
    // Relative choices are resolved against the current folder, and "." and ".." are folded away:
    // "sub/../plan.dat" and "plan.dat" give the same path.
    const QString here = QDir::currentPath();
    const struct {
        QString chosen, expected;
    } cases[] = {
        {"plan.dat", here + "/plan.dat"},
        {"sub/../plan.dat", here + "/plan.dat"},
        {here + "/sub/plan.dat", here + "/sub/plan.dat"},
        {"/elsewhere/./x/../plan.dat", "/elsewhere/plan.dat"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChosenFileName(c.chosen), c.expected) << c.chosen.toStdString();
}

}  // namespace
}  // namespace zelto
