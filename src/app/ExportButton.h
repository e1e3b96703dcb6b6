#pragma once

#include "reports/export_tables.h"

#include <QString>

#include <functional>

class QPushButton;
class QWidget;

namespace brellion {

// The "Export..." button of a report dialog: saves the table `table` gives at
// the moment of the click (what the dialog shows then) as CSV or JSON, by the
// file name the user chooses; `baseName` is the name offered.
QPushButton* makeExportButton(QWidget* parent, const QString& baseName, std::function<CExportTable()> table);

}  // namespace brellion
