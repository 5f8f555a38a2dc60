#pragma once

#include <QGuiApplication>

// Fonts and images need a QGuiApplication; one is made on first use and lives for the test run.
inline QGuiApplication& GuiApp() {
    static int argc = 1;
    static char name[] = "tarvelo_graphics_qt_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}
