/*
 * Stores the three values as given, without checking them against each other.
 */
#include "QtFont.h"

QtFont::QtFont(const QFont& font, std::string family, float emSizePoints)
    : m_font(font), m_family(std::move(family)), m_emSizePoints(emSizePoints) {}
