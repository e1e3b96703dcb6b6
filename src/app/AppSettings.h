#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// The per-user settings kept by the platform under the organisation "Korvane Software ++"
// (the league, folder and speed live in season.txt instead).
namespace brellion {

constexpr const char* kOrganisationName = "Korvane Software ++";
constexpr const char* kApplicationName = "BRELLION";
constexpr int kRecentFileCount = 4;

// Names the application so that QSettings finds the right store.
void applyApplicationIdentity();

class CAppSettings {
public:
    QString webSiteAddress() const;
    bool toolbarVisible() const;
    bool statusBarVisible() const;
    void setBarsVisible(bool toolbar, bool statusBar);

    QStringList recentFiles() const;
    // Puts `path` first in the list of recent league files, keeping the newest four.
    void addRecentFile(const QString& path);

private:
    mutable QSettings store;
};

}  // namespace brellion
