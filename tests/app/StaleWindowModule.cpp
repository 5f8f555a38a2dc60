// A window module from another version of the program: its table has another ABI number.
#include "app/WindowModule.h"

extern "C" __attribute__((visibility("default"))) const WindowModule* tarvelo_window_module() {
    static constexpr WindowModule table{{WINDOW_MODULE_ABI + 1, WindowLayout()}};
    return &table;
}
