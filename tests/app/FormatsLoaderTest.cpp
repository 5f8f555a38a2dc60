#include "FormatsLoader.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The build tree has the install's shape: the module lies where the program looks for it.
TEST(FormatsLoader, TheBuildTreeHasTheModuleWhereTheProgramLooks) {
    EXPECT_EQ(FormatsModulePath(fs::path(TARVELO_PROGRAM_DIR) / "tarvelo"), TARVELO_FORMATS_MODULE_FILE);
    const std::string installed = FormatsModulePath("/opt/tarvelo/bin/tarvelo").string();
    EXPECT_TRUE(installed.starts_with("/opt/tarvelo/lib")) << installed;
    EXPECT_TRUE(installed.ends_with("/tarvelo/tarvelo-formats.so")) << installed;

    const LoadedFormats& formats = Formats();
    ASSERT_NE(formats.module, nullptr) << formats.error;
    EXPECT_EQ(&Formats(), &formats);
    EXPECT_NE(formats.module->daysIcs, nullptr);
    EXPECT_NE(formats.module->applyImport, nullptr);
}

TEST(FormatsLoader, WhatIsNoModuleOfThisProgramIsRefusedWithTheReason) {
    const TempDir dir;
    const fs::path text = dir.Write("tarvelo-formats.so", std::string(256, '#'));
    struct Case {
        fs::path file;
        std::string reason; // in the message, after its opening
    };
    const Case cases[] = {
        {dir.Path() / "missing.so", (dir.Path() / "missing.so").string()},
        {text, "invalid ELF header"},
        {"tarvelo-formats.so", "not an absolute path"},
        {TARVELO_STALE_FORMATS_MODULE, "belongs to another version of the program"},
        {TARVELO_OTHER_LAYOUT_FORMATS_MODULE, "belongs to another version of the program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const LoadedFormats loaded = LoadFormatsModule(c.file);
        EXPECT_EQ(loaded.module, nullptr);
        EXPECT_FALSE(loaded.object.IsOpen());
        EXPECT_TRUE(loaded.error.starts_with("cannot load the formats module: ")) << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
        EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    }
}

// The stamp tells apart what a changed struct would: a member more, another alignment, another order.
TEST(FormatsLoader, TheLayoutFingerprintSeesAChangedStruct) {
    struct Row {
        int a;
        int b;
    };
    struct RowWithMore {
        int a;
        int b;
        int c;
    };
    struct RowOfWiderAlignment {
        alignas(8) int a;
        int b;
    };
    const std::uint64_t base = LayoutFingerprint<Row, char>();
    const std::uint64_t same = LayoutFingerprint<Row, char>();
    const std::uint64_t others[] = {LayoutFingerprint<RowWithMore, char>(),
                                    LayoutFingerprint<RowOfWiderAlignment, char>(),
                                    LayoutFingerprint<char, Row>(), LayoutFingerprint<Row>()};
    EXPECT_EQ(same, base);
    for (const std::uint64_t other : others)
        EXPECT_NE(other, base);
    ASSERT_NE(Formats().module, nullptr);
    EXPECT_EQ(Formats().module->stamp.layout, FormatsLayout());
}

} // namespace
