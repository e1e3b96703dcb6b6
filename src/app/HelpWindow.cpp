/*
 * Shows help as generated HTML in a modal window, either one topic or a list of links to all of
 * them. Links carry a made-up scheme that the window itself interprets to move between the two
 * views.
 */
#include "app/HelpWindow.h"

#include "app/HelpTopics.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace brellion {

namespace {

const char* const kTopicScheme = "topic";

QString topicLink(const CHelpTopic& topic) {
    // The title goes in last, so a percent sign in it can't be taken for a place marker.
    return QString("<a href=\"%1:%2\">%3</a>").arg(kTopicScheme).arg(topic.context).arg(QString(topic.title).toHtmlEscaped());
}

}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QDialog(parent), browser(new QTextBrowser(this)) {
    setWindowTitle("Brellion Help");
    // Otherwise the browser would try to load "topic:2" as a document; anchorClicked is still
    // emitted.
    browser->setOpenLinks(false);
    browser->setMinimumSize(520, 340);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // "topic:5" has the path "5" and shows topic 5; a link with another scheme, such as
        // "contents:", leads to the list.
        if (url.scheme() == kTopicScheme) showTopic(url.path().toInt());
        else showContents();
    });
}

void CHelpWindow::showTopic(int context) {
    const CHelpTopic& topic = helpTopic(context);
    browser->setHtml(QString("<h3>%1</h3><p>%2</p><p><a href=\"contents:\">Help Topics</a></p>")
                         .arg(QString(topic.title).toHtmlEscaped(), QString(topic.text).toHtmlEscaped()));
}

void CHelpWindow::showContents() {
    QString html = "<h3>Help Topics</h3><ul>";
    for (const CHelpTopic& topic : helpTopics()) html += "<li>" + topicLink(topic) + "</li>";
    browser->setHtml(html + "</ul>");
}

QString CHelpWindow::currentText() const { return browser->toPlainText(); }

void openHelpTopic(QWidget* parent, int context) {
    // Lives on the stack: exec returns when the user closes it, and its destructor takes it off
    // the parent's list of children.
    CHelpWindow window(parent);
    window.showTopic(context);
    window.exec();
}

void openHelpContents(QWidget* parent) {
    CHelpWindow window(parent);
    window.showContents();
    window.exec();
}

}  // namespace brellion
