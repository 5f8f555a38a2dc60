#include "WindowLoader.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// The build tree has the install's shape: the module lies where the program looks for it, and its table is
// this program's.
TEST(WindowLoader, TheBuildTreeHasTheModuleWhereTheProgramLooks) {
    EXPECT_EQ(WindowModulePath(fs::path(TARVELO_PROGRAM_DIR) / "tarvelo"), TARVELO_WINDOW_MODULE_FILE);
    const std::string installed = WindowModulePath("/opt/tarvelo/bin/tarvelo").string();
    EXPECT_TRUE(installed.starts_with("/opt/tarvelo/lib")) << installed;
    EXPECT_TRUE(installed.ends_with("/tarvelo/tarvelo-window.so")) << installed;

    const LoadedWindow window = LoadWindowModule(TARVELO_WINDOW_MODULE_FILE);
    ASSERT_NE(window.module, nullptr) << window.error;
    EXPECT_NE(window.module->run, nullptr);
    EXPECT_EQ(window.module->stamp.layout, WindowLayout());
}

// Another module of the program, or the window module of another version, is no window module.
TEST(WindowLoader, WhatIsNoWindowModuleIsRefusedWithTheReason) {
    struct Case {
        fs::path file;
        std::string reason; // in the message, after its opening
    };
    const Case cases[] = {
        {TARVELO_FORMATS_MODULE_FILE, "tarvelo_window_module"},
        {TARVELO_STALE_WINDOW_MODULE, "belongs to another version of the program"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        const LoadedWindow loaded = LoadWindowModule(c.file);
        EXPECT_EQ(loaded.module, nullptr);
        EXPECT_FALSE(loaded.object.IsOpen());
        EXPECT_TRUE(loaded.error.starts_with("cannot load the window module: ")) << loaded.error;
        EXPECT_NE(loaded.error.find(c.reason), std::string::npos) << loaded.error;
        EXPECT_EQ(loaded.error.find('\n'), std::string::npos);
    }
}

} // namespace
