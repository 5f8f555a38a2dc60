#include "LayerRules.h"

#include <gtest/gtest.h>

// A tree with one include of each kind planted: a wrong-way include, a Qt header in a Qt-free folder, an
// include that names no file, and a source folder the rule does not know.
TEST(Layering, ReportsEveryPlantedViolationOfTheFixtureTree) {
    const std::vector<Violation> expected{
        {"notes", 0, "", "a source folder that is no layer: add it to the rule"},
        {"graphics/Surface.h", 5, "QPainter", "a Qt header in graphics/, which is Qt-free"},
        {"page/Page.cpp", 3, "Missing.h", "names no file of the tree from its own folder or the root"},
        {"page/Page.cpp", 5, "view/View.h", "includes from view/, which page/ may not use"},
    };
    EXPECT_EQ(CheckLayering(TARVELO_SOURCE_DIR "/tests/tools/fixtures/layering"), expected);
}

TEST(Layering, FilesBelongToTheInnermostLayer) {
    const struct {
        const char* path;
        const char* layer; // null: outside every layer
    } cases[] = {
        {"graphics/Geometry.h", "graphics"}, {"graphics/qt/QtGraphics.h", "graphics/qt"},
        {"skin/qt/PNGWindow.h", "skin/qt"},  {"app/CommandLine.cpp", "app"},
        {"app/qt/main.cpp", "app/qt"},       {"tests/page/MonthPainterTest.cpp", nullptr},
        {"database/Notes.h", nullptr},       {"page", nullptr},
    };
    for (const auto& c : cases) {
        const Layer* layer = LayerOf(c.path);
        if (c.layer == nullptr)
            EXPECT_EQ(layer, nullptr) << c.path;
        else
            EXPECT_EQ(layer != nullptr ? layer->folder : "", c.layer) << c.path;
    }
}

TEST(Layering, RecognisesQtHeaders) {
    for (const char* header : {"QRect", "QtMath", "QtGui/QImage", "Qt", "QPdfWriter"})
        EXPECT_TRUE(IsQtHeader(header)) << header;
    for (const char* header : {"queue", "quadmath.h", "gtest/gtest.h", "Q", "cmath", "QtGui/"})
        EXPECT_FALSE(IsQtHeader(header)) << header;
}

// Every layer may use only layers listed before it, so the rule itself has no cycle.
TEST(Layering, LayersUseOnlyLayersBelowThem) {
    const std::vector<Layer>& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        for (const std::string_view used : layers[i].uses) {
            const bool below = std::any_of(layers.begin(), layers.begin() + static_cast<std::ptrdiff_t>(i),
                                           [&](const Layer& l) { return l.folder == used; });
            EXPECT_TRUE(below) << layers[i].folder << " uses " << used;
        }
    }
}
