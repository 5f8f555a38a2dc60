#pragma once

#include "Bitmap.h"

#include <memory>
#include <vector>

// Equal frames cut from one strip, row by row, left to right.
using FrameList = std::vector<std::unique_ptr<Bitmap>>;
