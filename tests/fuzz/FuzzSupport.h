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

// Aborts, naming the property, when the two images differ.
void requireSame(std::string_view expected, std::string_view actual, const char* property);

}  // namespace brellion::fuzz
