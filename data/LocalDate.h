#pragma once

// Today's date on the local clock.
struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

[[nodiscard]] LocalDate CurrentLocalDate();
