/*
 * Makes and fills the controls that the dialogs share. The makers name each control after its
 * number and give it a parent, which deletes it. fillList replaces the lines of a list silently,
 * and the header functions put a label over a list and turn a click on it into a character
 * position. The headers and the size functions measure the list's font at the moment of the call,
 * so the font has to be set before them.
 */
#include "app/DialogParts.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

namespace brellion {

namespace {

// Id 1 gives "ctl1". Code that finds a control by its object name depends on this exact form.
QString idName(int id) { return QString("ctl%1").arg(id); }

// A list fitted to its lines asks for that room, not for the toolkit's
// default of 256 x 192 pixels, which a dialog of many lists cannot give.
class CFittedList : public QListWidget {
public:
    using QListWidget::QListWidget;
    QSize sizeHint() const override {
        QSize hint = QListWidget::sizeHint();
        // A minimum of 0 means that this direction was never fitted, and the toolkit's hint stays.
        // After fitListWidth alone, only the width is replaced.
        if (minimumWidth() > 0) hint.setWidth(minimumWidth());
        if (minimumHeight() > 0) hint.setHeight(minimumHeight());
        return hint;
    }
};

}  // namespace

QFont reportFont() {
    QFont font("Courier New", 8);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

QListWidget* makeList(QWidget* parent, int id) {
    auto* list = new CFittedList(parent);
    list->setObjectName(idName(id));
    return list;
}

QLineEdit* makeReadOnlyEdit(QWidget* parent, int id, const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(idName(id));
    edit->setReadOnly(true);
    return edit;
}

QPushButton* makeButton(QWidget* parent, int id, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(idName(id));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // whichever has the focus. With this off, Enter goes to the button explicitly made the
    // default.
    button->setAutoDefault(false);
    return button;
}

namespace {

// The count is compared first, so every row of the loop exists on both sides.
bool sameLines(const QListWidget* list, const std::vector<std::string>& lines) {
    if (list->count() != static_cast<int>(lines.size())) return false;
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->text() != QString::fromStdString(lines[row])) return false;
    return true;
}

}  // namespace

// A list whose lines did not change keeps its items: the list may be the one
// whose signal is being handled.
void fillList(QListWidget* list, const std::vector<std::string>& lines, int selected) {
    // Blocks the list's signals until the function returns, for the selection below as well.
    // Handlers of a selection change do not run, so a caller that shows details of the selected
    // line has to update them itself.
    const QSignalBlocker blocker(list);
    if (!sameLines(list, lines)) {
        // Deletes the old items; pointers to them are invalid from here on.
        list->clear();
        for (const std::string& line : lines) list->addItem(QString::fromStdString(line));
    }
    // A row past the end, such as 5 in a list of five lines, selects nothing, just as a negative
    // one does.
    if (selected >= 0 && selected < list->count()) list->setCurrentRow(selected);
    else list->setCurrentRow(-1);
}

QLabel* makeListHeader(QWidget* parent, int id, const char* text, const QListWidget* list) {
    auto* label = new QLabel(text, parent);
    // Id 0 leaves the label unnamed; makeSortingHeader uses this to set a name of its own.
    if (id) label->setObjectName(idName(id));
    label->setFont(list->font());
    // Item text starts a focus margin plus one pixel inside the list's frame. With a frame of 1
    // and a margin of 2 the header is indented by 1 + 3 = 4 pixels.
    const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    label->setContentsMargins(list->frameWidth() + textMargin, 0, 0, 0);
    return label;
}

namespace {

class CHeaderClicks : public QObject {
public:
    // The header is the parent, so the filter and its callback live exactly as long as the label.
    CHeaderClicks(QLabel* header, std::function<void(int)> clicked) : QObject(header), clicked(std::move(clicked)) {}

protected:
    // Reacts to the release of a mouse button and consumes it; all other events go on to the
    // label.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* header = static_cast<QLabel*>(watched);
        const qreal x = static_cast<QMouseEvent*>(event)->position().x() - header->contentsMargins().left();
        clicked(positionAt(header, x));
        return true;
    }

private:
    // The glyphs advance by a fraction of a pixel: a whole-pixel width per
    // character drifts a column off within a few dozen characters.
    static int positionAt(const QLabel* header, qreal x) {
        // Counts the leading characters whose whole width fits left of x. At 7.2 pixels each, x =
        // 20 gives 2, since 14.4 fits and 21.6 does not. A click in the left indent gives 0, and
        // one beyond the text gives the text's length, one past the last character, which the
        // callback must expect.
        const QFontMetricsF metrics(header->font());
        const QString text = header->text();
        int position = 0;
        while (position < text.size() && metrics.horizontalAdvance(text.left(position + 1)) <= x) ++position;
        return position;
    }

    std::function<void(int)> clicked;
};

}  // namespace

void onHeaderClick(QLabel* header, std::function<void(int position)> clicked) {
    header->setCursor(Qt::PointingHandCursor);
    header->setToolTip("Click a column title to sort the players by it");
    // A second call for the same header puts its filter in front, and as that one consumes the
    // release, the earlier callback no longer runs.
    header->installEventFilter(new CHeaderClicks(header, std::move(clicked)));
}

QLabel* makeSortingHeader(QWidget* parent, const char* objectName, const char* text, const QListWidget* list,
                          std::function<void(int position)> clicked) {
    QLabel* header = makeListHeader(parent, 0, text, list);
    header->setObjectName(objectName);
    onHeaderClick(header, std::move(clicked));
    return header;
}

QLabel* makeDetailsLabel(QWidget* parent, int id) {
    auto* label = new QLabel(parent);
    label->setObjectName(idName(id));
    label->setFont(reportFont());
    // Keeps a text that looks like markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setMargin(2);
    return label;
}

// A lone space joins a number to its title (or the words of a name); the runs
// of spaces between figures are where the line may wrap.
void setDetailsText(QLabel* details, const std::string& line) {
    QString text = QString::fromStdString(line);
    // Starts at 1 and stops before the last character, so both neighbours exist. In "Pts 12  Reb
    // 5" the single spaces become non-breaking, while the two between 12 and Reb stay and allow a
    // wrap.
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == ' ' && text[i - 1] != ' ' && text[i + 1] != ' ') text[i] = QChar::Nbsp;
    details->setText(text);
}

void fitListWidth(QListWidget* list, int columns) {
    // One wide letter can stand for every character because report fonts are fixed-pitch. The
    // scroll bar's width is added even while it is hidden, so that its appearance does not cover
    // the last column. With 7-pixel letters, 16 columns, a bar of 17 and a frame of 1, the minimum
    // is 112 + 17 + 2 + 8 = 139.
    const int text = QFontMetrics(list->font()).horizontalAdvance(QString(columns, 'M'));
    list->setMinimumWidth(text + list->verticalScrollBar()->sizeHint().width() + 2 * list->frameWidth() + 8);
}

void fitListSize(QListWidget* list, int columns, int lines) {
    fitListWidth(list, columns);
    list->setMinimumHeight(list->fontMetrics().lineSpacing() * lines + 2 * list->frameWidth() + 4);
}

QPushButton* setUpStatisticsLists(QWidget* dialog, QListWidget* teams, QListWidget* shooting, QListWidget* other,
                                  int columns, int lines) {
    // Must come before the fitting: the lists inherit the dialog's font, and the widths below are
    // measured with it.
    dialog->setFont(reportFont());
    fitListWidth(teams, 16);
    fitListSize(shooting, columns, lines);
    fitListSize(other, columns, lines);
    // The button is returned without any connection; the caller decides what a click does.
    QPushButton* ok = makeButton(dialog, 1, "OK");
    ok->setDefault(true);
    return ok;
}

}  // namespace brellion
