/*
 * Reads and writes the window's preferences straight through a QSettings store, with no copy kept
 * in members. A getter supplies its own default for a missing key, so a new home folder needs no
 * prepared file. The recent files take one numbered key per place, and adding one rewrites them
 * all.
 */
#include "app/AppSettings.h"

#include <QCoreApplication>

namespace brellion {

namespace {

const char* const kDefaultWebSite = "https://www.korvane.example/brellion/";
const char* const kWebSiteKey = "Settings/WebSite";
const char* const kToolbarKey = "Settings/Toolbar";
const char* const kStatusBarKey = "Settings/StatusBar";
const char* const kRecentFileKey = "Recent File List/File%1";
const char* const kArchiveExhibitionsKey = "Settings/ArchiveExhibitions";

}  // namespace

CAppSettings::CAppSettings(const std::string& homeFolder)
    : store(QString::fromStdString(homeFolder + kWindowSettingsFileName), QSettings::IniFormat) {}

// The settings file does not depend on these names, since the store is opened by an explicit path.
void applyApplicationIdentity() {
    QCoreApplication::setOrganizationName(kOrganisationName);
    QCoreApplication::setApplicationName(kApplicationName);
}

// Can write although it is const, which is why the store is mutable.
QString CAppSettings::webSiteAddress() const {
    // Written back so that the address can be changed in the settings store.
    if (!store.contains(kWebSiteKey)) store.setValue(kWebSiteKey, kDefaultWebSite);
    return store.value(kWebSiteKey).toString();
}

bool CAppSettings::toolbarVisible() const { return store.value(kToolbarKey, true).toBool(); }
bool CAppSettings::statusBarVisible() const { return store.value(kStatusBarKey, true).toBool(); }

void CAppSettings::setBarsVisible(bool toolbar, bool statusBar) {
    store.setValue(kToolbarKey, toolbar);
    store.setValue(kStatusBarKey, statusBar);
}

bool CAppSettings::archiveExhibitions() const { return store.value(kArchiveExhibitionsKey, false).toBool(); }
void CAppSettings::setArchiveExhibitions(bool on) { store.setValue(kArchiveExhibitionsKey, on); }

// Empty places are skipped, so the list may be shorter than kRecentFileCount but has no gaps.
QStringList CAppSettings::recentFiles() const {
    QStringList files;
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = store.value(QString(kRecentFileKey).arg(i)).toString();
        if (!file.isEmpty()) files << file;
    }
    return files;
}

// A path already listed moves to the front instead of appearing twice: C added to A, B, C, D gives
// C, A, B, D. A new E gives E, A, B, C, D, and the loop stores only the first four, dropping D.
// Places past the end of a short list are stored empty, which recentFiles() skips.
void CAppSettings::addRecentFile(const QString& path) {
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    for (int i = 1; i <= kRecentFileCount; ++i)
        store.setValue(QString(kRecentFileKey).arg(i), i <= files.size() ? files[i - 1] : QString());
}

}  // namespace brellion
