#pragma once

#include <string>
#include <string_view>

// What the fuzz targets share: the demo league written once into a folder of
// its own, and a check that stops the run when a promised property fails.
namespace brellion::fuzz {

// The demo league ("demo") in a fresh temporary folder, written on first use.
// The folder ends with a separator.
const std::string& demoFolder();

// The whole file of the demo league with this extension (".lge", ".dta", ...).
const std::string& demoFile(const std::string& extension);

// Whether the bytes (of a record of some `kind`) are new to this run. A record
// of the fixed-width files reads from its own bytes alone, so one checked once
// needs no second check: the large files' targets check only the records a
// mutation made new, which keeps each run of them short. A crash found so
// replays from its input alone, where every record is new.
bool firstSeen(std::string_view bytes, int kind);

// Aborts, naming the property, when the two images differ.
void requireSame(std::string_view expected, std::string_view actual, const char* property);

}  // namespace brellion::fuzz
