#pragma once

#include <QColor>
#include <QPainter>

// A wall-calendar sheet on whole pixels: an outline, a filled header with two binding rings above it, and a
// grid of day cells whose last columns are the weekend. The tab icon and every size of the application icon
// use it, so the motif matches across them.
struct SheetLayout {
    int left = 0;
    int top = 0;      // top of the sheet; the rings stand above it
    int border = 1;   // outline thickness
    int gridLine = 1; // thickness of the lines between the day cells
    int cell = 3;
    int columns = 7;
    int weekendColumns = 2;
    int rows = 4;
    int header = 6; // header band height, top outline included
    int ringWidth = 2;
    int ringHeight = 4;
    int ringAbove = 2;      // how far the rings stick out above the sheet
    int ringInset = 7;      // from the sheet's left and right edges to the rings
    qreal cornerRadius = 0; // > 0: corners rounded (anti-aliased) for the large sizes

    int Width() const { return 2 * border + columns * cell + (columns - 1) * gridLine; }
    int Height() const { return header + rows * cell + (rows - 1) * gridLine + border; }
};

struct SheetColours {
    QColor outline;
    QColor grid; // lines between the day cells
    QColor header;
    QColor day;
    QColor weekend;
    QColor ring;
};

void DrawCalendarSheet(QPainter& p, const SheetLayout& layout, const SheetColours& colours);
