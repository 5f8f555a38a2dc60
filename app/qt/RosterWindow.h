#pragma once

#include "app/RosterYearGrid.h"
#include "roster/Roster.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

class CCalendarDoc;
class QVBoxLayout;

// The window of shift rosters, opened from the main window's tool band: the user's rosters, the pattern,
// start, shift times, weekly hours and accounting period of the one shown, the year's grid of codes coloured
// per code, the balance of each month and accounting period and the overtime, all counted by roster/ on the
// main window's calendar (its region's holidays too). Saved rosters are files of the --roster-file format in
// the user's data folder.
class RosterWindow final : public QDialog {
public:
    // `doc` outlives the window; `folder` is where the user's rosters are kept.
    RosterWindow(QWidget* parent, const CCalendarDoc& doc, std::filesystem::path folder);

    // Counts again, for the main window's calendar may have changed (another region).
    void Refresh();

private:
    void BuildForm();
    void BuildTables();
    void BuildGrid(QVBoxLayout& layout);
    void BuildBalance(QVBoxLayout& layout);
    // Сохранить and Закрыть, and the Tab order of the whole window.
    void BuildButtons(QVBoxLayout& layout);
    // The rosters in the folder, the one of `file` chosen.
    void ListSaved(const std::filesystem::path& file = {});
    void LoadSaved(int index);
    void Show(const Roster& roster);
    // The roster the fields describe; none, with the reason on the message line, while one is wrong.
    [[nodiscard]] std::optional<Roster> EditedRoster(std::string& error) const;
    void Recount();
    void FillGrid(const RosterYearGrid& grid, const Roster& roster);
    void FillBalance(const RosterBalance& balance);
    void Save();
    void Say(const std::string& text, bool problem);

    const CCalendarDoc& m_doc;
    std::filesystem::path m_folder;
    std::map<std::int32_t, std::string> m_changedDays; // kept from the file as it was read
    bool m_filling = false;

    QComboBox m_saved;
    QLineEdit m_name;
    QLineEdit m_pattern;
    QLineEdit m_start;
    QLineEdit m_shifts;
    QComboBox m_accounting;
    QSpinBox m_weekHours;
    QSpinBox m_year;
    QLabel m_message;
    QTableWidget m_grid;
    QLabel m_legend;
    QTableWidget m_balance;
    QLabel m_overtime;
    QLabel m_warnings;
    QPushButton m_save;
    QPushButton m_close;
};
