#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;

namespace zelto {

// The help pages compiled into the program, in the language of the window's
// texts where they are translated, in a window of their own.
// Escape and Ctrl+W close it, Ctrl+F finds text, Ctrl++ and Ctrl+- zoom;
// the pages take their colours from the desktop's palette.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowIndex();
    // Contexts without a page of their own open the index.
    void ShowContext(int context);

    // The page a help context opens, as a resource path.
    static QString PageForContext(int context);
    static QString IndexPage();
    // What the pages say about the settings file that was read at start.
    static void SetSettingsFileRead(const QString& path);

    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* FindField() const { return find_; }
    // Finds the text of the find field from the cursor on, round the end;
    // false when the page does not hold it.
    bool FindNext(bool backward = false);

    // The style sheet the pages get for this palette.
    static QString StyleSheet(const QPalette& palette);

protected:
    void changeEvent(QEvent* event) override;

private:
    void ShowPage(const QString& page);
    void OpenFind();
    void EscapePressed();

    QTextBrowser* browser_;
    QWidget* findBar_;
    QLineEdit* find_;
    QLabel* findResult_;
};

}  // namespace zelto
