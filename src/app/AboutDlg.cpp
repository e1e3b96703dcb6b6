/*
 * Builds the small About box from a row with icon, version text and OK, and a web site button
 * below it. OK closes the dialog, while the other button opens the stored address in the system's
 * browser and leaves the dialog open.
 */
#include "app/AboutDlg.h"

#include "app/ToolbarIcons.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace brellion {

CAboutDlg::CAboutDlg(QWidget* parent, const QString& webSiteAddress) : QDialog(parent), webSite(webSiteAddress) {
    setWindowTitle("About Brellion Basketball");
    setFont(QFont("Comic Sans MS", 8));
    auto* icon = new QLabel(this);
    icon->setPixmap(programIcon().pixmap(32, 32));
    auto* version = new QLabel("Brellion Basketball Version 1.5", this);
    auto* ok = new QPushButton("OK", this);
    // As the default button, OK also answers the Enter key.
    ok->setDefault(true);
    auto* visit = new QPushButton("Visit Korvane Web Site", this);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addWidget(version, 1);
    top->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(visit, 0, Qt::AlignLeft);
    // The dialog keeps exactly the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Nothing is reported when no browser can open the address.
    connect(visit, &QPushButton::clicked, this, [this] { QDesktopServices::openUrl(QUrl(webSite)); });
}

}  // namespace brellion
