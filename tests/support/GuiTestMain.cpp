// Test entry for tests that paint or open widgets: a QApplication on the platform the test environment
// names, offscreen by default, then GoogleTest.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Listing the tests happens without the test's environment: paint off screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
