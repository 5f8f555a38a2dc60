#pragma once

#include "page/PaperLegend.h"
#include "page/PrinterMetrics.h"

class CCalendarDoc;
class CalendarPagePainter;
class QPagedPaintDevice;
class QPaintDevice;

// The printable area of a paint device: its size in pixels and millimetres, and its resolution.
[[nodiscard]] PrinterMetrics MetricsOf(const QPaintDevice& device);

// Paints the printed page on a printer or PDF writer, in hundredths of an inch from the top-left of the
// printable area. False when the device cannot be painted on.
bool PaintPrintedPage(QPagedPaintDevice& device, CalendarPagePainter& page, const CCalendarDoc& doc,
                      PaperLegend legend = PaperLegend::Without);
