/*
 * Shows one archived game: line score, both teams' box lines, the plays and a chart of the lead.
 * Both showArchivedGame() overloads go through showBoxScore() and differ only in how the game is
 * found, by grid position or by id. The dialog is filled once, in its constructor, from a model
 * that is already complete. The archive's path is needed only afterwards, to open the pages of
 * players picked in the box lines.
 */
#include "app/BoxScoreDlg.h"

#include "app/DialogParts.h"
#include "app/HelpTopics.h"
#include "app/LineChart.h"
#include "app/PlayerPageDlg.h"
#include "app/QtPrompt.h"
#include "data/LeagueFiles.h"
#include "season/ArchiveViews.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace brellion {

namespace {

// The font is set before anything is measured, because the minimum height comes from the list's
// own font metrics: 4 rows at a line spacing of 16 pixels make 64. The rows set only a minimum, so
// the layout may make the list taller.
QListWidget* reportList(QWidget* parent, int id, const std::vector<std::string>& lines, int width, int rows) {
    QListWidget* list = makeList(parent, id);
    list->setFont(reportFont());
    fitListWidth(list, width);
    list->setMinimumHeight(list->fontMetrics().lineSpacing() * rows);
    fillList(list, lines);
    return list;
}

// A team's box lines, under their header, open their players' pages.
void openLinePlayers(QListWidget* list, const std::vector<std::string>& players, const std::string& team,
                     const std::string& archivePath) {
    const CLeagueFiles league = CLeagueFiles::ofFile(archivePath);
    // Captures copies, since the handler runs long after this function's reference parameters are
    // gone.
    openPlayerPages(list, [players, team, league](int row) -> std::optional<CPlayerLine> {
        // Row 0 is the header, so row 1 belongs to players[0]. With 10 players, rows 1 to 10 can
        // open a page; the header, a row past the end and a line with an empty name give nothing.
        // The range is tested before the name is read.
        if (row < 1 || row > static_cast<int>(players.size()) || players[row - 1].empty()) return std::nullopt;
        return CPlayerLine{league.dataFolder(), league.leagueName(), {players[row - 1], team}, std::nullopt};
    });
}

}  // namespace

CBoxScoreDlg::CBoxScoreDlg(QWidget* parent, const CBoxScoreModel& model, const std::string& archivePath)
    : CHelpDialog(parent, kHelpBoxScore) {
    setWindowTitle(kTitle);
    auto* title = new QLabel(QString::fromStdString(model.title), this);
    title->setObjectName("title");
    // Takes the lines by value, so the header goes into a copy and the model stays as it was. The
    // header moves each player down one row, which openLinePlayers() counts on.
    const auto header = [](std::vector<std::string> lines) {
        lines.insert(lines.begin(), CGameStatsModel::kHeader);
        return lines;
    };
    QListWidget* lineScore = reportList(this, 101, model.lineScore, 60, 4);
    QListWidget* visitor = reportList(this, 102, header(model.box.teamLines(ESide::Visitor)), 80, 14);
    QListWidget* home = reportList(this, 103, header(model.box.teamLines(ESide::Home)), 80, 14);
    // Narrower than the box lines, so that both columns fit a small screen; a long play scrolls.
    QListWidget* plays = reportList(this, 104, model.plays, 56, 10);
    QChartView* flow = makeLineChart(this, "flowChart", {"Game flow", "Minute", "Lead"});
    setChartLines(flow, {model.gameFlowLine()});
    auto* note = new QLabel(QString::fromStdString(model.note), this);
    note->setObjectName("note");
    note->setWordWrap(true);
    QPushButton* ok = makeButton(this, 1, "OK");
    ok->setDefault(true);

    auto* grid = new QGridLayout(page());
    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(lineScore, 1, 0);
    // Spans rows 1 and 2, beside the line score and the visitors' lines; the plays stand beside
    // the home team's.
    grid->addWidget(flow, 1, 1, 2, 1);
    grid->addWidget(visitor, 2, 0);
    grid->addWidget(home, 3, 0);
    grid->addWidget(plays, 3, 1);
    grid->addWidget(note, 4, 0, 1, 2);
    grid->addWidget(ok, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(1, 1);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Without an archive path the dialog is complete except for the players' pages, so this return
    // has to stay below the layout and the OK connection.
    if (archivePath.empty()) return;
    openLinePlayers(visitor, model.linePlayers(ESide::Visitor), model.game.visitor().team, archivePath);
    openLinePlayers(home, model.linePlayers(ESide::Home), model.game.home().team, archivePath);
}

namespace {

// `open` returns the model, or nothing if the game has no box score. It is called inside the try
// block, so an exception from reading the archive becomes a message, as does one thrown while the
// dialog is built or shown.
template <typename Open>
void showBoxScore(QWidget* parent, const std::string& archivePath, Open open) {
    // Made outside the try block so that the catch clause can use it too.
    CQtPrompt prompt(parent);
    try {
        const std::optional<CBoxScoreModel> model = open();
        if (!model) return prompt.message("The game archive " + archivePath + " holds no box score of this game.");
        CBoxScoreDlg(parent, *model, archivePath).exec();
    } catch (const std::exception& error) {
        prompt.message(error.what());
    }
}

}  // namespace

void showArchivedGame(QWidget* parent, const std::string& archivePath, const CGridPosition& cell) {
    // Capturing by reference is enough here, as showBoxScore() calls the lambda before it returns
    // and does not keep it.
    showBoxScore(parent, archivePath, [&] { return openArchivedGame(archivePath, cell); });
}

void showArchivedGame(QWidget* parent, const std::string& archivePath, long long id) {
    showBoxScore(parent, archivePath, [&] { return openBoxScore(archivePath, id); });
}

}  // namespace brellion
