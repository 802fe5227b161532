// Draws the dimensioned outline drawing of the KTRb2516 air end shown in the
// tool: side view with the drive shaft to the left, an enlarged end view of
// the keyed shaft, a reduced view of the flange face with its circle of bolt
// holes, principal dimensions and the connection call-outs.
//
// Everything is painted without antialiasing in exactly eight colours, then
// written as an 8-bit palettised BMP (256-entry palette).
//
// usage: make_drawing <drawing.bmp>

#include "bmp_header.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 530;

// The only colours the drawing may contain, in palette order.
constexpr std::array<QRgb, 8> kColours = {
    qRgb(255, 255, 255),  // 0 paper
    qRgb(0, 0, 0),        // 1 outlines, text, dimensions
    qRgb(124, 124, 124),  // 2 centre lines
    qRgb(128, 128, 128),  // 3 thread major diameters, shaft shading
    qRgb(153, 153, 153),  // 4 hidden edges: holes
    qRgb(157, 157, 157),  // 5 hidden edges: bores and ports
    qRgb(226, 226, 226),  // 6 fill: flange, discharge housing
    qRgb(230, 230, 230),  // 7 fill: rotor housing, shaft
};
const QColor kPaper = QColor::fromRgb(kColours[0]);
const QColor kInk = QColor::fromRgb(kColours[1]);
const QColor kCentre = QColor::fromRgb(kColours[2]);
const QColor kThread = QColor::fromRgb(kColours[3]);
const QColor kHiddenHole = QColor::fromRgb(kColours[4]);
const QColor kHiddenBore = QColor::fromRgb(kColours[5]);
const QColor kFillDark = QColor::fromRgb(kColours[6]);
const QColor kFillLight = QColor::fromRgb(kColours[7]);

// Side view placement: millimetres to pixels.
constexpr double kScale = 0.9;  // pixels per millimetre
constexpr int kOriginX = 74;     // shaft end face
constexpr int kBaseY = 430;      // underside of the feet

// Principal dimensions of the air end, in millimetres. The side view is laid
// out along x from the drive shaft end face and along y from the foot base.
constexpr double kShaftLength = 60;   // shaft end to flange face
constexpr double kShaftDia = 30;
constexpr double kKeyWidth = 8;
constexpr double kKeyDepth = 4;       // key-way depth in the shaft
constexpr double kKeyFrom = 8, kKeyTo = 48;
constexpr double kAxisHeight = 125;
constexpr double kFlangeDia = 210;
constexpr double kFlangeThickness = 20;
constexpr double kBoltCircle = 180;
constexpr double kBoltHole = 11;
constexpr double kHousingEnd = 340;   // rotor housing runs from the flange to here
constexpr double kHousingBottom = 30, kHousingTop = 220;
constexpr double kDischargeEnd = 400;
constexpr double kOverallLength = 420;
constexpr double kOverallHeight = 260;
constexpr double kInletFrom = 160, kInletTo = 260, kInletBottom = 212;
constexpr double kInletBore = 56;
constexpr double kTapHoles[] = {170, 250};  // M10 holes in the inlet face
constexpr double kThreadDepth = 20, kDrillDepth = 24;
constexpr double kOilPort = 302;           // G3/8 boss centre
constexpr double kOilBoss = 32;
constexpr double kRotorBore = 104;         // male rotor bore, hidden
constexpr double kFeet[] = {120, 320};     // foot hole centres
constexpr double kFootWidth = 40, kFootHole = 13;

// Flange face view B: reduced, in the free space above the side view.
constexpr double kFlangeViewScale = kScale / 1.5;
constexpr int kFlangeViewX = 350, kFlangeViewY = 100;  // centre of the flange
constexpr int kBoltHoles = 6;

int px(double xMm) { return kOriginX + int(std::lround(xMm * kScale)); }
int py(double yMm) { return kBaseY - int(std::lround(yMm * kScale)); }
QPoint pt(double xMm, double yMm) { return {px(xMm), py(yMm)}; }
QRect rectMm(double x0, double y0, double x1, double y1)
{
    return QRect(QPoint(px(x0), py(y1)), QPoint(px(x1) - 1, py(y0) - 1));
}

class Sheet {
public:
    explicit Sheet(QImage &image) : p_(&image)
    {
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setRenderHint(QPainter::TextAntialiasing, false);
        p_.setRenderHint(QPainter::SmoothPixmapTransform, false);
        font_ = QFont(QStringLiteral("DejaVu Sans"));
        font_.setPixelSize(11);
        font_.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
        font_.setHintingPreference(QFont::PreferFullHinting);
        p_.setFont(font_);
    }

    QPainter &painter() { return p_; }

    void pen(const QColor &c, int width = 1, Qt::PenStyle style = Qt::SolidLine)
    {
        QPen pen(c, width, style, Qt::SquareCap, Qt::MiterJoin);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    void dashed(const QColor &c, const QVector<qreal> &pattern)
    {
        QPen pen(c, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern(pattern);
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
    }
    void hidden(const QColor &c) { dashed(c, {4, 3}); }
    void centre() { dashed(kCentre, {12, 3, 2, 3}); }

    void fill(const QRect &r, const QColor &c) { p_.fillRect(r, c); }
    void line(QPoint a, QPoint b) { p_.drawLine(a, b); }

    void setFont(int pixelSize, bool bold = false)
    {
        QFont f = font_;
        f.setPixelSize(pixelSize);
        f.setBold(bold);
        p_.setFont(f);
    }
    int textWidth(const QString &s) const { return QFontMetrics(p_.font()).horizontalAdvance(s); }

    // Text with its baseline starting at (x, y).
    void text(int x, int y, const QString &s)
    {
        p_.setPen(kInk);
        p_.drawText(x, y, s);
    }
    void textCentred(int cx, int baseline, const QString &s) { text(cx - textWidth(s) / 2, baseline, s); }

    // Solid arrowhead with its tip at `tip`, pointing along (dx, dy).
    void arrow(QPoint tip, int dx, int dy)
    {
        const int len = 10, half = 3;
        const QPoint back(tip.x() - dx * len, tip.y() - dy * len);
        QPolygon head;
        head << tip << QPoint(back.x() - dy * half, back.y() + dx * half)
             << QPoint(back.x() + dy * half, back.y() - dx * half);
        p_.setPen(kInk);
        p_.setBrush(kInk);
        p_.drawPolygon(head);
        p_.setBrush(Qt::NoBrush);
    }

    // Horizontal dimension between x1 and x2 on the line at y. The extension
    // lines start just clear of the feature points fromY1 / fromY2.
    void dimensionH(int x1, int x2, int y, int fromY1, int fromY2, const QString &label,
                    int textOffset = 0)
    {
        pen(kInk);
        extension({x1, fromY1}, {x1, y});
        extension({x2, fromY2}, {x2, y});
        if (x2 - x1 >= 24) {
            line({x1, y}, {x2, y});
            arrow({x1, y}, -1, 0);
            arrow({x2, y}, 1, 0);
        } else {
            // Too narrow for inner arrows: point in from outside.
            line({x1 - 14, y}, {x2 + 14, y});
            arrow({x1, y}, 1, 0);
            arrow({x2, y}, -1, 0);
        }
        textCentred((x1 + x2) / 2 + textOffset, y - 3, label);
    }

    // Vertical dimension between y1 (upper) and y2 (lower) on the line at x;
    // the figure reads from below, to the left of the line.
    void dimensionV(int y1, int y2, int x, int fromX1, int fromX2, const QString &label,
                    bool textRight = false)
    {
        pen(kInk);
        extension({fromX1, y1}, {x, y1});
        extension({fromX2, y2}, {x, y2});
        line({x, y1}, {x, y2});
        arrow({x, y1}, 0, -1);
        arrow({x, y2}, 0, 1);
        p_.save();
        p_.translate(textRight ? x + 12 : x - 3, (y1 + y2) / 2 + textWidth(label) / 2);
        p_.rotate(-90);
        text(0, 0, label);
        p_.restore();
    }

    // Leader from a feature (arrow tip) to a shoulder carrying one or more
    // lines of text above it; the shoulder runs right (or left) from `knee`.
    void leader(QPoint tip, QPoint knee, const QStringList &lines, bool toRight = true)
    {
        int w = 0;
        for (const QString &s : lines)
            w = std::max(w, textWidth(s));
        pen(kInk);
        line(tip, knee);
        const int shoulderEnd = toRight ? knee.x() + w + 6 : knee.x() - w - 6;
        line(knee, {shoulderEnd, knee.y()});
        const double dx = knee.x() - tip.x(), dy = knee.y() - tip.y();
        const double l = std::hypot(dx, dy);
        drawArrowAlong(tip, -dx / l, -dy / l);
        const int textX = toRight ? knee.x() + 3 : shoulderEnd + 3;
        const int lineHeight = QFontMetrics(p_.font()).height();
        for (int i = 0; i < lines.size(); ++i)
            text(textX, knee.y() - 3 - (lines.size() - 1 - i) * lineHeight, lines[i]);
    }

    // Arrowhead along an arbitrary unit direction (ux, uy).
    void drawArrowAlong(QPoint tip, double ux, double uy)
    {
        const double len = 10, half = 3;
        const QPointF back(tip.x() - ux * len, tip.y() - uy * len);
        QPolygon head;
        head << tip << QPoint(int(std::lround(back.x() - uy * half)), int(std::lround(back.y() + ux * half)))
             << QPoint(int(std::lround(back.x() + uy * half)), int(std::lround(back.y() - ux * half)));
        p_.setPen(kInk);
        p_.setBrush(kInk);
        p_.drawPolygon(head);
        p_.setBrush(Qt::NoBrush);
    }

private:
    // Extension line from near a feature to just past the dimension line.
    void extension(QPoint from, QPoint to)
    {
        const int gap = 2, over = 3;
        const int dx = (to.x() > from.x()) - (to.x() < from.x());
        const int dy = (to.y() > from.y()) - (to.y() < from.y());
        if (dx == 0 && dy == 0)
            return;
        line({from.x() + dx * gap, from.y() + dy * gap}, {to.x() + dx * over, to.y() + dy * over});
    }

    QPainter p_;
    QFont font_;
};

void drawSideView(Sheet &s)
{
    const double axisTop = kAxisHeight + kShaftDia / 2, axisBottom = kAxisHeight - kShaftDia / 2;
    const double flangeTop = kAxisHeight + kFlangeDia / 2, flangeBottom = kAxisHeight - kFlangeDia / 2;
    const double flangeBack = kShaftLength + kFlangeThickness;

    // Fills.
    for (double foot : kFeet)
        s.fill(rectMm(foot - kFootWidth / 2, 0, foot + kFootWidth / 2, kHousingBottom), kFillLight);
    s.fill(rectMm(flangeBack, kHousingBottom, kHousingEnd, kHousingTop), kFillLight);
    s.fill(rectMm(kInletFrom, kInletBottom, kInletTo, kOverallHeight), kFillLight);
    s.fill(rectMm(kOilPort - kOilBoss / 2, kHousingTop - 4, kOilPort + kOilBoss / 2, kHousingTop + 12), kFillLight);
    s.fill(rectMm(kHousingEnd, 40, kDischargeEnd, 210), kFillDark);
    s.fill(rectMm(kDischargeEnd, 70, kOverallLength, 180), kFillLight);
    s.fill(rectMm(kShaftLength, flangeBottom, flangeBack, flangeTop), kFillDark);
    s.fill(rectMm(0, axisBottom, kShaftLength, axisTop), kFillLight);

    // Shaft shading: two thin lines suggest the turned surface.
    s.pen(kThread);
    for (double y : {axisTop - 4.5, axisBottom + 3.5})
        s.line(pt(2, y), pt(kShaftLength - 1, y));

    // Hidden edges: flange bolt holes on the pitch circle (holes at 0, 60,
    // 120 ... degrees from the top project at +-90 and +-45 mm).
    s.hidden(kHiddenHole);
    for (double off : {90.0, 45.0, -45.0, -90.0}) {
        for (double e : {-kBoltHole / 2, kBoltHole / 2})
            s.line(pt(kShaftLength + 1, kAxisHeight + off + e), pt(flangeBack - 1, kAxisHeight + off + e));
    }
    // Foot holes, through.
    for (double foot : kFeet) {
        for (double e : {-kFootHole / 2, kFootHole / 2})
            s.line(pt(foot + e, 1), pt(foot + e, kHousingBottom - 1));
    }
    // Tapped holes in the inlet face: tapping drill with its point.
    for (double x : kTapHoles) {
        const double r = 8.5 / 2;
        s.line(pt(x - r, kOverallHeight - 1), pt(x - r, kOverallHeight - kDrillDepth));
        s.line(pt(x + r, kOverallHeight - 1), pt(x + r, kOverallHeight - kDrillDepth));
        s.line(pt(x - r, kOverallHeight - kDrillDepth), pt(x, kOverallHeight - kDrillDepth - 2.5));
        s.line(pt(x + r, kOverallHeight - kDrillDepth), pt(x, kOverallHeight - kDrillDepth - 2.5));
    }
    // Rotor bore, inlet bore and oil port bore.
    s.hidden(kHiddenBore);
    for (double e : {-kRotorBore / 2, kRotorBore / 2})
        s.line(pt(kShaftLength + kFlangeThickness + 2, kAxisHeight + e), pt(kHousingEnd - 2, kAxisHeight + e));
    for (double e : {-kInletBore / 2, kInletBore / 2}) {
        const double x = (kInletFrom + kInletTo) / 2 + e;
        s.line(pt(x, kOverallHeight - 1), pt(x, kHousingTop - 24));
    }
    for (double e : {-6.0, 6.0})
        s.line(pt(kOilPort + e, kHousingTop + 11), pt(kOilPort + e, kHousingTop - 14));
    // Thread major diameters, thin continuous lines.
    s.pen(kThread);
    for (double x : kTapHoles) {
        for (double e : {-5.0, 5.0})
            s.line(pt(x + e, kOverallHeight - 1), pt(x + e, kOverallHeight - kThreadDepth));
    }
    for (double e : {-8.3, 8.3})
        s.line(pt(kOilPort + e, kHousingTop + 11), pt(kOilPort + e, kHousingTop));

    // Centre lines.
    s.centre();
    s.line(pt(-8, kAxisHeight), pt(kOverallLength + 8, kAxisHeight));
    for (double off : {90.0, 45.0, -45.0, -90.0})
        s.line(pt(kShaftLength - 4, kAxisHeight + off), pt(flangeBack + 4, kAxisHeight + off));
    for (double foot : kFeet)
        s.line(pt(foot, -5), pt(foot, kHousingBottom + 5));
    for (double x : kTapHoles)
        s.line(pt(x, kOverallHeight + 5), pt(x, kOverallHeight - kDrillDepth - 6));
    s.line(pt((kInletFrom + kInletTo) / 2, kOverallHeight + 6), pt((kInletFrom + kInletTo) / 2, kHousingTop - 28));
    s.line(pt(kOilPort, kHousingTop + 16), pt(kOilPort, kHousingTop - 18));

    // Visible outlines.
    s.pen(kInk, 2);
    QPainter &p = s.painter();
    // Shaft with end chamfer and the key-way notch on top.
    {
        QPolygon shaft;
        shaft << pt(kShaftLength, axisTop) << pt(kKeyTo, axisTop) << pt(kKeyTo, axisTop - kKeyDepth)
              << pt(kKeyFrom, axisTop - kKeyDepth) << pt(kKeyFrom, axisTop) << pt(1.5, axisTop)
              << pt(0, axisTop - 1.5) << pt(0, axisBottom + 1.5) << pt(1.5, axisBottom)
              << pt(kShaftLength, axisBottom);
        p.drawPolyline(shaft);
        s.pen(kInk);
        s.line(pt(1.5, axisTop - 1), pt(1.5, axisBottom + 1));
        s.pen(kInk, 2);
    }
    p.drawRect(rectMm(kShaftLength, flangeBottom, flangeBack, flangeTop));
    p.drawRect(rectMm(flangeBack, kHousingBottom, kHousingEnd, kHousingTop));
    p.drawRect(rectMm(kHousingEnd, 40, kDischargeEnd, 210));
    p.drawRect(rectMm(kDischargeEnd, 70, kOverallLength, 180));
    for (double foot : kFeet) {
        QPolygon f;
        f << pt(foot - kFootWidth / 2, kHousingBottom) << pt(foot - kFootWidth / 2, 0)
          << pt(foot + kFootWidth / 2, 0) << pt(foot + kFootWidth / 2, kHousingBottom);
        p.drawPolyline(f);
    }
    {
        QPolygon inlet;
        inlet << pt(kInletFrom, kHousingTop) << pt(kInletFrom, kOverallHeight) << pt(kInletTo, kOverallHeight)
              << pt(kInletTo, kHousingTop);
        p.drawPolyline(inlet);
        QPolygon oil;
        oil << pt(kOilPort - kOilBoss / 2, kHousingTop) << pt(kOilPort - kOilBoss / 2, kHousingTop + 12)
            << pt(kOilPort + kOilBoss / 2, kHousingTop + 12) << pt(kOilPort + kOilBoss / 2, kHousingTop);
        p.drawPolyline(oil);
    }
    // The inlet boss covers the housing top edge where it joins.
    s.fill(QRect(QPoint(px(kInletFrom) + 2, py(kHousingTop) - 1), QPoint(px(kInletTo) - 2, py(kHousingTop) + 1)),
           kFillLight);
    s.fill(QRect(QPoint(px(kOilPort - kOilBoss / 2) + 2, py(kHousingTop) - 1),
                 QPoint(px(kOilPort + kOilBoss / 2) - 2, py(kHousingTop) + 1)),
           kFillLight);
    // Redraw the hidden and thread lines the joint fill crossed.
    s.hidden(kHiddenBore);
    for (double e : {-kInletBore / 2, kInletBore / 2}) {
        const double x = (kInletFrom + kInletTo) / 2 + e;
        s.line({px(x), py(kHousingTop) - 1}, {px(x), py(kHousingTop) + 1});
    }
    s.centre();
    s.line({px((kInletFrom + kInletTo) / 2), py(kHousingTop) - 1}, {px((kInletFrom + kInletTo) / 2), py(kHousingTop) + 1});
    s.line({px(kOilPort), py(kHousingTop) - 1}, {px(kOilPort), py(kHousingTop) + 1});
    s.pen(kThread);
    for (double e : {-8.3, 8.3})
        s.line({px(kOilPort + e), py(kHousingTop) - 1}, {px(kOilPort + e), py(kHousingTop)});
    s.hidden(kHiddenBore);
    for (double e : {-6.0, 6.0})
        s.line({px(kOilPort + e), py(kHousingTop) - 1}, {px(kOilPort + e), py(kHousingTop) + 1});

    // View arrow for the end view of the shaft.
    {
        const int y = py(axisTop) - 14;
        s.pen(kInk);
        s.line({px(0) - 30, y}, {px(0) - 6, y});
        s.arrow({px(0) - 6, y}, 1, 0);
        s.setFont(12, true);
        s.text(px(0) - 30, y - 4, QStringLiteral("A"));
        s.setFont(11);
    }
    // View arrow for the flange face, below the shaft where the face is clear.
    {
        const int y = py(kAxisHeight - 40);
        s.pen(kInk);
        s.line({px(kShaftLength) - 30, y}, {px(kShaftLength) - 3, y});
        s.arrow({px(kShaftLength) - 3, y}, 1, 0);
        s.setFont(12, true);
        s.text(px(kShaftLength) - 30, y - 4, QStringLiteral("B"));
        s.setFont(11);
    }
}

void drawSideDimensions(Sheet &s)
{
    const QString dia = QString(QChar(0x00d8));
    const int base = py(0);

    // Along the bottom.
    s.dimensionH(px(0), px(kShaftLength), base + 22, py(kAxisHeight - kShaftDia / 2), py(kAxisHeight - kFlangeDia / 2),
                 QString::number(kShaftLength));
    s.dimensionH(px(kFeet[0]), px(kFeet[1]), base + 22, base + 4, base + 4, QString::number(kFeet[1] - kFeet[0]));
    s.dimensionH(px(0), px(kOverallLength), base + 46, py(kAxisHeight - kShaftDia / 2), py(70),
                 QString::number(kOverallLength));

    // Right-hand side: axis height and overall height.
    const int right = px(kOverallLength);
    s.dimensionV(py(kAxisHeight), base, right + 24, right + 8, px(kFeet[1] + kFootWidth / 2),
                 QString::number(kAxisHeight), true);
    s.dimensionV(py(kOverallHeight), base, right + 54, px(kInletTo), px(kFeet[1] + kFootWidth / 2),
                 QString::number(kOverallHeight), true);

    // Flange diameter, left of the view.
    s.dimensionV(py(kAxisHeight + kFlangeDia / 2), py(kAxisHeight - kFlangeDia / 2), px(0) - 44, px(kShaftLength),
                 px(kShaftLength), dia + QString::number(kFlangeDia));

    // Call-outs.
    const QPoint flangeHole = pt(kShaftLength + kFlangeThickness / 2, kAxisHeight + (kBoltCircle + kBoltHole) / 2);
    s.leader(flangeHole, {flangeHole.x() - 6, py(kAxisHeight + kFlangeDia / 2) - 26},
             {QStringLiteral("6x ") + dia + QString::number(kBoltHole) + QStringLiteral(" on PCD ")
              + QString::number(kBoltCircle)},
             false);
    s.leader(pt(kTapHoles[0] - 3, kOverallHeight), {px(kTapHoles[0]) - 18, py(kOverallHeight) - 36},
             {QStringLiteral("4x M10 x 20 deep")}, false);
    s.leader(pt(kOilPort + 5, kHousingTop + 12), {px(kOilPort) + 26, py(kHousingTop + 12) - 8},
             {QStringLiteral("G3/8 oil injection")});
}

void drawEndView(Sheet &s)
{
    // Shaft end seen in direction A, enlarged 2:1.
    const double scale = 2 * kScale;
    const QPoint c(80, 72);
    const int r = int(std::lround(kShaftDia / 2 * scale));
    const int halfKey = int(std::lround(kKeyWidth / 2 * scale));
    const int keyFloor = c.y() - int(std::lround((kShaftDia - kKeyDepth - kShaftDia / 2) * scale));
    const int keyTop = c.y() - int(std::lround(std::sqrt(r * r - halfKey * halfKey)));

    QPainter &p = s.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(kFillLight);
    p.drawEllipse(c, r, r);
    p.fillRect(QRect(QPoint(c.x() - halfKey, keyTop - 1), QPoint(c.x() + halfKey, keyFloor - 1)), kPaper);

    s.centre();
    s.line({c.x() - r - 9, c.y()}, {c.x() + r + 9, c.y()});
    s.line({c.x(), c.y() - r - 9}, {c.x(), c.y() + r + 9});

    // Outline: the circle broken by the key-way.
    s.pen(kInk, 2);
    const double gapDeg = std::asin(double(halfKey) / r) * 180.0 / M_PI;
    const QRect box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    p.drawArc(box, int(std::lround((90 + gapDeg) * 16)), int(std::lround((360 - 2 * gapDeg) * 16)));
    QPolygon key;
    key << QPoint(c.x() - halfKey, keyTop) << QPoint(c.x() - halfKey, keyFloor) << QPoint(c.x() + halfKey, keyFloor)
        << QPoint(c.x() + halfKey, keyTop);
    p.drawPolyline(key);
    // Chamfer circle at the shaft end.
    s.pen(kInk);
    const int rc = r - int(std::lround(1.5 * scale));
    const double gapInner = std::asin(double(halfKey) / rc) * 180.0 / M_PI;
    p.drawArc(QRect(c.x() - rc, c.y() - rc, 2 * rc, 2 * rc), int(std::lround((90 + gapInner) * 16)),
              int(std::lround((360 - 2 * gapInner) * 16)));

    const QString dia = QString(QChar(0x00d8));
    s.dimensionH(c.x() - halfKey, c.x() + halfKey, keyTop - 18, keyTop, keyTop, QString::number(kKeyWidth));
    s.dimensionH(c.x() - r, c.x() + r, c.y() + r + 26, c.y(), c.y(), dia + QString::number(kShaftDia), 0);
    s.dimensionV(keyFloor, c.y() + r, c.x() + r + 22, c.x() + halfKey, c.x(),
                 QString::number(kShaftDia - kKeyDepth), true);

    s.setFont(12, true);
    s.text(c.x() + r + 56, c.y() + 5, QStringLiteral("A (2:1)"));
    s.setFont(11);
}

void drawFlangeView(Sheet &s)
{
    // Flange face seen in direction B, reduced 1:1.5: the drive shaft in
    // front, the six bolt holes on their pitch circle. Holes sit at 0, 60,
    // 120 ... degrees from the top, as the hidden lines of the side view show.
    const double scale = kFlangeViewScale;
    const QPoint c(kFlangeViewX, kFlangeViewY);
    auto mm = [scale](double v) { return int(std::lround(v * scale)); };
    const int rFlange = mm(kFlangeDia / 2);
    const int rPitch = mm(kBoltCircle / 2);
    const double rHole = kBoltHole / 2 * scale;
    const int rShaft = mm(kShaftDia / 2);
    const int halfKey = std::max(2, mm(kKeyWidth / 2));
    const int keyFloor = c.y() - mm(kShaftDia / 2 - kKeyDepth);
    const int keyTop = c.y() - int(std::lround(std::sqrt(rShaft * rShaft - halfKey * halfKey)));
    std::array<QPoint, kBoltHoles> holes;
    for (int i = 0; i < kBoltHoles; ++i) {
        const double a = (90.0 + 360.0 * i / kBoltHoles) * M_PI / 180.0;
        holes[size_t(i)] = QPoint(c.x() + int(std::lround(rPitch * std::cos(a))),
                                  c.y() - int(std::lround(rPitch * std::sin(a))));
    }

    // Whole-pixel boxes centred on the hole centres keep the small circles
    // round and alike; fractional radii rasterise as uneven diamonds.
    const int holeHalf = int(std::lround(rHole));
    auto holeBox = [holeHalf](QPoint h) {
        return QRect(h.x() - holeHalf, h.y() - holeHalf, 2 * holeHalf, 2 * holeHalf);
    };

    QPainter &p = s.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(kFillDark);
    p.drawEllipse(c, rFlange, rFlange);
    p.setBrush(kPaper);
    for (const QPoint &h : holes)
        p.drawEllipse(holeBox(h));
    p.setBrush(kFillLight);
    p.drawEllipse(c, rShaft, rShaft);
    p.fillRect(QRect(QPoint(c.x() - halfKey, keyTop - 1), QPoint(c.x() + halfKey, keyFloor - 1)), kFillDark);
    p.setBrush(Qt::NoBrush);

    // Centre lines: the axes, the pitch circle and a radial mark through each hole.
    s.centre();
    s.line({c.x() - rFlange - 9, c.y()}, {c.x() + rFlange + 9, c.y()});
    s.line({c.x(), c.y() - rFlange - 9}, {c.x(), c.y() + rFlange + 9});
    p.drawEllipse(c, rPitch, rPitch);
    for (const QPoint &h : holes) {
        const double ux = double(h.x() - c.x()) / rPitch, uy = double(h.y() - c.y()) / rPitch;
        const double reach = rHole + 4;
        s.line({int(std::lround(h.x() - ux * reach)), int(std::lround(h.y() - uy * reach))},
               {int(std::lround(h.x() + ux * reach)), int(std::lround(h.y() + uy * reach))});
    }

    // Outlines.
    s.pen(kInk, 2);
    p.drawEllipse(c, rFlange, rFlange);
    const double gapDeg = std::asin(double(halfKey) / rShaft) * 180.0 / M_PI;
    p.drawArc(QRect(c.x() - rShaft, c.y() - rShaft, 2 * rShaft, 2 * rShaft), int(std::lround((90 + gapDeg) * 16)),
              int(std::lround((360 - 2 * gapDeg) * 16)));
    s.pen(kInk);
    QPolygon key;
    key << QPoint(c.x() - halfKey, keyTop) << QPoint(c.x() - halfKey, keyFloor) << QPoint(c.x() + halfKey, keyFloor)
        << QPoint(c.x() + halfKey, keyTop);
    p.drawPolyline(key);
    for (const QPoint &h : holes)
        p.drawEllipse(holeBox(h));

    // Hole note on the upper left hole, pitch circle figure between two holes.
    const QString dia = QString(QChar(0x00d8));
    {
        // Radial leader: it points at the hole centre, as a diameter leader must.
        const QPoint h = holes[1];
        const double ux = double(h.x() - c.x()) / rPitch, uy = double(h.y() - c.y()) / rPitch;
        const double tipDist = holeHalf + 1;
        const QPoint tip(h.x() + int(std::lround(ux * tipDist)), h.y() + int(std::lround(uy * tipDist)));
        const QPoint knee(h.x() + int(std::lround(ux * 46)), h.y() + int(std::lround(uy * 46)));
        s.leader(tip, knee,
                 {QString::number(kBoltHoles) + QStringLiteral("x ") + dia + QString::number(kBoltHole)}, false);
    }
    {
        const double a = -60.0 * M_PI / 180.0;
        const QPoint tip(c.x() + int(std::lround(rPitch * std::cos(a))), c.y() - int(std::lround(rPitch * std::sin(a))));
        s.leader(tip, {tip.x() + 40, c.y() + rFlange + 10},
                 {QStringLiteral("PCD ") + QString::number(kBoltCircle)});
    }

    s.setFont(12, true);
    s.text(c.x() + rFlange + 30, c.y() + 5, QStringLiteral("B (1:1.5)"));
    s.setFont(11);
}

void drawTitleBlock(Sheet &s)
{
    const QRect box(352, 482, 196, 40);
    s.pen(kInk, 2);
    s.painter().drawRect(box);
    s.pen(kInk);
    s.line({box.left(), box.top() + 21}, {box.right(), box.top() + 21});
    s.setFont(12, true);
    s.text(box.left() + 8, box.top() + 16, QStringLiteral("Air end KTRb2516"));
    s.setFont(11);
    s.text(box.left() + 8, box.top() + 35, QStringLiteral("Dimensions in mm"));
}

// Frame around the sheet.
void drawFrame(Sheet &s)
{
    s.pen(kInk);
    s.painter().drawRect(QRect(4, 4, kWidth - 9, kHeight - 9));
}

// 8-bit BMP: 256 palette entries, bottom-up rows padded to 4 bytes.
std::vector<uint8_t> encodeBmp8(const std::vector<uint8_t> &indices, int width, int height)
{
    const uint32_t stride = bmp::stride(width, 8);
    std::vector<uint8_t> out = bmp::headers(width, height, 8, 256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < int(kColours.size()) ? kColours[size_t(i)] : qRgb(0, 0, 0);
        out.push_back(uint8_t(qBlue(c)));
        out.push_back(uint8_t(qGreen(c)));
        out.push_back(uint8_t(qRed(c)));
        out.push_back(0);
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto row = indices.begin() + long(y) * width;
        out.insert(out.end(), row, row + width);
        out.resize(out.size() + (stride - uint32_t(width)), 0);
    }
    return out;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <drawing.bmp>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(kPaper);
    {
        Sheet sheet(image);
        drawFrame(sheet);
        drawSideView(sheet);
        drawSideDimensions(sheet);
        drawEndView(sheet);
        drawFlangeView(sheet);
        drawTitleBlock(sheet);
    }

    std::vector<uint8_t> indices(size_t(kWidth) * kHeight);
    std::array<size_t, kColours.size()> used{};
    for (int y = 0; y < kHeight; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            const QRgb c = line[x] & 0xffffff;
            size_t i = 0;
            while (i < kColours.size() && (kColours[i] & 0xffffff) != c)
                ++i;
            if (i == kColours.size()) {
                std::fprintf(stderr, "make_drawing: stray colour #%06x at (%d, %d)\n", unsigned(c), x, y);
                return 1;
            }
            indices[size_t(y) * kWidth + x] = uint8_t(i);
            ++used[i];
        }
    }
    for (size_t i = 0; i < used.size(); ++i) {
        if (used[i] == 0) {
            std::fprintf(stderr, "make_drawing: colour #%06x is never used\n", unsigned(kColours[i] & 0xffffff));
            return 1;
        }
    }

    const std::vector<uint8_t> bytes = encodeBmp8(indices, kWidth, kHeight);
    std::ofstream f(argv[1], std::ios::binary);
    f.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "make_drawing: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
