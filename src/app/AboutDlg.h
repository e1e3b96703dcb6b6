#pragma once

#include <QDialog>

namespace brellion {

// "About Brellion Basketball": the version and a way to the maker's web site.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(QWidget* parent, const QString& webSiteAddress);

private:
    QString webSite;
};

}  // namespace brellion
