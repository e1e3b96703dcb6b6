/*
 * Shows a modal dialog of ranked players or teams whose whole state lives in a model. A click on a
 * category or radio button is handed to the model, and refresh() then writes the model's state
 * back into the widgets, so the widgets never decide what is listed. The constructor first builds
 * the lists, then the layout with its radio groups, then connects the signals and fills
 * everything; refresh() needs the groups, so it cannot come earlier. openLeadersDialog() gets the
 * settings, makes the model and runs the dialog on it.
 */
#include "app/LeadersDlg.h"

#include "app/DialogParts.h"
#include "app/ExportButton.h"
#include "app/HelpTopics.h"
#include "app/PlayerPageDlg.h"
#include "document/report_commands.h"
#include "reports/LeadersModel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>
#include <vector>

namespace brellion {

namespace {

struct CRadioChoice {
    int id;
    const char* caption;
    int value;  // the button's id in its group: the model's enum value
};

// One exclusive group of radios, stacked; the dialog holds three such groups.
QButtonGroup* addRadioGroup(QWidget* parent, QVBoxLayout* column, std::initializer_list<CRadioChoice> choices) {
    // A QButtonGroup is exclusive by default, so checking one radio unchecks only those of its own
    // group, although the radios of all groups share one parent.
    auto* group = new QButtonGroup(parent);
    for (const CRadioChoice& choice : choices) {
        auto* radio = new QRadioButton(choice.caption, parent);
        radio->setObjectName(QString("ctl%1").arg(choice.id));
        // This id is what idClicked reports and what checkButton() looks up, so the values must
        // differ within a group. None may be -1, which makes Qt choose an id itself.
        group->addButton(radio, choice.value);
        column->addWidget(radio);
    }
    return group;
}

void checkButton(QButtonGroup* group, int value) {
    // A value without a radio yields null and leaves the group as it is. setChecked() does not
    // emit idClicked, so refresh() cannot set off the click handlers through here.
    if (QAbstractButton* button = group->button(value)) button->setChecked(true);
}

std::vector<std::string> categoryLines() {
    const auto& texts = leaderCategoryTexts();
    return {texts.begin(), texts.end()};
}

}  // namespace

CLeadersDlg::CLeadersDlg(QWidget* parent, CLeadersModel& model)
    : CHelpDialog(parent, kHelpLeaders), model(model), categories(makeList(this, 107)), leaders(makeList(this, 108)) {
    setWindowTitle(kTitle);
    // Comes before sizeLists(), which turns font metrics into fixed pixel minimums that a later
    // font change would not update.
    setFont(reportFont());
    sizeLists();
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);
    layOut(ok);
    connectControls(ok);
    refresh();
}

void CLeadersDlg::sizeLists() {
    fitListWidth(categories, 20);
    // Room for 12 lines: a line spacing of 16 pixels gives 192. It is a minimum, so the layout may
    // still make the list taller.
    categories->setMinimumHeight(categories->fontMetrics().lineSpacing() * 12);
    leaders->setUniformItemSizes(true);  // a player list holds up to 480 lines
    fitListWidth(leaders, 48);
    leaders->setMinimumHeight(leaders->fontMetrics().lineSpacing() * 30);
}

QVBoxLayout* CLeadersDlg::addModes() {
    // Created without a parent; layOut() adds it to a layout that ends up on the page and so takes
    // ownership. The same holds for the two columns below.
    auto* column = new QVBoxLayout;
    modes = addRadioGroup(this, column,
                          {{1190, "team offense", static_cast<int>(ELeadersMode::TeamOffense)},
                           {1230, "team defense", static_cast<int>(ELeadersMode::TeamDefense)},
                           {1191, "players", static_cast<int>(ELeadersMode::Players)}});
    return column;
}

QVBoxLayout* CLeadersDlg::addSources() {
    auto* column = new QVBoxLayout;
    sources = addRadioGroup(this, column,
                            {{1192, "actual", static_cast<int>(ELeadersSource::Actual)},
                             {1193, "simulated", static_cast<int>(ELeadersSource::Simulated)},
                             {1293, "playoff", static_cast<int>(ELeadersSource::Playoff)}});
    return column;
}

QVBoxLayout* CLeadersDlg::addPositions() {
    auto* column = new QVBoxLayout;
    positions = addRadioGroup(this, column,
                              {{1194, "all players", static_cast<int>(EPositionFilter::All)},
                               {1195, "point guards", static_cast<int>(EPositionFilter::PointGuards)},
                               {1196, "shooting guards", static_cast<int>(EPositionFilter::ShootingGuards)},
                               {1197, "small forwards", static_cast<int>(EPositionFilter::SmallForwards)},
                               {1198, "power forwards", static_cast<int>(EPositionFilter::PowerForwards)},
                               {1199, "centers", static_cast<int>(EPositionFilter::Centers)}});
    return column;
}

void CLeadersDlg::layOut(QPushButton* ok) {
    auto* starNote = new QLabel(" * per 48 minutes", this);
    starNote->setObjectName("ctl1221");
    auto* choices = new QHBoxLayout;
    choices->addLayout(addModes());
    choices->addLayout(addSources());
    auto* left = new QVBoxLayout;
    left->addWidget(makeReadOnlyEdit(this, 1111, model.leagueNameText()));
    left->addLayout(choices);
    left->addWidget(categories);
    left->addWidget(starNote);
    left->addLayout(addPositions());
    left->addStretch();
    // The left column spans both rows, so its height does not push the buttons down: they sit in
    // row 1 under the leaders only.
    auto* grid = new QGridLayout(page());
    grid->addLayout(left, 0, 0, 2, 1);
    grid->addWidget(leaders, 0, 1);
    grid->addWidget(ok, 1, 1, Qt::AlignRight | Qt::AlignBottom);
    // Shares the cell with OK, at its opposite end. The callback reads the model when it is
    // called, so the export follows the choices made since the dialog opened.
    grid->addWidget(
        makeExportButton(this, model.dataFolder(), "leaders", [this] { return leadersExport(this->model); }), 1, 1,
        Qt::AlignLeft | Qt::AlignBottom);
}

void CLeadersDlg::connectControls(QPushButton* ok) {
    // Unlike idClicked, this signal also answers row changes made by code, and gives -1 when no
    // row is current. refresh() refills this same list, which matters when changing how it is
    // filled.
    connect(categories, &QListWidget::currentRowChanged, this, [this](int row) {
        this->model.selectCategory(row);
        refresh();
    });
    // Clicking the checked source sorts again; the model decides what each click changes.
    connect(modes, &QButtonGroup::idClicked, this, [this](int id) {
        // The id is the enum value that addModes() gave the radio, so the cast returns the same
        // enumerator.
        this->model.clickListMode(static_cast<ELeadersMode>(id));
        refresh();
    });
    connect(sources, &QButtonGroup::idClicked, this, [this](int id) {
        this->model.clickSource(static_cast<ELeadersSource>(id));
        refresh();
    });
    connect(positions, &QButtonGroup::idClicked, this, [this](int id) {
        this->model.clickPosition(static_cast<EPositionFilter>(id));
        refresh();
    });
    openPlayerPages(leaders, [this](int row) -> std::optional<CPlayerLine> {
        const std::vector<CLeaderRow>& rows = model.rows();
        // The list row is used as an index into rows(), so lines() must keep the same order, one
        // line per row. With three rows, 0 to 2 give a player while -1 and 3 give nothing; a list
        // of teams gives nothing for any row.
        if (model.listMode() != ELeadersMode::Players || row < 0 || row >= static_cast<int>(rows.size()))
            return std::nullopt;
        return CPlayerLine{model.dataFolder(), model.leagueName(), {rows[row].name, rows[row].team}, std::nullopt};
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CLeadersDlg::refresh() {
    // All groups and both lists are rewritten whatever was clicked, so the screen shows the
    // choices as the model holds them, even where they differ from the click.
    checkButton(modes, static_cast<int>(model.listMode()));
    checkButton(sources, static_cast<int>(model.source()));
    checkButton(positions, static_cast<int>(model.positionFilter()));
    fillList(categories, categoryLines(), model.selectedCategory());
    fillList(leaders, model.lines());
}

void openLeadersDialog(QWidget* parent, CKovDoc& doc) {
    const std::optional<CLeadersSettings> settings = leadersCommand(doc);
    if (!settings) return;
    // The dialog keeps only a reference to the model. A local works because exec() returns only
    // once the dialog is closed.
    CLeadersModel model(*settings);
    CLeadersDlg(parent, model).exec();
}

}  // namespace brellion
