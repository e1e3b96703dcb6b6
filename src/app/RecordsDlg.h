#pragma once

#include "app/HelpDialog.h"

#include <string>

class QListWidget;

namespace brellion {

class CKovDoc;
class CRecordsModel;

// "Records": the game archive's record book, one list at a time; a record's
// game opens its box score on a double-click.
class CRecordsDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Records";

    CRecordsDlg(QWidget* parent, const CRecordsModel& model, const std::string& archivePath);

private:
    const CRecordsModel& model;
    std::string archivePath;
    QListWidget* lists;
    QListWidget* entries;
};

// The "&Records..." command: the dialog on the current league's archive, a
// message when it holds no league game or cannot be read; nothing while the
// computer plays by itself.
void openRecordsDialog(QWidget* parent, CKovDoc& doc);

}  // namespace brellion
