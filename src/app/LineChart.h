#pragma once

#include "data/chart_series.h"

#include <QString>
#include <QWidget>

#include <vector>

class QChartView;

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

// A legend of our own beside a chart of many lines, in place of the chart's:
// each line's pen and name, as many to a row as the width holds, so that every
// line is named however many there are (the chart's own drops those it has no
// room for).
class CChartLegend : public QWidget {
public:
    // Hides the chart's own legend.
    CChartLegend(QWidget* parent, QChartView* chart);
    void setLines(const std::vector<CChartLine>& lines);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int columnsFor(int width) const;
    QSize entrySize() const;
    void place();

    std::vector<QWidget*> entries;
};

}  // namespace brellion
