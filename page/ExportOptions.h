#pragma once

#include "data/DisplayMode.h"
#include "page/PaperLegend.h"

// How the page is exported: the PDF of the printed page and the PNG of the view. No Qt, so the command line
// can fill them in.
enum class ExportPageSize { A4, Letter, A3 };

struct PdfExportOptions {
    ExportPageSize pageSize = ExportPageSize::A4;
    bool landscape = false;
    PaperLegend legend = PaperLegend::Without;

    bool operator==(const PdfExportOptions&) const = default;
};

struct PngExportOptions {
    int width = 1200; // logical pixels
    int height = 780;
    int scale = 1; // device pixels per logical pixel (2 for HiDPI)
    DisplayMode displayMode = DISPLAY_CALENDAR;
    bool markShortDays = false; // the asterisk of the shortened days, as the window's view option shows it

    bool operator==(const PngExportOptions&) const = default;
};
