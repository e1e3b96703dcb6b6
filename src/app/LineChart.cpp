#include "app/LineChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QChart>
#include <QFontMetrics>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QValueAxis>

namespace brellion {

namespace {

// Distinct on white, the first eight for most colour vision too: enough for
// every team of a conference; lines beyond them repeat the colours dashed.
const std::array<QColor, 16> kLineColours = {
    QColor(0, 114, 178),  QColor(213, 94, 0),   QColor(0, 158, 115),   QColor(204, 121, 167),
    QColor(86, 180, 233), QColor(230, 159, 0),  QColor(0, 0, 0),       QColor(120, 120, 120),
    QColor(128, 0, 0),    QColor(0, 0, 128),    QColor(128, 128, 0),   QColor(0, 128, 128),
    QColor(145, 30, 180), QColor(60, 180, 75),  QColor(170, 110, 40),  QColor(240, 50, 230)};

constexpr std::size_t kLinesInBottomLegend = 4;
const QSize kChartMinimum(380, 240);
// A legend beside the chart names one line a row: its text and the room the
// legend leaves around a marker.
constexpr int kLegendFontPixels = 8;
constexpr int kLegendRowPadding = 7;
// The chart's title, axis labels and margins around its legend.
constexpr int kChartFrameHeight = 72;
// Whole-number axes up to this range get a tick at every number.
constexpr int kTickEveryNumberUpTo = 10;

QValueAxis* axisOf(QChart* chart, Qt::Orientation orientation) {
    const QList<QAbstractAxis*> axes = chart->axes(orientation);
    return axes.isEmpty() ? nullptr : static_cast<QValueAxis*>(axes.front());
}

// Whole-number ranges with room around the values: counts and points read best so.
void fitAxis(QValueAxis* axis, double low, double high) {
    low = std::floor(low);
    high = std::ceil(high);
    if (high <= low) high = low + 1;
    axis->setRange(low, high);
    axis->applyNiceNumbers();
    // Ticks fall on whole numbers, which the labels show without a fraction.
    const int range = static_cast<int>(std::lround(axis->max() - axis->min()));
    if (range <= kTickEveryNumberUpTo) axis->setTickCount(range + 1);
    axis->setLabelFormat("%d");
}

// Many lines: their names one under the other beside the chart, each of them,
// in a smaller font and with the chart tall enough for all the rows.
void placeLegend(QChartView* view, std::size_t lines) {
    QLegend* legend = view->chart()->legend();
    const bool beside = lines > kLinesInBottomLegend;
    legend->setAlignment(beside ? Qt::AlignRight : Qt::AlignBottom);
    QFont font;
    if (beside) font.setPixelSize(kLegendFontPixels);
    legend->setFont(font);
    const int rowHeight = QFontMetrics(font).height() + kLegendRowPadding;
    const int rows = beside ? static_cast<int>(lines) * rowHeight + kChartFrameHeight : 0;
    view->setMinimumHeight(std::max(kChartMinimum.height(), rows));
}

}  // namespace

QChartView* makeLineChart(QWidget* parent, const char* objectName, const CChartAxes& axes) {
    auto* chart = new QChart;
    chart->setTitle(axes.title);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto* x = new QValueAxis;
    x->setTitleText(axes.xTitle);
    auto* y = new QValueAxis;
    y->setTitleText(axes.yTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(kChartMinimum);
    return view;
}

void setChartLines(QChartView* view, const std::vector<CChartLine>& lines) {
    QChart* chart = view->chart();
    chart->removeAllSeries();
    double minX = 0, maxX = 1, minY = 0, maxY = 1;
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* series = new QLineSeries;
        series->setName(QString::fromStdString(lines[i].name));
        QPen pen(kLineColours[i % kLineColours.size()]);
        pen.setWidth(2);
        if (i >= kLineColours.size()) pen.setStyle(Qt::DashLine);
        series->setPen(pen);
        for (const CChartPoint& point : lines[i].points) {
            series->append(point.x, point.y);
            minX = first ? point.x : std::min(minX, point.x);
            maxX = first ? point.x : std::max(maxX, point.x);
            minY = first ? point.y : std::min(minY, point.y);
            maxY = first ? point.y : std::max(maxY, point.y);
            first = false;
        }
        chart->addSeries(series);
        for (QAbstractAxis* axis : chart->axes()) series->attachAxis(axis);
    }
    if (QValueAxis* x = axisOf(chart, Qt::Horizontal)) fitAxis(x, minX, maxX);
    if (QValueAxis* y = axisOf(chart, Qt::Vertical)) fitAxis(y, minY, maxY);
    placeLegend(view, lines.size());
}

}  // namespace brellion
