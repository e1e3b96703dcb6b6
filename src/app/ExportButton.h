#pragma once

#include "reports/export_tables.h"

#include <QString>

#include <functional>
#include <string>

class QFileDialog;
class QPushButton;
class QWidget;

namespace brellion {

// The "Export..." button of a report dialog: saves the table `table` gives at
// the moment of the click (what the dialog shows then) as CSV or JSON, by the
// file name the user chooses; `baseName` is the name offered in `folder`, the
// league's data folder that the dialog shows.
QPushButton* makeExportButton(QWidget* parent, const std::string& folder, const QString& baseName,
                              std::function<CExportTable()> table);

// The Export chooser, set up but not shown: in `folder`, `baseName`.csv chosen.
void setUpExportDialog(QFileDialog& dialog, const std::string& folder, const QString& baseName);

}  // namespace brellion
