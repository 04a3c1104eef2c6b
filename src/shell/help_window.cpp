#include "shell/help_window.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "commands/zelto.hpp"

namespace zelto {

namespace {
constexpr const char* kIndexPage = ":/help/index.html";

struct ContextPage {
    int context;
    const char* page;
};
constexpr ContextPage kContextPages[] = {
    {HelpContextMain, ":/help/main.html"},
    {HelpContextClipboard, ":/help/clipboard.html"},
    {HelpContextCommandLine, ":/help/commandline.html"},
};
}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setWindowTitle("Zelto help");
    resize(620, 520);
    browser_->setOpenExternalLinks(true);
    auto* back = new QPushButton("&Back", this);
    auto* index = new QPushButton("&Index", this);
    auto* close = new QPushButton("&Close", this);
    back->setEnabled(false);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(index, &QPushButton::clicked, this, &HelpWindow::ShowIndex);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(index);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
}

QString HelpWindow::IndexPage() { return kIndexPage; }

QString HelpWindow::PageForContext(int context) {
    for (const auto& entry : kContextPages)
        if (entry.context == context) return entry.page;
    return kIndexPage;
}

void HelpWindow::ShowIndex() { ShowPage(kIndexPage); }

void HelpWindow::ShowContext(int context) { ShowPage(PageForContext(context)); }

void HelpWindow::ShowPage(const QString& page) {
    browser_->setSource(QUrl("qrc" + page));
    show();
    raise();
    activateWindow();
}

}  // namespace zelto
