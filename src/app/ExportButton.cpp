/*
 * Puts a table into a file the user picks: the button's click builds the table, exportTable asks
 * for a path and format, and replaceFile writes the text. A cancelled file dialog writes nothing,
 * and a CFileError ends in a message box.
 */
#include "app/ExportButton.h"

#include "app/QtPrompt.h"
#include "data/file_io.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>

namespace brellion {

namespace {

constexpr const char* kCsvFilter = "CSV files (*.csv)";
constexpr const char* kJsonFilter = "JSON files (*.json)";

void exportTable(QWidget* parent, const QString& baseName, const CExportTable& table) {
    QString filter = kCsvFilter;
    QString path = QFileDialog::getSaveFileName(parent, "Export", QDir::home().filePath(baseName + ".csv"),
                                                QString(kCsvFilter) + ";;" + kJsonFilter, &filter);
    if (path.isEmpty()) return;
    // The JSON filter forces JSON whatever the name; under the CSV filter exportFormatOfPath
    // decides from the path. So "stats" typed under the JSON filter becomes "stats.json".
    const bool json = filter == kJsonFilter;
    const QString suffix = json ? ".json" : ".csv";
    if (!path.endsWith(suffix, Qt::CaseInsensitive) && !path.contains('.')) path += suffix;
    try {
        replaceFile(path.toStdString(), exportText(table, json ? EExportFormat::Json : exportFormatOfPath(path.toStdString())));
    } catch (const CFileError& error) {
        CQtPrompt(parent).message(error.what());
    }
}

}  // namespace

QPushButton* makeExportButton(QWidget* parent, const QString& baseName, std::function<CExportTable()> table) {
    auto* button = new QPushButton("Export...", parent);
    button->setObjectName("export");
    // Push buttons in a dialog are auto-default, so Enter could otherwise start an export.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, parent,
                     [parent, baseName, table = std::move(table)] { exportTable(parent, baseName, table()); });
    return button;
}

}  // namespace brellion
