/*
 * Sets up a caller's Qt file chooser for picking or naming a league file; showing it and reading
 * the choice are left to the caller.
 */
#include "app/LeagueFileDialog.h"

#include <QFileDialog>

namespace brellion {

void setUpLeagueFileDialog(QFileDialog& dialog, const std::string& dataFolder, const std::string& leagueName) {
    dialog.setWindowTitle("Open");
    dialog.setDirectory(QString::fromStdString(dataFolder));
    dialog.setNameFilter("League Files (*.lge)");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);  // a new name creates a new league
    // Completes a name typed without an extension: "north" becomes "north.lge".
    dialog.setDefaultSuffix("lge");
    dialog.selectFile(QString::fromStdString(leagueName));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
}

}  // namespace brellion
