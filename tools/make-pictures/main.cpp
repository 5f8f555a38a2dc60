// make-pictures: draws every picture the program carries and writes them into one folder.
//
// To regenerate the pictures after changing a drawing, build the project and run, from the source root,
//     QT_QPA_PLATFORM=offscreen build/bin/make-pictures resources/pictures
// then look at the results (enlarged, e.g. `convert caption-glyphs.png -filter point -resize 800% big.png`),
// run the resource tests and commit the changed files together with the generator. The normal build never
// runs this program: the committed pictures are the program's, and regenerating them is a deliberate step.

#include "AppIcon.h"
#include "Background.h"
#include "Canvas.h"
#include "CaptionGlyphs.h"
#include "Logo.h"
#include "PictureResources.h"
#include "PrinterIcon.h"
#include "TabIcons.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr int kJpegQuality = 95;

bool Report(bool written, const QString& path) {
    std::fprintf(written ? stdout : stderr, "%s %s\n", written ? "wrote" : "cannot write", qPrintable(path));
    return written;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; the offscreen platform is enough.
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make-pictures <output folder>\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    if (!QDir().mkpath(folder.path())) {
        Report(false, folder.path());
        return 1;
    }

    bool ok = Report(SaveBaselineJpeg(DrawBackground(), folder.filePath("background.jpg"), kJpegQuality),
                     folder.filePath("background.jpg"));
    const std::pair<QImage, QString> strips[] = {
        {DrawCaptionGlyphs(), "caption-glyphs.png"},
        {DrawPrinterIcon(), "printer.png"},
        {DrawLogo(), "logo.png"},
        {DrawTabIcons(), "tab-icons.png"},
    };
    for (const auto& [image, name] : strips) {
        ok = Report(SavePng(image, folder.filePath(name)), folder.filePath(name)) && ok;
    }
    for (int size : tarvelo::kAppIconSizes) {
        const QString name = QString("app-icon-%1.png").arg(size);
        ok = Report(SavePng(DrawAppIcon(size), folder.filePath(name)), folder.filePath(name)) && ok;
    }
    return ok ? 0 : 1;
}
