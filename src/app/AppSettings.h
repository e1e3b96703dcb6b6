#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <string>

// The window's own settings (its bars, the recent league files, the web site's
// address), kept in an INI file in the home folder beside season.txt, which holds
// the league, folder and speed: each home folder has its own.
namespace brellion {

constexpr const char* kOrganisationName = "Korvane Software ++";
constexpr const char* kApplicationName = "BRELLION";
constexpr int kRecentFileCount = 4;
constexpr const char* kWindowSettingsFileName = "window.ini";

// Names the application, whose name the window system adds to window titles.
void applyApplicationIdentity();

class CAppSettings {
public:
    // `homeFolder` ends in a separator, as the document's does.
    explicit CAppSettings(const std::string& homeFolder);

    QString webSiteAddress() const;
    bool toolbarVisible() const;
    bool statusBarVisible() const;
    void setBarsVisible(bool toolbar, bool statusBar);

    // The Play menu's Archive Exhibitions (off until chosen).
    bool archiveExhibitions() const;
    void setArchiveExhibitions(bool on);

    QStringList recentFiles() const;
    // Puts `path` first in the list of recent league files, keeping the newest four.
    void addRecentFile(const QString& path);

private:
    mutable QSettings store;
};

}  // namespace brellion
