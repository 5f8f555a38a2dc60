#include "app/qt/WindowCommands.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowCommands, KeysAndTheirModifiers) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        WindowCommand command;
    };
    const Case cases[] = {
        {Qt::Key_PageUp, Qt::NoModifier, WindowCommand::PreviousYear},
        {Qt::Key_PageDown, Qt::NoModifier, WindowCommand::NextYear},
        {Qt::Key_Left, Qt::ControlModifier, WindowCommand::PreviousYear},
        {Qt::Key_Right, Qt::ControlModifier, WindowCommand::NextYear},
        {Qt::Key_Right, Qt::NoModifier, WindowCommand::None},
        {Qt::Key_Home, Qt::NoModifier, WindowCommand::CurrentYear},
        {Qt::Key_Tab, Qt::ControlModifier, WindowCommand::SwitchMode},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, WindowCommand::SwitchMode},
        {Qt::Key_Tab, Qt::NoModifier, WindowCommand::None},
        {Qt::Key_P, Qt::ControlModifier, WindowCommand::Print},
        {Qt::Key_P, Qt::ControlModifier | Qt::KeypadModifier, WindowCommand::Print},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, WindowCommand::PrintPreview},
        {Qt::Key_P, Qt::NoModifier, WindowCommand::None},
        {Qt::Key_F11, Qt::NoModifier, WindowCommand::ToggleMaximize},
        {Qt::Key_G, Qt::ControlModifier, WindowCommand::Rosters},
        {Qt::Key_G, Qt::NoModifier, WindowCommand::None},
        {Qt::Key_Escape, Qt::NoModifier, WindowCommand::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandForKey(c.key, c.modifiers), c.command) << c.key << ' ' << c.modifiers.toInt();
}

TEST(WindowCommands, HeaderKeysOnlyWithoutModifiers) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::optional<HeaderKey> headerKey;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, HeaderKey::Activate},
        {Qt::Key_Enter, Qt::KeypadModifier, HeaderKey::Activate},
        {Qt::Key_Space, Qt::NoModifier, HeaderKey::Activate},
        {Qt::Key_Left, Qt::NoModifier, HeaderKey::Left},
        {Qt::Key_Right, Qt::NoModifier, HeaderKey::Right},
        {Qt::Key_Right, Qt::ControlModifier, std::nullopt}, // the next year, not the next focus
        {Qt::Key_Space, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Return, Qt::AltModifier, std::nullopt},
        {Qt::Key_Up, Qt::NoModifier, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeaderKeyFor(c.key, c.modifiers), c.headerKey) << c.key << ' ' << c.modifiers.toInt();
}

TEST(WindowCommands, StepsStayWithinTheOfferedYears) {
    EXPECT_EQ(StepYear(2015, 2010, 2026, -1), 2014);
    EXPECT_EQ(StepYear(2015, 2010, 2026, +1), 2016);
    EXPECT_EQ(StepYear(2010, 2010, 2026, -1), 2010);
    EXPECT_EQ(StepYear(2026, 2010, 2026, +1), 2026);
    // A shown year beyond the data can step back into it, not further out.
    EXPECT_EQ(StepYear(2031, 2010, 2026, -1), 2030);
    EXPECT_EQ(StepYear(2031, 2010, 2026, +1), 2031);
}

} // namespace
