#include "CMakeScan.h"
#include "IncludeScan.h"
#include "LayerRules.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path FIXTURE = TARVELO_SOURCE_DIR "/tests/tools/fixtures/layering";
const std::vector<fs::path> FAKE_QT{TARVELO_SOURCE_DIR "/tests/tools/fixtures/qt-include"};

// A copy of the fixture tree, a small project whose layers are sound, with files planted or appended to.
struct PlantedTree {
    TempDir dir;

    PlantedTree() { fs::copy(FIXTURE, dir.Path(), fs::copy_options::recursive); }

    void Plant(const std::string& file, const std::string& text) const {
        fs::create_directories((dir.Path() / file).parent_path());
        std::ofstream(dir.Path() / file, std::ios::app) << text;
    }
};

std::string Describe(const std::vector<Violation>& violations) {
    std::string text;
    for (const Violation& v : violations)
        text += v.file + ":" + std::to_string(v.line) + ": " + v.include + ": " + v.reason + "\n";
    return text;
}

TEST(Layering, TheFixtureTreeIsSound) {
    EXPECT_EQ(Describe(CheckLayering(FIXTURE, FAKE_QT)), "");
}

// Each way to break the rule, planted alone in a sound tree: the check names the file that breaks it.
TEST(Layering, EveryPlantedViolationFails) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> plants; // file, text appended
        std::string file;                                        // where the violation is reported
        std::string reason;                                      // a part of its reason
    } cases[] = {
        {"quoted wrong-way include",
         {{"page/Plant.h", "#include \"view/View.h\"\n"}},
         "page/Plant.h",
         "view/"},
        {"project header in angle brackets, found through app/'s include folder",
         {{"data/Plant.h", "#include <CommandLine.h>\n"}},
         "data/Plant.h",
         "includes from app/, which data/ may not use"},
        {"quoted name found only through an include folder",
         {{"data/Plant.h", "#include \"CommandLine.h\"\n"}},
         "data/Plant.h",
         "includes from app/"},
        {"Qt header in the main window's Qt-free header",
         {{"header/Plant.h", "#include <QRect>\n"}},
         "header/Plant.h",
         "a Qt header in header/, which is Qt-free"},
        {"the header reaching up into the application",
         {{"header/Plant.h", "#include \"app/CommandLine.h\"\n"}},
         "header/Plant.h",
         "includes from app/, which header/ may not use"},
        {"Qt header by name",
         {{"graphics/Plant.h", "#include <QPainter>\n"}},
         "graphics/Plant.h",
         "Qt header"},
        {"lower-case Qt header, by the file it resolves to",
         {{"graphics/Plant.h", "#include <qglobal.h>\n"}},
         "graphics/Plant.h",
         "Qt header"},
        {"Qt header with its module folder",
         {{"graphics/Plant.h", "#include <QtCore/qstring.h>\n"}},
         "graphics/Plant.h",
         "Qt header"},
        {"Qt header in quotes",
         {{"graphics/Plant.h", "#include \"QWidget\"\n"}},
         "graphics/Plant.h",
         "Qt header"},
        {"include_next",
         {{"graphics/Plant.h", "#include_next <qwidget.h>\n"}},
         "graphics/Plant.h",
         "Qt header"},
        {"include through a macro",
         {{"page/Plant.cpp", "#define VIEW \"view/View.h\"\n#include VIEW\n"}},
         "page/Plant.cpp",
         "cannot follow"},
        {"directive spliced over two lines",
         {{"page/Plant.h", "#inc\\\nlude \"view/View.h\"\n"}},
         "page/Plant.h",
         "view/"},
        {"comment inside the directive",
         {{"page/Plant.h", "# /* the view */ include \"view/View.h\"\n"}},
         "page/Plant.h",
         "view/"},
        {"digraph", {{"page/Plant.h", "%:include \"view/View.h\"\n"}}, "page/Plant.h", "view/"},
        {"another source extension",
         {{"page/Plant.ipp", "#include \"view/View.h\"\n"}},
         "page/Plant.ipp",
         "view/"},
        {"quoted name that names no file",
         {{"page/Plant.h", "#include \"Missing.h\"\n"}},
         "page/Plant.h",
         "no file"},
        {"source at the root", {{"Plant.cpp", "#include \"view/View.h\"\n"}}, "Plant.cpp", "at the root"},
        {"source folder that is no layer", {{"notes/Stray.cpp", "\n"}}, "notes", "no layer"},
        {"folder named build that is no build tree", {{"build/Plant.cpp", "\n"}}, "build", "no layer"},
        {"folder named build-something", {{"build-debug/Plant.h", "\n"}}, "build-debug", "no layer"},
        {"include folder declared into a higher layer",
         {{"data/CMakeLists.txt",
           "target_include_directories(fixture_data PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../view)\n"},
          {"data/Plant.h", "#include <View.h>\n"}},
         "data/Plant.h",
         "includes from view/"},
        {"include folder given as a compiler flag",
         {{"data/CMakeLists.txt",
           "target_compile_options(fixture_data PRIVATE \"-I${CMAKE_CURRENT_SOURCE_DIR}/../app\")\n"},
          {"data/Plant.h", "#include <CommandLine.h>\n"}},
         "data/Plant.h",
         "includes from app/"},
        {"include folder set as a property",
         {{"data/CMakeLists.txt", "set_property(TARGET fixture_data PROPERTY INCLUDE_DIRECTORIES ../app)\n"},
          {"data/Plant.h", "#include <CommandLine.h>\n"}},
         "data/Plant.h",
         "includes from app/"},
        {"include folder the check cannot resolve",
         {{"data/CMakeLists.txt", "include_directories(${SOMEWHERE})\n"}},
         "data/CMakeLists.txt",
         "cannot resolve"},
        {"wrong-way link",
         {{"graphics/CMakeLists.txt", "target_link_libraries(fixture_graphics PRIVATE fixture_view)\n"}},
         "graphics/CMakeLists.txt",
         "links fixture_view of view/"},
        {"link for nothing",
         {{"app/CMakeLists.txt", "target_link_libraries(fixture_cli PRIVATE fixture_graphics)\n"}},
         "app/CMakeLists.txt",
         "links fixture_graphics for nothing"},
        {"Qt library in a Qt-free layer",
         {{"graphics/CMakeLists.txt", "target_link_libraries(fixture_graphics PRIVATE Qt6::Gui)\n"}},
         "graphics/CMakeLists.txt",
         "Qt library"},
        {"include from a layer whose target is not linked",
         {{"app/CommandLine.cpp", "#include \"page/Page.h\"\n"}},
         "app/CMakeLists.txt",
         "includes from page/ but links none"},
        {"wrong-way link made by a function",
         {{"data/CMakeLists.txt", "function(make name)\n  add_library(${name} STATIC Date.cpp)\n"
                                  "  target_link_libraries(${name} PRIVATE fixture_view)\nendfunction()\n"
                                  "make(fixture_more)\n"}},
         "data/CMakeLists.txt",
         "links fixture_view"},
    };
    for (const auto& c : cases) {
        const PlantedTree tree;
        for (const auto& [file, text] : c.plants)
            tree.Plant(file, text);
        const std::vector<Violation> found = CheckLayering(tree.dir.Path(), FAKE_QT);
        const bool named = std::ranges::any_of(found, [&](const Violation& v) {
            return v.file == c.file && v.reason.find(c.reason) != std::string::npos;
        });
        EXPECT_TRUE(named) << c.name << " passed; found:\n" << Describe(found);
    }
}

// A CMake build tree is no source folder, whatever it holds; the names Qt's folders do not hold are no Qt
// headers once Qt's folders are known.
TEST(Layering, BuildTreesAndOtherLibrariesPass) {
    const PlantedTree tree;
    tree.Plant("build/CMakeCache.txt", "");
    tree.Plant("build/generated/Moc.cpp", "#include \"view/View.h\"\n");
    tree.Plant("graphics/Plant.h", "#include <queue>\n#include <quadmath.h>\n#include <png.h>\n");
    EXPECT_EQ(Describe(CheckLayering(tree.dir.Path(), FAKE_QT)), "");
    // Without Qt's folders, a lower-case <q….h> is taken for Qt's.
    const auto found = CheckLayering(tree.dir.Path());
    ASSERT_EQ(found.size(), 1U) << Describe(found);
    EXPECT_EQ(found[0].include, "quadmath.h");
}

// The command prints each violation with its place and fails; on a sound tree it succeeds.
TEST(Layering, CommandFailsOnAViolation) {
    const PlantedTree tree;
    const std::vector<std::string> args{tree.dir.Path().string(), "--qt-include", FAKE_QT.front().string()};
    EXPECT_EQ(RunProgram(LAYERING_CHECK, args, {}).status, 0);
    tree.Plant("page/Page.cpp", "#include \"view/View.h\"\n");
    const ProgramResult run = RunProgram(LAYERING_CHECK, args, {});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("page/Page.cpp:5: view/View.h: includes from view/, which page/ may not use\n"),
              std::string::npos)
        << run.out;
}

TEST(Layering, ReadsDirectivesAsThePreprocessorDoes) {
    using Form = IncludeDirective::Form;
    const std::string text = "#include \"a.h\"\n"
                             "  #  include <b>\n"
                             "// #include \"commented.h\"\n"
                             "/* #include \"block.h\"\n#include \"still-comment.h\" */ #include \"after.h\"\n"
                             "const char* s = \"/*\";\n"
                             "#include \"c.h\" // trailing\n"
                             "#includes \"not-a-directive.h\"\n"
                             "#include HEADER\n";
    const std::vector<IncludeDirective> found = ScanIncludes(text);
    ASSERT_EQ(found.size(), 5U);
    const std::tuple<int, Form, std::string> expected[] = {
        {1, Form::Quoted, "a.h"}, {2, Form::Angle, "b"},      {5, Form::Quoted, "after.h"},
        {7, Form::Quoted, "c.h"}, {9, Form::Other, "HEADER"},
    };
    for (std::size_t i = 0; i < found.size(); ++i) {
        EXPECT_EQ(found[i].line, std::get<0>(expected[i])) << i;
        EXPECT_EQ(found[i].form, std::get<1>(expected[i])) << i;
        EXPECT_EQ(found[i].name, std::get<2>(expected[i])) << i;
    }
}

TEST(Layering, ReadsCMakeCommands) {
    const auto commands = ParseCMake("add_library(x STATIC a.cpp \"b c.cpp\" # note )\n"
                                     "  [[bracket]] $<$<CONFIG:Debug>:d e.cpp>)\n#[[ block\ncomment ]]\n"
                                     "if((A) AND B)\n");
    ASSERT_EQ(commands.size(), 2U);
    EXPECT_EQ(commands[0].name, "add_library");
    EXPECT_EQ(commands[0].args, (std::vector<std::string>{"x", "STATIC", "a.cpp", "b c.cpp", "bracket",
                                                          "$<$<CONFIG:Debug>:d e.cpp>"}));
    EXPECT_EQ(commands[1].line, 5);
    EXPECT_EQ(commands[1].args, (std::vector<std::string>{"A", "AND", "B"}));
}

TEST(Layering, FilesBelongToTheInnermostLayer) {
    const struct {
        const char* path;
        const char* layer; // null: outside every layer
    } cases[] = {
        {"graphics/Geometry.h", "graphics"},
        {"graphics/qt/QtGraphics.h", "graphics/qt"},
        {"skin/qt/PNGWindow.h", "skin/qt"},
        {"app/CommandLine.cpp", "app"},
        {"header/HeaderController.h", "header"},
        {"app/qt/main.cpp", "app/qt"},
        {"tests/page/MonthPainterTest.cpp", nullptr},
        {"database/Notes.h", nullptr},
        {"page", nullptr},
    };
    for (const auto& c : cases) {
        const Layer* layer = LayerOf(c.path);
        if (c.layer == nullptr)
            EXPECT_EQ(layer, nullptr) << c.path;
        else
            EXPECT_EQ(layer != nullptr ? layer->folder : "", c.layer) << c.path;
    }
}

TEST(Layering, RecognisesQtHeadersByName) {
    for (const char* header : {"QRect", "QtMath", "QtGui/QImage", "Qt", "QPdfWriter", "QtCore/qstring.h",
                               "QtCore/private/qobject_p.h", "qt6/QtCore/QString"})
        EXPECT_TRUE(IsQtHeader(header)) << header;
    for (const char* header : {"queue", "quadmath.h", "gtest/gtest.h", "Q", "cmath", "QtGui/", "Quarter.h"})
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

} // namespace
