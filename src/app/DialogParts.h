#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// Small pieces shared by the dialogs: controls named by their resource id, so
// that tests and context help find them, and lists filled from a model.
namespace brellion {

// The fixed-pitch font of report lines ("Courier New" 8, or the system's
// fixed-pitch face where it is missing), so that columns align.
QFont reportFont();

QListWidget* makeList(QWidget* parent, int id);
QLineEdit* makeReadOnlyEdit(QWidget* parent, int id, const std::string& text);
QPushButton* makeButton(QWidget* parent, int id, const QString& caption);

// Replaces a list's lines without emitting selection signals; `selected` < 0 selects nothing.
void fillList(QListWidget* list, const std::vector<std::string>& lines, int selected = -1);
// A column header over a list of report lines, indented so that it lines up with the lines.
QLabel* makeListHeader(QWidget* parent, int id, const char* text, const QListWidget* list);
// A click on a list header calls `clicked` with the character position under
// the mouse in the header's text (the header and its list use a fixed-pitch
// font), so that a column can be chosen by its title.
void onHeaderClick(QLabel* header, std::function<void(int position)> clicked);
// A list header (named `objectName`) whose column titles are clicked to sort.
QLabel* makeSortingHeader(QWidget* parent, const char* objectName, const char* text, const QListWidget* list,
                          std::function<void(int position)> clicked);
// The read-only line of a player's figures under a dialog's lists, in the
// report font. It wraps where the figures are apart, never between a figure and
// its title, so that all of them show at the dialog's width.
QLabel* makeDetailsLabel(QWidget* parent, int id);
void setDetailsText(QLabel* details, const std::string& line);

// Makes a list wide enough for `columns` characters of its font.
void fitListWidth(QListWidget* list, int columns);

// Room for `columns` characters across and `lines` lines down.
void fitListSize(QListWidget* list, int columns, int lines);

// What the statistics dialogs share: the report font, the teams list, the two
// statistics lists with room for `columns` x `lines`, and the default OK button.
QPushButton* setUpStatisticsLists(QWidget* dialog, QListWidget* teams, QListWidget* shooting, QListWidget* other,
                                  int columns, int lines);

}  // namespace brellion
