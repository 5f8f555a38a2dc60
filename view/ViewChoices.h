#pragma once

// What the user chose for the page, remembered between starts (in Tarvelo/Tarvelo.conf under the user's
// configuration folder).
struct ViewChoices {
    bool printLegend = false;   // the printed page carries the legend and the year's holidays
    bool markShortDays = false; // the window marks shortened days with an asterisk
};

[[nodiscard]] ViewChoices LoadViewChoices();
void SaveViewChoices(const ViewChoices& choices);
