#pragma once

#include <QImage>

// The mode-tab strip: 32 x 24 frames in 2 columns and 2 rows: calendar sheet and day sheet with a clock in
// colour (row 0), the same two in grey for the inactive tab (row 1).
QImage DrawTabIcons();
