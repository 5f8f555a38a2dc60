#pragma once

#include <QString>

class QPrinter;

// Why a print job that could not be started failed, in the user's words: the output file's folder or
// rights, or the printer that refused the job.
[[nodiscard]] QString PrintFailureReason(const QPrinter& printer);
