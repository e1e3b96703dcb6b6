#pragma once

#include <string>

class QFileDialog;

namespace brellion {

// File > Open/New's chooser, set up but not shown: in the data folder with the
// current league's file chosen, so that OK keeps the league; a new name makes a
// new league.
void setUpLeagueFileDialog(QFileDialog& dialog, const std::string& dataFolder, const std::string& leagueName);

}  // namespace brellion
