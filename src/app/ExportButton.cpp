/*
 * Adds an "Export..." button to a dialog and, on a click, writes the dialog's table to a file the
 * user chooses. The table is fetched before the chooser opens, so the file holds what was shown at
 * the click. A file error ends in a message box, as a success does.
 */
#include "app/ExportButton.h"

#include "app/HelpTopics.h"
#include "app/QtPrompt.h"
#include "data/file_io.h"

#include <QFileDialog>
#include <QPushButton>

namespace brellion {

namespace {

constexpr const char* kCsvFilter = "CSV files (*.csv)";
constexpr const char* kJsonFilter = "JSON files (*.json)";

void exportTable(QWidget* parent, const std::string& folder, const QString& baseName, const CExportTable& table) {
    QFileDialog dialog(parent);
    setUpExportDialog(dialog, folder, baseName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().front();
    const bool json = dialog.selectedNameFilter() == kJsonFilter;
    const QString suffix = json ? ".json" : ".csv";
    if (!path.endsWith(suffix, Qt::CaseInsensitive) && !path.contains('.')) path += suffix;
    try {
        // The JSON filter decides the format whatever the name says; under the CSV filter the path
        // decides, through exportFormatOfPath().
        replaceFile(path.toStdString(),
                    exportText(table, json ? EExportFormat::Json : exportFormatOfPath(path.toStdString())));
        CQtPrompt(parent).message(exportedMessage(path.toStdString()));
    } catch (const CFileError& error) {
        CQtPrompt(parent).message(error.what());
    }
}

}  // namespace

void setUpExportDialog(QFileDialog& dialog, const std::string& folder, const QString& baseName) {
    dialog.setWindowTitle("Export");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kCsvFilter, kJsonFilter});
    dialog.setDirectory(QString::fromStdString(folder));
    dialog.selectFile(baseName + ".csv");
}

QPushButton* makeExportButton(QWidget* parent, const std::string& folder, const QString& baseName,
                              std::function<CExportTable()> table) {
    auto* button = new QPushButton("Export...", parent);
    button->setObjectName("export");
    button->setProperty("helpTopic", kHelpExport);
    // Without this the button could become the dialog's default, and Enter would start an export.
    button->setAutoDefault(false);
    // `parent` is also the connection's context, so the lambda cannot run after the parent it
    // captures is gone. Folder and name are copied when the button is made.
    QObject::connect(button, &QPushButton::clicked, parent, [parent, folder, baseName, table = std::move(table)] {
        exportTable(parent, folder, baseName, table());
    });
    return button;
}

}  // namespace brellion
