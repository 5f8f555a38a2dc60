#include "CalendarSheet.h"

#include "Canvas.h"

#include <QPainterPath>

void DrawCalendarSheet(QPainter& target, const SheetLayout& l, const SheetColours& c) {
    const int width = l.Width();
    const int height = l.Height();

    // The sheet is drawn on its own layer so that rounding its corners cannot cut into anything beneath.
    QImage layer = MakeCanvas(width, height);
    {
        QPainter p(&layer);
        p.fillRect(0, 0, width, height, c.outline);
        p.fillRect(l.border, l.header, width - 2 * l.border, height - l.header - l.border, c.grid);
        p.fillRect(0, 0, width, l.header, c.header);
        for (int row = 0; row < l.rows; ++row) {
            for (int column = 0; column < l.columns; ++column) {
                const bool weekend = column >= l.columns - l.weekendColumns;
                p.fillRect(l.border + column * (l.cell + l.gridLine), l.header + row * (l.cell + l.gridLine),
                           l.cell, l.cell, weekend ? c.weekend : c.day);
            }
        }
        if (l.cornerRadius > 0) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(0, 0, width, height), l.cornerRadius, l.cornerRadius);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.fillPath(shape, Qt::black);
        }
    }
    target.drawImage(l.left, l.top, layer);

    const int ringTop = l.top - l.ringAbove;
    const int rightRing = l.left + width - l.ringInset - l.ringWidth;
    for (int ringLeft : {l.left + l.ringInset, rightRing}) {
        if (l.cornerRadius > 0) {
            const qreal radius = l.ringWidth / 2.0;
            target.save();
            target.setRenderHint(QPainter::Antialiasing, true);
            target.setPen(Qt::NoPen);
            target.setBrush(c.ring);
            target.drawRoundedRect(QRectF(ringLeft, ringTop, l.ringWidth, l.ringHeight), radius, radius);
            target.restore();
        } else {
            target.fillRect(ringLeft, ringTop, l.ringWidth, l.ringHeight, c.ring);
        }
    }
}
