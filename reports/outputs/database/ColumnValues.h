#pragma once
// A plan's value text as a statement parameter of its column's SQL type, converted here so that every
// driver gets the same value: a whole number for the integer kinds, a number for the floating and decimal
// kinds, a date and time for the date and timestamp kinds, the text itself for every other kind.
#include "platform/core/CString.h"
#include "reports/outputs/database/CDTKDatabase.h"

// False when the text is no value of the column's kind or lies outside its range.
bool MakeColumnParameter(short sqlType, const CString& text, CDTKParameter& parameter);

// The whole text (blanks around it aside) as a finite number.
bool ReadNumberText(const CString& text, double& value);
// The whole text as a whole number within [lowest, highest], written as one or as a decimal of one ("7.000").
bool ReadWholeNumberText(const CString& text, long long lowest, long long highest, long long& value);
