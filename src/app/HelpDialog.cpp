#include "app/HelpDialog.h"

#include "app/HelpWindow.h"

#include <QContextMenuEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWhatsThis>

#include <algorithm>

namespace brellion {

namespace {

// Asks for its page's whole size (a plain scroll area asks for a few lines of
// text), so that the dialog opens showing everything where it fits.
class CPageScroller : public QScrollArea {
public:
    explicit CPageScroller(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
    }
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QScrollArea::sizeHint(); }
};

// Room for a window on the screen beside its title bar and borders.
constexpr int kWindowFrameHeight = 40;
constexpr int kWindowFrameWidth = 16;

}  // namespace

CHelpDialog::CHelpDialog(QWidget* parent, int helpContext)
    : QDialog(parent), context(helpContext), scroller(new CPageScroller(this)), content(new QWidget) {
    setProperty("helpTopic", helpContext);
    content->setObjectName("page");
    content->installEventFilter(this);
    scroller->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, &CHelpDialog::showHelp);
}

void CHelpDialog::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    showHelp();
}

bool CHelpDialog::event(QEvent* event) {
    if (event->type() != QEvent::EnterWhatsThisMode) return QDialog::event(event);
    // Leaves the "What's This?" mode Qt has just entered, so the help window doesn't open with
    // that mode's cursor still active.
    QWhatsThis::leaveWhatsThisMode();
    showHelp();
    return true;
}

// Opened once at the page's size, cut to the screen: a window keeps only up to
// two thirds of the screen on its own, which would scroll what fits.
void CHelpDialog::setVisible(bool visible) {
    if (visible && !sized) {
        sized = true;
        resize(sizeHint().boundedTo(screenRoom()));
    }
    QDialog::setVisible(visible);
}

bool CHelpDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool result = QDialog::eventFilter(watched, event);
    if (watched == content && event->type() == QEvent::LayoutRequest && sized) growToPage();
    return result;
}

QSize CHelpDialog::screenRoom() const {
    const QScreen* shown = screen();
    return shown ? shown->availableSize() - QSize(kWindowFrameWidth, kWindowFrameHeight) : size();
}

void CHelpDialog::growToPage() {
    const QSize around = size() - scroller->viewport()->size();
    QSize needed = content->minimumSizeHint();
    // Wrapped text needs its lines at the width it has.
    if (const QLayout* layout = content->layout(); layout && layout->hasHeightForWidth())
        needed.setHeight(std::max(needed.height(), layout->totalHeightForWidth(scroller->viewport()->width())));
    needed += around;
    if (needed.width() <= width() && needed.height() <= height()) return;
    resize(size().expandedTo(needed).boundedTo(screenRoom()));
}

void CHelpDialog::showHelp() { openHelpTopic(this, context); }

}  // namespace brellion
