// The printed page with the legend as other programs read it: its text through pdftotext, and its
// picture in grey through pdftoppm, where every kind of day must stand out from the others and match its
// swatch, and the light months stay readable.
#include "data/CalendarDoc.h"
#include "graphics/MakeFont.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "page/Contrast.h"
#include "page/LegendLayout.h"
#include "page/PageLayout.h"
#include "page/PageLegend.h"
#include "page/PrinterMetrics.h"
#include "support/TempDir.h"
#include "view/PageExport.h"
#include "view/PagePrinting.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace {

// What a command prints on its standard output.
std::string Output(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer{};
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    pclose(pipe);
    return output;
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

CCalendarDoc FixtureDoc(const std::filesystem::path& file) {
    DocumentSetup setup;
    setup.holidayFile = file;
    setup.currentYear = 2027;
    return CCalendarDoc(setup);
}

int ShortDaysOf(const CCalendarDoc& doc) {
    int count = 0;
    for (std::int32_t n = DayNumberOf({doc.Year(), 1, 1}); n < DayNumberOf({doc.Year() + 1, 1, 1}); ++n)
        count += doc.Calendar().Days().ClassifyDayNumber(n) == DayKind::Short ? 1 : 0;
    return count;
}

std::filesystem::path Fixture() {
    return std::filesystem::path(TARVELO_SOURCE_DIR) / "tests" / "page" / "fixtures" / "moved-days.txt";
}

struct Paper {
    const char* name;
    PdfExportOptions options;
};

TEST(LegendRender, EveryPaperIsOnePageWithTheLegendReadBack) {
    const CCalendarDoc doc = FixtureDoc(Fixture());
    const int shortDays = ShortDaysOf(doc);
    ASSERT_EQ(shortDays, 2); // 20 February and 30 April
    const Paper papers[] = {
        {"A4", {ExportPageSize::A4, false, PaperLegend::With}},
        {"Letter", {ExportPageSize::Letter, false, PaperLegend::With}},
        {"A3", {ExportPageSize::A3, false, PaperLegend::With}},
        {"A4 landscape", {ExportPageSize::A4, true, PaperLegend::With}},
    };
    for (const Paper& paper : papers) {
        SCOPED_TRACE(paper.name);
        const TempDir dir;
        const auto pdf = dir.Path() / "page.pdf";
        std::string error;
        ASSERT_TRUE(ExportPdf(doc, pdf, paper.options, error)) << error;
        const std::string info = Output(TARVELO_PDFINFO " " + Quoted(pdf));
        const std::size_t pages = info.find("Pages:");
        ASSERT_NE(pages, std::string::npos) << info;
        EXPECT_EQ(std::stoi(info.substr(pages + 6)), 1);

        const std::string text = Output(TARVELO_PDFTOTEXT " -raw " + Quoted(pdf) + " -");
        for (const char* expected :
             {"рабочий день", "выходной день", "праздничный / нерабочий день", "рабочий день по переносу",
              "сокращённый предпраздничный день", "1–6 и 8 января — Новогодние каникулы",
              "1 мая — Праздник Весны и Труда (выходной перенесён на 3 мая)", "7 января — Рождество Христово",
              "22 февраля — перенесённый выходной день (с 20 февраля)",
              "31 декабря — перенесённый выходной день (с 2 января)",
              "Источник: Постановление о переносе выходных дней (пример)"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
        EXPECT_EQ(text.find("… и ещё"), std::string::npos);
        // One asterisk beside each shortened day and one on the legend's swatch.
        EXPECT_EQ(std::count(text.begin(), text.end(), '*'), shortDays + 1) << text;
    }
}

// The page at 50 pixels per inch in grey, as a grey printer would have it, cut into black and white.
QImage GreyPage(const CCalendarDoc& doc, PaperLegend legend, const TempDir& dir, const char* name,
                int dpi = 100) {
    const auto pdf = dir.Path() / (std::string(name) + ".pdf");
    std::string error;
    EXPECT_TRUE(ExportPdf(doc, pdf, {ExportPageSize::A4, false, legend}, error)) << error;
    const auto stem = dir.Path() / name;
    Output(TARVELO_PDFTOPPM " -gray -r " + std::to_string(dpi) + " -singlefile " + Quoted(pdf) + " " +
           Quoted(stem));
    QImage image(QString::fromStdString(stem.string() + ".pgm"));
    EXPECT_FALSE(image.isNull());
    return image.convertToFormat(QImage::Format_Grayscale8);
}

// Dark pixels of a cell, as a set of positions.
std::vector<bool> Ink(const QImage& image, const RectF& cell) {
    std::vector<bool> ink;
    for (int y = static_cast<int>(cell.Y) + 1; y < static_cast<int>(cell.Y + cell.Height) - 1; ++y)
        for (int x = static_cast<int>(cell.X) + 1; x < static_cast<int>(cell.X + cell.Width) - 1; ++x)
            ink.push_back(qGray(image.pixel(x, y)) < 128);
    return ink;
}

// More than a twentieth of the cell's pixels turn from ink to paper or back: more than the few edge
// pixels of the digits that another background tips over the threshold.
bool ClearlyDifferent(const std::vector<bool>& a, const std::vector<bool>& b) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        changed += a[i] != b[i] ? 1 : 0;
    return changed * 20 > a.size();
}

// The export's A4 sheet as its PDF writer has it.
PrinterMetrics A4Metrics() {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return MetricsOf(writer);
}

// The cell of a day on the printed A4 page, in pixels at 100 per inch (the page's own units).
RectF PaperCell(const CCalendarDoc& doc, PaperLegend legend, int monthIndex, int day) {
    const PaperFrame frame = PaperFrameOf(A4Metrics());
    IntRect calendar{frame.marginX, 3 * frame.marginY, frame.width - frame.marginX, frame.height / 2};
    if (legend == PaperLegend::With)
        calendar = SplitPaperForLegend(calendar, frame.height - frame.marginY, frame.height).calendar;
    const RectF block = LayoutYearCalendar(calendar, true).blocks[static_cast<std::size_t>(monthIndex)];
    const CCalendarMonth& month = doc.Month(monthIndex);
    const int index = month.LeadDays() + day - 1;
    const float w = block.Width / 7;
    const float h = block.Height / 7;
    return {block.X + static_cast<float>(index % 7) * w, block.Y + static_cast<float>(index / 7 + 1) * h, w,
            h};
}

TEST(LegendRender, InGreyAShortenedDayStillDiffersFromAWorkingDay) {
    // The same year once with its shortened days and once with them as plain working days: with the
    // legend every shortened day's cell differs in black and white; without it the pale fill is lost.
    const TempDir dir;
    std::string withoutShort;
    {
        std::ifstream in(Fixture());
        for (std::string line; std::getline(in, line);)
            if (!line.starts_with('!'))
                withoutShort += line + "\n";
    }
    const CCalendarDoc marked = FixtureDoc(Fixture());
    const CCalendarDoc plain = FixtureDoc(dir.Write("plain.txt", withoutShort));
    ASSERT_EQ(ShortDaysOf(plain), 0);
    const std::pair<int, int> shortened[] = {{1, 20}, {3, 30}};

    for (const PaperLegend legend : {PaperLegend::With, PaperLegend::Without}) {
        const QImage markedPage = GreyPage(marked, legend, dir, "marked");
        const QImage plainPage = GreyPage(plain, legend, dir, "plain");
        for (const auto& [monthIndex, day] : shortened) {
            const RectF cell = PaperCell(marked, legend, monthIndex, day);
            const bool differs = ClearlyDifferent(Ink(markedPage, cell), Ink(plainPage, cell));
            EXPECT_EQ(differs, legend == PaperLegend::With) << monthIndex + 1 << '/' << day;
        }
        // A working day is the same on both.
        const RectF workday = PaperCell(marked, legend, 1, 24);
        EXPECT_FALSE(ClearlyDifferent(Ink(markedPage, workday), Ink(plainPage, workday)));
    }
}

RectF Scaled(const RectF& r, float factor) {
    return {r.X * factor, r.Y * factor, r.Width * factor, r.Height * factor};
}

// A rectangle's picture in grey as the mean levels of its four corners, squares of a fifth of its shorter
// side: where a cell's fill and marks show, clear of its number whatever its shape.
using Edge = std::array<double, 4>;

Edge EdgeOf(const QImage& image, const RectF& r) {
    // One pixel in from every side: the grid and the swatch's edge lie on it.
    const double side = std::min(r.Width, r.Height) / 5;
    const double left = r.X + 1.5;
    const double top = r.Y + 1.5;
    const double right = r.X + r.Width - 1.5 - side;
    const double bottom = r.Y + r.Height - 1.5 - side;
    Edge edge{};
    std::size_t k = 0;
    for (const double y0 : {top, bottom}) {
        for (const double x0 : {left, right}) {
            double sum = 0;
            int count = 0;
            for (auto y = std::lround(y0); y < std::lround(y0 + side); ++y) {
                for (auto x = std::lround(x0); x < std::lround(x0 + side); ++x) {
                    sum += qGray(image.pixel(static_cast<int>(x), static_cast<int>(y)));
                    ++count;
                }
            }
            edge[k++] = count > 0 ? sum / count : 255;
        }
    }
    return edge;
}

// The mean difference of two rectangles' corners, in grey levels.
double Distance(const Edge& a, const Edge& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += std::abs(a[i] - b[i]);
    return sum / static_cast<double>(a.size());
}

// Where the legend's swatches lie on the A4 PDF: the legend laid out as the page lays it, measured on a
// PDF writer as the export's.
std::vector<RectF> SwatchesOnA4(const CCalendarDoc& doc) {
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setResolution(1200);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter(&writer);
    painter.scale(12, 12);
    QtGraphics graphics(painter, 100);
    const QtFontFactory fonts;
    const PaperFrame frame = PaperFrameOf(A4Metrics());
    const IntRect calendar{frame.marginX, 3 * frame.marginY, frame.width - frame.marginX, frame.height / 2};
    const RectF block = SplitPaperForLegend(calendar, frame.height - frame.marginY, frame.height).legend;
    std::map<float, std::unique_ptr<Font>> made;
    const LegendLayout layout =
        LayoutLegend(block, MakeLegendContent(doc), [&](std::u16string_view text, float points) {
            std::unique_ptr<Font>& font = made[points];
            if (!font)
                font = MakeFont(fonts, "Arial", points);
            return graphics.MeasureString(text, *font);
        });
    painter.end();
    return layout.swatches;
}

struct KindCell {
    const char* name;
    int year;
    int monthIndex;
    int day;
};

// The made-up year's kinds on known days, and a holiday awaiting its decree in the year after, which has no
// data: in grey each differs from every other, and each swatch is nearest to the cells of its own kind.
TEST(LegendRender, InGreyEveryKindOfDayStandsApartAndMatchesItsSwatch) {
    constexpr int DPI = 200;
    constexpr float SCALE = DPI / 100.0F;
    // In the order of the legend's kinds, the awaited holiday's last.
    const KindCell kinds[] = {
        {"working day", 2027, 1, 24},     {"weekend", 2027, 0, 9},          {"public holiday", 2027, 1, 23},
        {"moved day off", 2027, 1, 22},   {"worked day off", 2027, 10, 13}, {"shortened day", 2027, 3, 30},
        {"awaited holiday", 2028, 1, 23},
    };
    const TempDir dir;
    CCalendarDoc doc = FixtureDoc(Fixture());
    const QImage page2027 = GreyPage(doc, PaperLegend::With, dir, "kinds2027", DPI);
    const std::vector<RectF> swatches2027 = SwatchesOnA4(doc);
    doc.SetYear(2028);
    const QImage page2028 = GreyPage(doc, PaperLegend::With, dir, "kinds2028", DPI);
    const std::vector<RectF> swatches2028 = SwatchesOnA4(doc);
    ASSERT_EQ(swatches2027.size(), 6u);
    ASSERT_EQ(swatches2028.size(), 7u);

    std::vector<Edge> cells;
    for (const KindCell& kind : kinds) {
        doc.SetYear(kind.year);
        const QImage& image = kind.year == 2027 ? page2027 : page2028;
        cells.push_back(
            EdgeOf(image, Scaled(PaperCell(doc, PaperLegend::With, kind.monthIndex, kind.day), SCALE)));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_GT(Distance(cells[i], cells[k]), 4.0) << kinds[i].name << " and " << kinds[k].name;
    }
    for (std::size_t i = 0; i < swatches2028.size(); ++i) {
        const bool awaited = i == swatches2028.size() - 1;
        const Edge swatch =
            EdgeOf(awaited ? page2028 : page2027, Scaled(awaited ? swatches2028[i] : swatches2027[i], SCALE));
        std::size_t nearest = 0;
        for (std::size_t k = 1; k < cells.size(); ++k) {
            if (Distance(swatch, cells[k]) < Distance(swatch, cells[nearest]))
                nearest = k;
        }
        EXPECT_EQ(nearest, i) << kinds[i].name << "'s swatch looks like a " << kinds[nearest].name;
    }
}

// The lightest month, May, in grey with the legend: its band's title and its table row's name are read at
// least at the contrast of large text on the band and of text on the paper.
TEST(LegendRender, TheLightMonthsReadInGrey) {
    constexpr int DPI = 200;
    constexpr float SCALE = DPI / 100.0F;
    const TempDir dir;
    const CCalendarDoc doc = FixtureDoc(Fixture());
    const PaperFrame frame = PaperFrameOf(A4Metrics());
    const IntRect page{frame.marginX, 3 * frame.marginY, frame.width - frame.marginX, frame.height / 2};
    for (const PaperLegend legend : {PaperLegend::With, PaperLegend::Without}) {
        SCOPED_TRACE(legend == PaperLegend::With ? "with the legend" : "without");
        const QImage image = GreyPage(doc, legend, dir, "may", DPI);
        const IntRect calendar =
            legend == PaperLegend::With
                ? SplitPaperForLegend(page, frame.height - frame.marginY, frame.height).calendar
                : page;
        // The band: its fill is its most common level, the title the level farthest from it.
        const RectF band = Scaled(LayoutYearCalendar(calendar, true).bands[4], SCALE);
        std::array<int, 256> counts{};
        for (int y = static_cast<int>(band.Y) + 2; y < static_cast<int>(band.Y + band.Height) - 2; ++y)
            for (int x = static_cast<int>(band.X) + 2; x < static_cast<int>(band.X + band.Width) - 2; ++x)
                ++counts[static_cast<std::size_t>(qGray(image.pixel(x, y)))];
        const int fill = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
        int title = fill;
        for (int level = 0; level < 256; ++level) {
            if (counts[static_cast<std::size_t>(level)] > 0 &&
                std::abs(level - fill) > std::abs(title - fill))
                title = level;
        }
        const auto grey = [](int level) { return 0xFF000000U | 0x010101U * static_cast<ARGB>(level); };
        const double bandContrast = ContrastRatio(grey(fill), grey(title));
        // The row's name, right-aligned in the first column, darkest on the white paper.
        const TableLayout table = LayoutHoursTable(calendar, true);
        const RectF name = Scaled(RectF{table.left, table.Row(5).Y, table.colW, table.rowH}, SCALE);
        int darkest = 255;
        for (int y = static_cast<int>(name.Y) + 1; y < static_cast<int>(name.Y + name.Height) - 1; ++y)
            for (int x = static_cast<int>(name.X) + 1; x < static_cast<int>(name.X + name.Width) - 1; ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        const double nameContrast = ContrastRatio(grey(255), grey(darkest));
        if (legend == PaperLegend::With) {
            EXPECT_GE(bandContrast, 3.0);
            EXPECT_GE(nameContrast, 4.5);
        } else {
            // As the colours have it: white on yellow, yellow on white.
            EXPECT_LT(bandContrast, 2.0);
            EXPECT_LT(nameContrast, 2.0);
        }
    }
}

} // namespace
