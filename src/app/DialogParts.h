#pragma once

#include <QFont>
#include <QString>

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
// Makes a list wide enough for `columns` characters of its font.
void fitListWidth(QListWidget* list, int columns);

// Room for `columns` characters across and `lines` lines down.
void fitListSize(QListWidget* list, int columns, int lines);

}  // namespace brellion
