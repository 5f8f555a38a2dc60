#pragma once

#include "page/ExportOptions.h"

#include <filesystem>
#include <string>

class CCalendarDoc;
struct RosterPageContent;

// The printed page as a one-page PDF, painted exactly as it prints. The file appears whole or not at all;
// false with a message in `error` when it cannot be written. Needs a QGuiApplication.
bool ExportPdf(const CCalendarDoc& doc, const std::filesystem::path& file, const PdfExportOptions& options,
               std::string& error);

// The view's picture of one display mode, on white. Same guarantees as ExportPdf.
bool ExportPng(const CCalendarDoc& doc, const std::filesystem::path& file, const PngExportOptions& options,
               std::string& error);

// The printed roster as a one-page A4 PDF. Same guarantees as ExportPdf.
bool ExportRosterPdf(const RosterPageContent& content, const std::filesystem::path& file, std::string& error);
