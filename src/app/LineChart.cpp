#include "app/LineChart.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QValueAxis>

namespace brellion {

namespace {

// Distinct on white, the first eight for most colour vision too: enough for
// every team of a conference; lines beyond them repeat the colours dashed.
const std::array<QColor, 16> kLineColours = {
    QColor(0, 114, 178),  QColor(213, 94, 0),  QColor(0, 158, 115),  QColor(204, 121, 167),
    QColor(86, 180, 233), QColor(230, 159, 0), QColor(0, 0, 0),      QColor(120, 120, 120),
    QColor(128, 0, 0),    QColor(0, 0, 128),   QColor(128, 128, 0),  QColor(0, 128, 128),
    QColor(145, 30, 180), QColor(60, 180, 75), QColor(170, 110, 40), QColor(240, 50, 230)};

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

// The legend's sample of a line, and the rows it prefers up to.
const QSize kLegendSample(24, 10);
constexpr int kLegendPreferredColumns = 2;
constexpr int kLegendSpacing = 8;

// The i-th line's pen: its colour, dashed once the colours repeat.
QPen linePen(std::size_t i) {
    QPen pen(kLineColours[i % kLineColours.size()]);
    pen.setWidth(2);
    if (i >= kLineColours.size()) pen.setStyle(Qt::DashLine);
    return pen;
}

QWidget* legendEntry(QWidget* parent, const QString& name, const QPen& pen) {
    auto* entry = new QWidget(parent);
    entry->setObjectName("legendEntry");
    QPixmap sample(kLegendSample);
    sample.fill(Qt::transparent);
    QPainter painter(&sample);
    painter.setPen(pen);
    painter.drawLine(0, kLegendSample.height() / 2, kLegendSample.width(), kLegendSample.height() / 2);
    painter.end();
    auto* marker = new QLabel(entry);
    marker->setObjectName("legendSample");
    marker->setPixmap(sample);
    auto* text = new QLabel(name, entry);
    text->setObjectName("legendName");
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(marker);
    row->addWidget(text, 1);
    return entry;
}

// The first axis in that direction, or null if there is none. The cast relies on makeLineChart
// adding only QValueAxis objects.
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
    if (!legend->isVisible()) return;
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
        series->setPen(linePen(i));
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

CChartLegend::CChartLegend(QWidget* parent, QChartView* chart) : QWidget(parent) {
    setObjectName("chartLegend");
    chart->chart()->legend()->setVisible(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
}

void CChartLegend::setLines(const std::vector<CChartLine>& lines) {
    for (QWidget* entry : entries) delete entry;
    entries.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        entries.push_back(legendEntry(this, QString::fromStdString(lines[i].name), linePen(i)));
        entries.back()->show();
    }
    updateGeometry();
    place();
}

QSize CChartLegend::entrySize() const {
    QSize size;
    for (const QWidget* entry : entries) size = size.expandedTo(entry->sizeHint());
    return size;
}

int CChartLegend::columnsFor(int width) const {
    const int columns = (width + kLegendSpacing) / (entrySize().width() + kLegendSpacing);
    return std::clamp(columns, 1, std::max(1, static_cast<int>(entries.size())));
}

int CChartLegend::heightForWidth(int width) const {
    if (entries.empty()) return 0;
    const int columns = columnsFor(width);
    const int rows = (static_cast<int>(entries.size()) + columns - 1) / columns;
    return rows * entrySize().height() + (rows - 1) * kLegendSpacing / 2;
}

QSize CChartLegend::sizeHint() const {
    const int columns = std::min(kLegendPreferredColumns, std::max(1, static_cast<int>(entries.size())));
    const int width = columns * entrySize().width() + (columns - 1) * kLegendSpacing;
    return {width, heightForWidth(width)};
}

QSize CChartLegend::minimumSizeHint() const { return {entrySize().width(), sizeHint().height()}; }

void CChartLegend::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

// Row by row, each entry in a column as wide as the widest.
void CChartLegend::place() {
    const QSize entry = entrySize();
    const int columns = columnsFor(width());
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        entries[i]->setGeometry((i % columns) * (entry.width() + kLegendSpacing),
                                (i / columns) * (entry.height() + kLegendSpacing / 2), entry.width(), entry.height());
}

}  // namespace brellion
