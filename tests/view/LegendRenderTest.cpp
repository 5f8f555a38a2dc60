// The printed page with the legend as other programs read it: its text through pdftotext, and its
// picture in grey through pdftoppm, where the shortened days must still stand out from working days.
#include "data/CalendarDoc.h"
#include "page/PageLayout.h"
#include "page/PageLegend.h"
#include "page/PrinterMetrics.h"
#include "support/TempDir.h"
#include "view/PageExport.h"

#include <QImage>
#include <array>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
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
QImage GreyPage(const CCalendarDoc& doc, PaperLegend legend, const TempDir& dir, const char* name) {
    const auto pdf = dir.Path() / (std::string(name) + ".pdf");
    std::string error;
    EXPECT_TRUE(ExportPdf(doc, pdf, {ExportPageSize::A4, false, legend}, error)) << error;
    const auto stem = dir.Path() / name;
    Output(TARVELO_PDFTOPPM " -gray -r 100 -singlefile " + Quoted(pdf) + " " + Quoted(stem));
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

// The cell of a day on the printed A4 page, in pixels at 100 per inch (the page's own units).
RectF PaperCell(const CCalendarDoc& doc, PaperLegend legend, int monthIndex, int day) {
    const PaperFrame frame = PaperFrameOf(PrinterMetrics{1200, 1200, 9921, 14031, 210, 297});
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

} // namespace
