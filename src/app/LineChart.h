#pragma once

#include "data/chart_series.h"

#include <QString>

#include <vector>

class QChartView;
class QWidget;

// Line charts of the report dialogs (QtCharts): readable colours, a legend,
// and axes titled with their units.
namespace brellion {

struct CChartAxes {
    QString title;
    QString xTitle;  // with its unit: "Minutes played"
    QString yTitle;
};

// A chart view named `objectName` (tests find it by that name).
QChartView* makeLineChart(QWidget* parent, const char* objectName, const CChartAxes& axes);

// Replaces the chart's lines; the axes fit the values.
void setChartLines(QChartView* view, const std::vector<CChartLine>& lines);

}  // namespace brellion
