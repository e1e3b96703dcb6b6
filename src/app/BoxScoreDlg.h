#pragma once

#include "app/HelpDialog.h"

#include <string>

class QChartView;
class QListWidget;

namespace brellion {

class CBoxScoreModel;
struct CGridPosition;

// "Box Score": a past game from the archive, its line score, both teams' box
// scores, the game-flow chart and its play-by-play told again.
class CBoxScoreDlg : public CHelpDialog {
    Q_OBJECT
public:
    static constexpr const char* kTitle = "Box Score";

    // With the league's archive path, a double-click on a player's line opens his page.
    CBoxScoreDlg(QWidget* parent, const CBoxScoreModel& model, const std::string& archivePath = {});
};

// The box score of the played game on `cell`, from the league's archive; a
// message when the archive does not hold it or cannot be read.
void showArchivedGame(QWidget* parent, const std::string& archivePath, const CGridPosition& cell);
// The box score of the archived game `id`, the same way.
void showArchivedGame(QWidget* parent, const std::string& archivePath, long long id);

}  // namespace brellion
