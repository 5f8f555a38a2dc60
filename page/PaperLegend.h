#pragma once

// Whether the printed page carries the legend; without it the page is the plain one.
enum class PaperLegend { Without, With };
