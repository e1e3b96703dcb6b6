#pragma once

#include <string>
#include <vector>

// The series that the report dialogs draw as charts, computed without any
// toolkit so that their values can be tested.
namespace brellion {

struct CChartPoint {
    double x = 0.0;
    double y = 0.0;
};

struct CChartLine {
    std::string name;
    std::vector<CChartPoint> points;
};

}  // namespace brellion
