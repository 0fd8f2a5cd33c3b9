#pragma once
// Reading the module's comma-separated text files: items by 1-based column, numbers read from the
// longest leading decimal part of an item. Items of any length and content are safe to read.
#include "platform/core/CString.h"

namespace hullbay
{

// The item at the 1-based column of the line; empty when the line has fewer items.
CString CsvItem(const CString& line, int column);
// Leading blanks skipped, then the longest leading part that forms a decimal number (optional sign,
// digits with an optional fraction, optional exponent); 0 when there is none or it is not finite.
double LeadingNumber(const CString& text);
// LeadingNumber with its decimals cut off, held to the range of an int.
int LeadingInteger(const CString& text);

} // namespace hullbay
