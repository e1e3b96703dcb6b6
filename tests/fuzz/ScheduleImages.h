#pragma once

#include "FuzzSupport.h"
#include "data/ScheduleFile.h"

#include <string_view>
#include <vector>

// The schedule targets' inputs are sparse images over the demo league's
// schedule (see useSparseImages), and their grids are read again only where
// an input differs from the one before: a slot reads from its own ten bytes
// alone, libFuzzer mutates one input a few times in a row, and the grid's
// 5,952 slots would otherwise take most of each run.
namespace brellion::fuzz {

// Called once, before the first input.
void useScheduleImages();

struct CScheduleImage {
    const CScheduleGrid& grid;
    const std::vector<CByteRange>& changed;  // the grid's bytes that differ from the last input's, by day
};

// The season grid of an image imageOf gave, as decodeScheduleGrid reads it.
CScheduleImage scheduleGridOf(std::string_view image);

}  // namespace brellion::fuzz
