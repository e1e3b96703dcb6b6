#pragma once

#include "data/Prompt.h"
#include "data/ScheduleFile.h"
#include "season/TeamStanding.h"

#include <optional>
#include <string>
#include <vector>

// The "Playoff Results" dialog without its toolkit: the playoffs told game by
// game, with the state of each series, the completed rounds and the champion.
namespace brellion {

// The result lines; `area` is empty when the schedule file has no playoff area.
std::vector<std::string> playoffResultLines(const std::string& leagueName, const CStandingTable& table,
                                            const std::optional<CPlayoffArea>& area);

// For each result line, the playoff game it tells of (kPostMonth, game-day, series slot).
std::vector<std::optional<CGridPosition>> playoffResultCells(const std::string& leagueName,
                                                             const CStandingTable& table,
                                                             const std::optional<CPlayoffArea>& area);

class CPlayoffResultsModel {
public:
    static constexpr const char* kTitle = "Playoff Results";

    explicit CPlayoffResultsModel(std::vector<std::string> lines) : resultLines(std::move(lines)) {}

    // Reads the files; a missing league file is reported ("League not created")
    // and the lines carry no team names.
    static CPlayoffResultsModel open(const std::string& dataFolder, const std::string& leagueName, CPrompt& prompt);

    const std::vector<std::string>& lines() const { return resultLines; }
    // The played game a line tells of.
    std::optional<CGridPosition> playedGameAt(int line) const {
        return line >= 0 && line < static_cast<int>(gameCells.size()) ? gameCells[line] : std::nullopt;
    }
    // Where its games' box scores are kept; empty for a model made without files.
    std::string archivePath;

private:
    std::vector<std::string> resultLines;
    std::vector<std::optional<CGridPosition>> gameCells;
};

}  // namespace brellion
