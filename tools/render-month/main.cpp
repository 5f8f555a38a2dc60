// Paints one month as the calendar view does, into a PNG a person can look at.
//
//   render-month [--holidays FILE] [--year YEAR] [--month MONTH] [--size PIXELS] [OUTPUT.png]
//
// Defaults: May 2015 with the shipped holiday file, 280 x 280 pixels, month.png.

#include "data/CalendarDoc.h"
#include "graphics/qt/QtFontFactory.h"
#include "graphics/qt/QtGraphics.h"
#include "page/MonthPainter.h"
#include "page/ViewMonthStyles.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int DEFAULT_YEAR = 2015;
constexpr int DEFAULT_MONTH = 5;
constexpr int DEFAULT_SIZE = 280;
constexpr QRgb PAGE_BACKGROUND = 0xFFFFFFFF;
constexpr int WEEK_DAYS = 7;

struct Options {
    std::string holidays;
    int year = DEFAULT_YEAR;
    int month = DEFAULT_MONTH;
    int size = DEFAULT_SIZE;
    QString output = QStringLiteral("month.png");
};

bool ParseOptions(const QStringList& args, Options& options) {
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--holidays") && hasValue)
            options.holidays = args[++i].toStdString();
        else if (arg == QStringLiteral("--year") && hasValue)
            options.year = args[++i].toInt();
        else if (arg == QStringLiteral("--month") && hasValue)
            options.month = args[++i].toInt();
        else if (arg == QStringLiteral("--size") && hasValue)
            options.size = args[++i].toInt();
        else if (!arg.startsWith(QLatin1Char('-')))
            options.output = arg;
        else
            return false;
    }
    return options.month >= 1 && options.month <= 12 && options.size > 0;
}

// The holiday file shipped beside the built program.
std::string ShippedHolidays() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("../share/Tarvelo/holidays.txt"))
        .toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);

    Options options;
    if (!ParseOptions(QCoreApplication::arguments(), options)) {
        std::fprintf(stderr, "usage: render-month [--holidays FILE] [--year YEAR] [--month MONTH] "
                             "[--size PIXELS] [OUTPUT.png]\n");
        return EXIT_FAILURE;
    }
    if (options.holidays.empty())
        options.holidays = ShippedHolidays();

    DocumentSetup setup;
    setup.holidayFile = options.holidays;
    setup.currentYear = options.year;
    const CCalendarDoc doc(setup);
    const CCalendarMonth& month = doc.Month(options.month - 1);

    // The view's day size for a block of this width: half a cell's side, headers two points less.
    const QtFontFactory fonts;
    MonthStyles styles(fonts);
    ApplyViewMonthColors(styles);
    const int daySize = options.size / WEEK_DAYS / 2;
    SetMonthDayFonts(styles, fonts, MONTH_FONT_FAMILY, daySize);

    QImage image(options.size, options.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(PAGE_BACKGROUND);
    {
        QPainter painter(&image);
        QtGraphics graphics(painter, ScreenUnitsPerInch(image));
        const auto side = static_cast<float>(options.size);
        DrawMonth(graphics, {0, 0, side, side}, month, styles);
    }
    if (!image.save(options.output, "PNG")) {
        std::fprintf(stderr, "render-month: cannot write %s\n", qPrintable(options.output));
        return EXIT_FAILURE;
    }
    std::printf("%s: %04d-%02d, %d x %d, holidays from %s\n", qPrintable(options.output), options.year,
                options.month, options.size, options.size,
                doc.HolidaySource() ? doc.HolidaySource()->path.c_str() : "nowhere (five-day week)");
    return EXIT_SUCCESS;
}
