#include "RosterWindow.h"

#include "app/RosterStore.h"
#include "app/RosterTexts.h"
#include "data/CalendarDoc.h"
#include "data/DateText.h"
#include "data/Translate.h"
#include "roster/RosterBalance.h"
#include "roster/RosterCalendar.h"
#include "roster/RosterFile.h"
#include "roster/RosterPattern.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

constexpr int DAY_COLUMN_WIDTH = 30;
constexpr int GRID_ROW_HEIGHT = 24;
constexpr int MIN_YEAR = 1900;
constexpr int MAX_YEAR = 3000;

// The colours of the shift codes in the order the cycle first uses them, with their names for the legend.
struct CodeColour {
    QColor colour;
    const char* name;
};
constexpr std::array<CodeColour, 6> CODE_COLOURS = {{{QColor(0xCF, 0xE2, 0xF3), "голубой"},
                                                     {QColor(0xD9, 0xD2, 0xE9), "сиреневый"},
                                                     {QColor(0xD9, 0xEA, 0xD3), "зелёный"},
                                                     {QColor(0xFF, 0xF2, 0xCC), "жёлтый"},
                                                     {QColor(0xFC, 0xE5, 0xCD), "оранжевый"},
                                                     {QColor(0xD0, 0xE0, 0xE3), "бирюзовый"}}};
const QColor DAY_OFF_COLOUR(0xFF, 0xFF, 0xFF);
const QColor NONE_COLOUR(0xF2, 0xF2, 0xF2);
const QColor ABSENT_COLOUR(0xD9, 0xD9, 0xD9);
const QColor HOLIDAY_TEXT(0xB3, 0x26, 0x1E);

constexpr std::array<Accounting, 4> ACCOUNTINGS = {Accounting::Month, Accounting::Quarter, Accounting::Half,
                                                   Accounting::Year};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The shift codes the cycle works, in the order it first uses them.
std::vector<std::string> WorkedCodes(const Roster& roster) {
    std::vector<std::string> codes;
    for (const std::string& code : roster.cycle) {
        if (roster.ShiftOf(code) != nullptr && std::ranges::find(codes, code) == codes.end())
            codes.push_back(code);
    }
    for (const auto& day : roster.changedDays) {
        if (roster.ShiftOf(day.second) != nullptr && std::ranges::find(codes, day.second) == codes.end())
            codes.push_back(day.second);
    }
    return codes;
}

QColor ColourOf(const RosterYearDay& day, const std::vector<std::string>& codes) {
    switch (day.state) {
    case RosterDayState::None:
        return NONE_COLOUR;
    case RosterDayState::DayOff:
        return DAY_OFF_COLOUR;
    case RosterDayState::Absent:
        return ABSENT_COLOUR;
    case RosterDayState::Shift:
    case RosterDayState::HolidayShift:
        break;
    }
    const auto index = static_cast<std::size_t>(std::ranges::find(codes, day.code) - codes.begin());
    return CODE_COLOURS[index % CODE_COLOURS.size()].colour;
}

std::string LegendText(const std::vector<std::string>& codes) {
    std::string legend;
    for (std::size_t i = 0; i < codes.size(); ++i)
        legend += codes[i] + " — " + CODE_COLOURS[i % CODE_COLOURS.size()].name + ", ";
    return legend + "красный код — смена в праздничный день, серый — отсутствие, белый — выходной.";
}

// "Д=08:00-20:00 Н=20:00-08:00": the times of the codes the cycle works, as the field takes them.
std::string ShiftsFieldText(const Roster& roster) {
    std::string text;
    for (const std::string& code : WorkedCodes(roster))
        text += (text.empty() ? "" : " ") + ShiftText(*roster.ShiftOf(code));
    return text;
}

} // namespace

RosterWindow::RosterWindow(QWidget* parent, const CCalendarDoc& doc, std::filesystem::path folder)
    : QDialog(parent), m_doc(doc), m_folder(std::move(folder)) {
    setWindowTitle(QStringLiteral("Графики смен"));
    setAccessibleName(QStringLiteral("Графики смен"));
    BuildForm();
    BuildTables();
    ListSaved();
    Roster roster;
    roster.cycle = ParsePattern("Д Н О В").codes;
    roster.start = {doc.Year(), 1, 1};
    for (const Shift& shift : DefaultShifts())
        roster.SetShift(shift);
    m_year.setValue(doc.Year());
    Show(roster);
    resize(1100, 720);
}

void RosterWindow::BuildForm() {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    layout->addLayout(form);
    // Two pairs of a label and its field a row; the label names the field for screen readers too.
    int cell = 0;
    const auto add = [&](const char* label, QWidget& field, const char* accessible) {
        auto* name = new QLabel(QString::fromUtf8(label), this);
        name->setBuddy(&field);
        field.setAccessibleName(QString::fromUtf8(accessible));
        form->addWidget(name, cell / 2, (cell % 2) * 2);
        form->addWidget(&field, cell / 2, (cell % 2) * 2 + 1);
        ++cell;
    };
    add("&Графики:", m_saved, "Сохранённые графики");
    add("&Название:", m_name, "Название");
    add("&Цикл:", m_pattern, "Цикл");
    m_pattern.setToolTip(QStringLiteral("Коды дней через пробел: «Д Н О В», или 2/2, 3/3, 4/4, 1/3"));
    add("На&чало:", m_start, "Начало цикла");
    m_start.setToolTip(QStringLiteral("Дата первого дня цикла, ДД.ММ.ГГГГ"));
    add("С&мены:", m_shifts, "Время смен");
    m_shifts.setToolTip(QStringLiteral("КОД=ЧЧ:ММ-ЧЧ:ММ, с /П для неоплачиваемого перерыва в часах: "
                                       "«Д=08:00-20:00/1 Н=20:00-08:00»"));
    add("Учётный &период:", m_accounting, "Учётный период");
    for (const Accounting accounting : ACCOUNTINGS)
        m_accounting.addItem(Q(AccountingText(accounting)));
    add("Часов в &неделю:", m_weekHours, "Часов в неделю");
    m_weekHours.setRange(1, 40);
    m_weekHours.setValue(40);
    add("&Год:", m_year, "Год");
    m_year.setRange(MIN_YEAR, MAX_YEAR);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    m_message.setWordWrap(true);
    layout->addWidget(&m_message);

    for (QLineEdit* field : {&m_name, &m_pattern, &m_start, &m_shifts})
        connect(field, &QLineEdit::textChanged, this, [this] { Recount(); });
    connect(&m_accounting, &QComboBox::currentIndexChanged, this, [this] { Recount(); });
    connect(&m_weekHours, &QSpinBox::valueChanged, this, [this] { Recount(); });
    connect(&m_year, &QSpinBox::valueChanged, this, [this] { Recount(); });
    connect(&m_saved, &QComboBox::activated, this, [this](int index) { LoadSaved(index); });
}

void RosterWindow::BuildTables() {
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    BuildGrid(*layout);
    BuildBalance(*layout);
    BuildButtons(*layout);
}

void RosterWindow::BuildGrid(QVBoxLayout& layout) {
    m_grid.setRowCount(12);
    m_grid.setColumnCount(31);
    QStringList months;
    for (int month = 1; month <= 12; ++month)
        months << Q(MonthName(month));
    m_grid.setVerticalHeaderLabels(months);
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days << QString::number(day);
    m_grid.setHorizontalHeaderLabels(days);
    m_grid.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid.horizontalHeader()->setDefaultSectionSize(DAY_COLUMN_WIDTH);
    m_grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid.setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid.setTabKeyNavigation(false);
    m_grid.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid.verticalHeader()->setDefaultSectionSize(GRID_ROW_HEIGHT);
    // The whole year without scrolling.
    m_grid.setMinimumHeight(GRID_ROW_HEIGHT * 13 + 6);
    layout.addWidget(&m_grid);
    m_legend.setWordWrap(true);
    layout.addWidget(&m_legend);
}

void RosterWindow::BuildBalance(QVBoxLayout& layout) {
    const std::vector<std::string> headings = BalanceHeadings();
    m_balance.setColumnCount(static_cast<int>(headings.size()));
    QStringList columns;
    for (const std::string& heading : headings)
        columns << Q(heading);
    m_balance.setHorizontalHeaderLabels(columns);
    m_balance.verticalHeader()->hide();
    m_balance.setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_balance.setSelectionBehavior(QAbstractItemView::SelectRows);
    m_balance.setTabKeyNavigation(false);
    m_balance.setAccessibleName(QStringLiteral("Баланс часов"));
    m_balance.verticalHeader()->setDefaultSectionSize(GRID_ROW_HEIGHT);
    layout.addWidget(&m_balance, 1);
    m_overtime.setWordWrap(true);
    layout.addWidget(&m_overtime);
    m_warnings.setWordWrap(true);
    layout.addWidget(&m_warnings);
}

void RosterWindow::BuildButtons(QVBoxLayout& layout) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_save.setText(QStringLiteral("&Сохранить"));
    m_close.setText(QStringLiteral("&Закрыть"));
    buttons->addWidget(&m_save);
    buttons->addWidget(&m_close);
    layout.addLayout(buttons);
    connect(&m_save, &QPushButton::clicked, this, [this] { Save(); });
    connect(&m_close, &QPushButton::clicked, this, &QDialog::close);
    // The fields in reading order, then the grid, the balance and the buttons.
    QWidget* const order[] = {&m_saved,     &m_name, &m_pattern, &m_start,   &m_shifts, &m_accounting,
                              &m_weekHours, &m_year, &m_grid,    &m_balance, &m_save,   &m_close};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    m_save.setAutoDefault(false);
    m_close.setAutoDefault(false);
}

void RosterWindow::ListSaved(const std::filesystem::path& file) {
    m_saved.clear();
    m_saved.addItem(QStringLiteral("Новый график"));
    for (const StoredRoster& stored : ListUserRosters(m_folder)) {
        m_saved.addItem(Q(stored.name), QString::fromStdString(stored.file.string()));
        if (!file.empty() && stored.file == file)
            m_saved.setCurrentIndex(m_saved.count() - 1);
    }
}

void RosterWindow::LoadSaved(int index) {
    const QString file = m_saved.itemData(index).toString();
    if (file.isEmpty())
        return;
    const ReadRosterResult read = ReadRosterFileAt(file.toStdString());
    if (!read.contents) {
        Say(read.error, true);
        return;
    }
    Show(read.contents->roster);
}

void RosterWindow::Show(const Roster& roster) {
    m_filling = true;
    m_name.setText(Q(roster.name));
    m_pattern.setText(Q(CycleText(roster)));
    m_start.setText(Q(DottedDateText(roster.start)));
    m_shifts.setText(Q(ShiftsFieldText(roster)));
    m_changedDays = roster.changedDays;
    m_filling = false;
    Recount();
}

std::optional<Roster> RosterWindow::EditedRoster(std::string& error) const {
    Roster roster;
    roster.name = m_name.text().toStdString();
    ParsedPattern pattern = ParsePattern(m_pattern.text().toStdString());
    if (!pattern.error.empty()) {
        error = "Цикл: " + pattern.error;
        return std::nullopt;
    }
    roster.cycle = std::move(pattern.codes);
    const ParsedDate start = ParseDate(m_start.text().toStdString());
    if (!start.date) {
        error = "Начало: " + DateTextErrorText(start.error);
        return std::nullopt;
    }
    roster.start = *start.date;
    for (const Shift& shift : DefaultShifts())
        roster.SetShift(shift);
    for (const QString& word :
         m_shifts.text().split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
        ParsedShift shift = ParseShift(word.toStdString());
        if (!shift.shift) {
            error = "Смены: «" + word.toStdString() + "»: " + shift.error;
            return std::nullopt;
        }
        roster.SetShift(std::move(*shift.shift));
    }
    roster.changedDays = m_changedDays;
    return roster;
}

void RosterWindow::Refresh() {
    Recount();
}

void RosterWindow::Recount() {
    if (m_filling)
        return;
    std::string error;
    const std::optional<Roster> roster = EditedRoster(error);
    m_save.setEnabled(roster.has_value());
    if (!roster) {
        Say(error, true);
        return;
    }
    const int year = m_year.value();
    BalanceRequest request;
    request.period = {{year, 1, 1}, {year, 12, 31}};
    request.weekHours = m_weekHours.value();
    request.accounting = ACCOUNTINGS[static_cast<std::size_t>(std::max(m_accounting.currentIndex(), 0))];
    const RosterCalendar calendar(m_doc.Calendar());
    const RosterBalance balance = CountRoster(*roster, calendar, request);
    FillGrid(MakeRosterYearGrid(*roster, calendar, request.absences, balance, year), *roster);
    FillBalance(balance);
    Say({}, false);
}

void RosterWindow::FillGrid(const RosterYearGrid& grid, const Roster& roster) {
    const std::vector<std::string> codes = WorkedCodes(roster);
    m_grid.setAccessibleName(Q("Сетка графика, " + std::to_string(grid.year) + " год"));
    for (int month = 0; month < 12; ++month) {
        const auto& days = grid.months[static_cast<std::size_t>(month)];
        for (int day = 0; day < 31; ++day) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            if (static_cast<std::size_t>(day) < days.size()) {
                const RosterYearDay& cell = days[static_cast<std::size_t>(day)];
                item->setText(Q(cell.code));
                item->setBackground(ColourOf(cell, codes));
                if (cell.state == RosterDayState::HolidayShift)
                    item->setForeground(HOLIDAY_TEXT);
                item->setData(Qt::AccessibleTextRole, Q(cell.spoken));
                item->setToolTip(Q(cell.spoken));
            } else {
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(palette().window());
            }
            m_grid.setItem(month, day, item);
        }
    }
    m_legend.setText(Q(LegendText(codes)));
}

void RosterWindow::FillBalance(const RosterBalance& balance) {
    const std::vector<std::string> headings = BalanceHeadings();
    m_balance.setRowCount(static_cast<int>(balance.rows.size()));
    for (std::size_t r = 0; r < balance.rows.size(); ++r) {
        const BalanceRow& row = balance.rows[r];
        const std::vector<std::string> cells = BalanceCells(row);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(Q(cells[c]));
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                          : Qt::AlignRight | Qt::AlignVCenter);
            // The first cell says the whole row; each other one its column and value.
            item->setData(
                Qt::AccessibleTextRole,
                Q(c == 0 ? SpokenBalanceRow(row) : headings[c] + " " + (cells[c].empty() ? "—" : cells[c])));
            if (row.accountingPeriod) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            m_balance.setItem(static_cast<int>(r), static_cast<int>(c), item);
        }
    }
    m_overtime.setText(Q(OvertimeLine(balance)));
    std::string warnings;
    for (const std::string& warning : BalanceWarnings(balance))
        warnings += (warnings.empty() ? "" : "\n") + warning;
    m_warnings.setText(Q(warnings));
}

void RosterWindow::Save() {
    std::string error;
    std::optional<Roster> roster = EditedRoster(error);
    if (!roster) {
        Say(error, true);
        return;
    }
    if (roster->name.empty()) {
        Say("Дайте графику название, чтобы сохранить его.", true);
        m_name.setFocus(Qt::OtherFocusReason);
        return;
    }
    if (const char* problem = RosterNameProblem(roster->name)) {
        Say("Название: " + Tr(problem), true);
        return;
    }
    const SavedRoster saved = SaveUserRoster(m_folder, *roster);
    if (!saved.error.empty()) {
        Say(saved.error, true);
        return;
    }
    ListSaved(saved.file);
    Say("Сохранено: " + saved.file.string(), false);
}

void RosterWindow::Say(const std::string& text, bool problem) {
    m_message.setText(Q(text));
    m_message.setStyleSheet(problem ? QStringLiteral("color: #b3261e") : QString());
}
