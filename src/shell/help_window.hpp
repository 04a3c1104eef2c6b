#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zelto {

// The help pages compiled into the program, in a window of their own.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void ShowIndex();
    // Contexts without a page of their own open the index.
    void ShowContext(int context);

    // The page a help context opens, as a resource path.
    static QString PageForContext(int context);
    static QString IndexPage();

    QTextBrowser* Browser() const { return browser_; }

private:
    void ShowPage(const QString& page);

    QTextBrowser* browser_;
};

}  // namespace zelto
