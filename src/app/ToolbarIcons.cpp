/*
 * Paints the icons with QPainter at run time instead of loading image files. commandIcon() finds a
 * command's paint function in painters(), and iconFrom() runs it once for each scale through
 * paintedPixmap(), which hands it a transparent, already scaled canvas. Paint functions can
 * therefore use fixed coordinates and leave any pen or brush behind, since each pixmap gets its
 * own painter. Within a picture, later shapes cover earlier ones, so the order of the calls
 * matters. programIcon() goes round the table and draws on a square canvas.
 */
#include "app/ToolbarIcons.h"

#include "app/Commands.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <functional>
#include <map>

// Each picture is drawn on a 32 x 27 canvas; the painter is scaled for larger sizes.
namespace brellion {

namespace {

using CPainterFn = std::function<void(QPainter&)>;

const QColor kOutline(40, 40, 48);
const QColor kBallOrange(232, 116, 28);
const QColor kBlue(40, 90, 190);
const QColor kRed(200, 40, 40);
const QColor kGreen(30, 150, 60);
const QColor kGold(230, 180, 30);
const QColor kPaper(250, 250, 244);

// The width is in canvas units and grows with the painter's scale: 1.2 becomes 2.4 pixels at scale
// 2.
QPen outlinePen(qreal width = 1.2) { return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Sets its own pen and brush and leaves the brush empty, so a caller that draws on afterwards must
// set its own again.
void drawBall(QPainter& p, QPointF center, qreal radius) {
    p.setPen(outlinePen());
    p.setBrush(kBallOrange);
    p.drawEllipse(center, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(center.x(), center.y() - radius), QPointF(center.x(), center.y() + radius));
    p.drawLine(QPointF(center.x() - radius, center.y()), QPointF(center.x() + radius, center.y()));
    // The side seams are arcs of two ellipses centred on the ball's left and right edges. For
    // radius 8, r is 6, so the seams come within 2 units of the centre. Qt counts arc angles in
    // sixteenths of a degree, anticlockwise from three o'clock, hence the factor 16.
    const qreal r = radius * 0.75;
    p.drawArc(QRectF(center.x() - radius - r, center.y() - radius, 2 * r, 2 * radius), -60 * 16, 120 * 16);
    p.drawArc(QRectF(center.x() + radius - r, center.y() - radius, 2 * r, 2 * radius), 120 * 16, 120 * 16);
}

void drawPerson(QPainter& p, QRectF box, const QColor& colour) {
    p.setPen(outlinePen(1.0));
    p.setBrush(colour);
    const qreal headRadius = box.width() * 0.27;
    const QPointF head(box.center().x(), box.top() + headRadius + 0.5);
    p.drawEllipse(head, headRadius, headRadius);
    QPainterPath body;
    const qreal shoulders = head.y() + headRadius + 1.5;
    body.moveTo(box.left(), box.bottom());
    body.lineTo(box.left(), shoulders + box.width() * 0.4);
    // The control points sit at the outer corners of the shoulder line, which rounds both
    // shoulders.
    body.quadTo(box.left(), shoulders, box.center().x(), shoulders);
    body.quadTo(box.right(), shoulders, box.right(), shoulders + box.width() * 0.4);
    body.lineTo(box.right(), box.bottom());
    body.closeSubpath();
    p.drawPath(body);
}

void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width = 2.2) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(from, to);
    // Runs backwards from the tip, so the wings made from it start at the tip and keep that point
    // when their length and angle change. An arrow pointing right has a shaft angle of 180 degrees
    // and wings at 215 and 145. The wings are 5 units long whatever the arrow's length.
    const QLineF shaft(to, from);
    QLineF wing1 = shaft;
    wing1.setLength(5);
    wing1.setAngle(shaft.angle() + 35);
    QLineF wing2 = shaft;
    wing2.setLength(5);
    wing2.setAngle(shaft.angle() - 35);
    p.drawLine(wing1);
    p.drawLine(wing2);
}

// Draws the pencil along the x axis with its point at the origin, after moving and turning the
// painter so that it rises to the right from the tip. For length 19 the point covers 0 to 3, the
// body 3 to 16 and the end piece 16 to 19. save() and restore() keep the turn from affecting later
// shapes.
void drawPencil(QPainter& p, QPointF tip, qreal length) {
    p.save();
    p.translate(tip);
    p.rotate(-45);
    p.setPen(outlinePen(0.9));
    p.setBrush(kGold);
    p.drawRect(QRectF(3, -2, length - 6, 4));
    p.setBrush(QColor(230, 140, 150));
    p.drawRect(QRectF(length - 3, -2, 3, 4));
    p.setBrush(QColor(240, 215, 170));
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(3, -2), QPointF(3, 2)}));
    p.restore();
}

// Ten corners, 36 degrees apart, alternate between the outer radius and 0.45 of it. The first is
// at -90 degrees, which is straight up because y grows downwards. With an outer radius of 6 the
// inner corners lie 2.7 from the centre.
void drawStar(QPainter& p, QPointF center, qreal outer, const QColor& colour) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : outer * 0.45;
        const qreal angle = (-90 + i * 36) * 3.14159265 / 180.0;
        star << QPointF(center.x() + radius * std::cos(angle), center.y() + radius * std::sin(angle));
    }
    p.setPen(outlinePen(0.8));
    p.setBrush(colour);
    p.drawPolygon(star);
}

// Draws two axes and three bars standing on the line y = 24, with left edges at 14, 19.3 and 24.6.
// The area left of x = 12 stays free for the caller's own mark.
void drawBars(QPainter& p, const QColor& colour) {
    p.setPen(outlinePen());
    p.drawLine(QPointF(12, 4), QPointF(12, 24));
    p.drawLine(QPointF(12, 24), QPointF(30, 24));
    p.setPen(outlinePen(0.8));
    p.setBrush(colour);
    const qreal heights[] = {8, 13, 18};
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(14 + i * 5.3, 24 - heights[i], 4, heights[i]));
}

// The middle row is blue with a longer line, so it reads as the chosen one of three.
void paintPlayType(QPainter& p) {
    for (int row = 0; row < 3; ++row) {
        const qreal y = 5.5 + row * 8;
        p.setPen(outlinePen());
        p.setBrush(row == 1 ? kBlue : kPaper);
        p.drawEllipse(QPointF(6, y), 3.2, 3.2);
        p.setPen(QPen(row == 1 ? kBlue : kOutline, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, y), QPointF(row == 1 ? 29 : 25, y));
    }
}

void paintSimulate(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(70, 70, 80));
    p.drawRoundedRect(QRectF(3, 2, 26, 18), 2, 2);
    p.setBrush(QColor(200, 225, 250));
    p.drawRect(QRectF(5, 4, 22, 14));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(13, 20, 6, 3));
    p.drawRoundedRect(QRectF(9, 23, 14, 2.5), 1, 1);
    // The pen is switched off so the green triangle has no outline on the screen.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({QPointF(12.5, 6.5), QPointF(21.5, 11), QPointF(12.5, 15.5)}));
}

void paintStatsAfterGame(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(205, 170, 120));
    p.drawRoundedRect(QRectF(6, 3, 20, 23), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 6, 16, 18));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(12, 1, 8, 4), 1, 1);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    // Ruled lines at y 9, 12 and 15, leaving the lower part of the sheet to the tick.
    for (int row = 0; row < 3; ++row) p.drawLine(QPointF(10, 9 + row * 3), QPointF(22, 9 + row * 3));
    p.setPen(QPen(kGreen, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(12, 18), QPointF(15, 21.5), QPointF(23, 13)}));
}

void paintExitGame(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(150, 95, 50));
    p.drawRect(QRectF(4, 2, 14, 23));
    p.setBrush(QColor(110, 65, 30));
    // The door leaf covers part of the frame. Its free edge runs from y 5 to 27, lower than the
    // frame's bottom at 25, which makes it look swung open.
    p.drawPolygon(QPolygonF({QPointF(4, 2), QPointF(12, 5), QPointF(12, 27), QPointF(4, 25)}));
    p.setBrush(kGold);
    p.drawEllipse(QPointF(10, 15), 1, 1);
    drawArrow(p, QPointF(15, 14), QPointF(29, 14), kRed, 2.6);
}

// The two figures leave a gap from x 11 to 21, and the opposite arrows fit inside it.
void paintSubstitute(QPainter& p) {
    drawPerson(p, QRectF(1, 4, 10, 21), kBlue);
    drawPerson(p, QRectF(21, 4, 10, 21), kRed);
    drawArrow(p, QPointF(12.5, 10), QPointF(19.5, 10), kGreen, 1.8);
    drawArrow(p, QPointF(19.5, 18), QPointF(12.5, 18), kGreen, 1.8);
}

void paintEditPlayers(QPainter& p) {
    drawPerson(p, QRectF(3, 3, 14, 22), kBlue);
    // Drawn after the figure so that it lies on top. At 45 degrees a length of 19 spans about 13.4
    // units each way, so the far end is near (28.4, 11.6).
    drawPencil(p, QPointF(15, 25), 19);
}

void paintGameStats(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(2, 3, 28, 21));
    p.setBrush(kBlue);
    p.drawRect(QRectF(2, 3, 28, 5));
    p.setPen(QPen(QColor(120, 120, 130), 0.8));
    // Rules at y 12, 16 and 20, and columns at x 18 and 24; the ball then covers the rules in the
    // wide first column.
    for (int row = 1; row <= 3; ++row) p.drawLine(QPointF(2, 8 + row * 4), QPointF(30, 8 + row * 4));
    for (int column = 1; column <= 2; ++column) p.drawLine(QPointF(12 + column * 6, 8), QPointF(12 + column * 6, 24));
    drawBall(p, QPointF(8, 16), 5);
}

void paintSimulatedStats(QPainter& p) {
    drawBars(p, kBlue);
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1, 2, 10, 10), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    // Three pips on the diagonal, at (3.5, 4.5), (6, 7) and (8.5, 9.5), make the square a die.
    for (int pip = 0; pip < 3; ++pip) p.drawEllipse(QPointF(3.5 + pip * 2.5, 4.5 + pip * 2.5), 1.1, 1.1);
}

void paintActualStats(QPainter& p) {
    drawBars(p, kGreen);
    drawStar(p, QPointF(6, 7.5), 6, kGold);
}

void paintEditLeague(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(kGold);
    QPainterPath cup;
    cup.moveTo(5, 2);
    cup.lineTo(21, 2);
    cup.quadTo(21, 14, 13, 15);
    cup.quadTo(5, 14, 5, 2);
    p.drawPath(cup);
    p.setBrush(Qt::NoBrush);
    // The handles are half ellipses: 180 degrees from the top draw the left half, and 180 degrees
    // from the bottom the right half.
    p.drawArc(QRectF(1, 3, 6, 7), 90 * 16, 180 * 16);
    p.drawArc(QRectF(19, 3, 6, 7), -90 * 16, 180 * 16);
    p.setBrush(kGold);
    p.drawRect(QRectF(11.5, 15, 3, 5));
    p.drawRect(QRectF(7, 20, 12, 4));
    drawPencil(p, QPointF(18, 26), 17);
}

void paintOpenLeague(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(220, 170, 50));
    p.drawPolygon(QPolygonF({QPointF(2, 5), QPointF(11, 5), QPointF(13, 8), QPointF(26, 8), QPointF(26, 24),
                             QPointF(2, 24)}));
    p.setBrush(QColor(250, 210, 90));
    // The front flap shares the back's bottom edge, while its top is shifted right, so the folder
    // looks open.
    p.drawPolygon(QPolygonF({QPointF(2, 24), QPointF(8, 12), QPointF(31, 12), QPointF(26, 24)}));
}

void paintSchedule(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 4, 26, 21));
    p.setBrush(kRed);
    p.drawRect(QRectF(3, 4, 26, 6));
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(9, 1, 2.5, 6), 1, 1);
    p.drawRoundedRect(QRectF(20.5, 1, 2.5, 6), 1, 1);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column) {
            // The centre cell of the 3 by 5 grid is blue, at (14.7, 16.2). The last column ends at
            // x 26.9, inside the page's right edge at 29.
            p.setBrush(row == 1 && column == 2 ? kBlue : QColor(110, 110, 120));
            p.drawRect(QRectF(5.5 + column * 4.6, 12 + row * 4.2, 3, 3));
        }
}

void paintStandings(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(QColor(190, 190, 200));
    // All three blocks end at y 25 and differ only in where they start: 13 + 12, 6 + 19 and 17 +
    // 8.
    p.drawRect(QRectF(2, 13, 9, 12));
    p.setBrush(kGold);
    p.drawRect(QRectF(11, 6, 10, 19));
    p.setBrush(QColor(195, 120, 60));
    p.drawRect(QRectF(21, 17, 9, 8));
    drawStar(p, QPointF(16, 3.5), 3.5, kGold);
}

void paintLeaders(QPainter& p) {
    // The ribbons come first so that the medal, whose top is at y 10, hides their lower ends at 12
    // and 13.
    p.setPen(outlinePen(0.9));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({QPointF(9, 1), QPointF(14, 1), QPointF(17, 12), QPointF(13, 13)}));
    p.setBrush(kBlue);
    p.drawPolygon(QPolygonF({QPointF(23, 1), QPointF(18, 1), QPointF(15, 12), QPointF(19, 13)}));
    p.setPen(outlinePen());
    p.setBrush(kGold);
    p.drawEllipse(QPointF(16, 18), 8, 8);
    drawStar(p, QPointF(16, 18.5), 5, QColor(255, 235, 140));
}

void paintTeamResults(QPainter& p) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRect(QRectF(2, 2, 28, 23));
    const bool won[] = {true, false, true, true};
    for (int row = 0; row < 4; ++row) {
        // Rows start at 4.5, 9.7, 14.9 and 20.1; the last box ends at 23.6, still inside the
        // sheet, which ends at 25.
        const qreal y = 4.5 + row * 5.2;
        p.setPen(outlinePen(0.7));
        p.setBrush(won[row] ? kGreen : kRed);
        p.drawRect(QRectF(5, y, 4, 3.5));
        p.setPen(QPen(QColor(90, 90, 100), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(12, y + 1.75), QPointF(row % 2 == 0 ? 27 : 23, y + 1.75));
    }
}

void paintContextHelp(QPainter& p) {
    p.setPen(outlinePen(1.0));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(3, 20), QPointF(7.5, 16), QPointF(10.5, 23), QPointF(13.5, 21.5),
                             QPointF(10.5, 15), QPointF(16, 15)}));
    QFont font("DejaVu Sans");
    // The size is in canvas units too, so the question mark grows with the painter's scale. If the
    // named font is not installed, Qt picks a substitute.
    font.setPixelSize(19);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kBlue);
    p.drawText(QRectF(15, 2, 17, 24), Qt::AlignCenter, "?");
}

// Built on the first call and shared by reference afterwards. A command without an entry here gets
// an empty icon, so a new toolbar picture needs both a paint function and a line in this table.
const std::map<int, CPainterFn>& painters() {
    static const std::map<int, CPainterFn> table = {
        {kCmdPlayType, paintPlayType},
        {kCmdSimulate, paintSimulate},
        {kCmdStatsAfterGame, paintStatsAfterGame},
        {kCmdExitGame, paintExitGame},
        {kCmdSubstitute, paintSubstitute},
        {kCmdEditPlayers, paintEditPlayers},
        {kCmdGameStats, paintGameStats},
        {kCmdSimulatedStats, paintSimulatedStats},
        {kCmdActualStats, paintActualStats},
        {kCmdEditLeague, paintEditLeague},
        {kCmdOpenLeague, paintOpenLeague},
        {kCmdSchedule, paintSchedule},
        {kCmdStandings, paintStandings},
        {kCmdLeaders, paintLeaders},
        {kCmdTeamResults, paintTeamResults},
        {kCmdContextHelp, paintContextHelp},
    };
    return table;
}

// At scale 2 the pixmap is 64 by 54 pixels, while the paint function still sees 32 by 27 units.
QPixmap paintedPixmap(const CPainterFn& paint, int scale) {
    QPixmap pixmap(kToolbarButtonWidth * scale, kToolbarButtonHeight * scale);
    // A new QPixmap has undefined contents, so it must be cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    paint(painter);
    return pixmap;
}

QIcon iconFrom(const CPainterFn& paint) {
    QIcon icon;
    // Qt picks the better match of the two sizes when it shows the icon.
    for (int scale : {1, 2}) icon.addPixmap(paintedPixmap(paint, scale));
    return icon;
}

}  // namespace

// Paints afresh on each call and keeps no cache. As pixmaps need a running GUI application, call
// it only once that exists.
QIcon commandIcon(int command) {
    const auto found = painters().find(command);
    return found == painters().end() ? QIcon() : iconFrom(found->second);
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Maps a canvas of 32 by 32 units to each size, so 16 pixels means a scale of 0.5. The
        // radius of 14.5 leaves 1.5 units at each edge, enough for the outline.
        painter.scale(size / 32.0, size / 32.0);
        drawBall(painter, QPointF(16, 16), 14.5);
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace brellion
