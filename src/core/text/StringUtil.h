#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace landslide
{
namespace StringUtil
{
// "1.23K", rounded down; for small counts, not for amounts.
std::string AbbreviateNumber(int value, int precisionDigits, bool trimZeroPrecision);
double RoundDown(double number, int places);
double RoundFactor(int places);
std::string AddCommasAtThousands(int value);
// "1,234.5": grouped, with at most two decimals.
std::string FormatDecimal(double value);
std::string TrimTrailingZeroes(std::string_view str);
std::string FirstLetterToUpper(std::string_view str);
std::string GenerateUID();
std::string FormatPrice(std::string_view code, std::string_view price);
std::string Obfuscate(std::string_view sourceString, char obfuscationChar, int charsToExposeAtStart,
                      int charsToExposeAtEnd);

// The separator goes in only between two texts that are not empty.
std::string AppendWithSubstring(std::string_view original, std::string_view append, std::string_view substring);
std::string AppendWithNewLines(std::string_view original, std::string_view append, int newlines = 1);
std::string AppendWithSpaces(std::string_view original, std::string_view append, int spaces = 1);
std::string AppendWithCommas(std::string_view original, std::string_view append);
}

namespace ColorUtil
{
// "RRGGBB". A text that does not start with six such digits reads as black.
std::string ColorToHex(Color color);
Color HexToColor(std::string_view hex);
}
}
