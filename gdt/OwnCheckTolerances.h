#pragma once
// The tolerance rows that the hole and points-to-objects checks show in their property grids (the
// thickness check shares the symmetric switch): the symmetric switch, and per characteristic its
// high limit (symmetric) or its low and high limits.
#include "document/settings/Tolerance.h"
#include "platform/core/CString.h"

#include <initializer_list>

class CExtPropertyItem;

namespace own_check_tolerances
{
// Characteristics are numbered as the hole check's; the points-to-objects components are its first
// seven. The row name and help text of a characteristic, untranslated.
const char* RowName(int characteristic);
const char* HelpText(int characteristic);
// True for the seven position characteristics, which lie in "Position" inside "Tolerance".
bool IsPosition(int characteristic);

// A pending switch of the grid: symmetric takes the property's value; switched on, each tolerance
// becomes symmetric about 0 at the larger of its two magnitudes (both limits on). Switched off, the
// limits stay.
void ApplySymmetricSwitch(int& symmetric, int symmetricProperty, Tolerance* tolerances, size_t count);
// Brings each tolerance into its form, both limits on: symmetric high |high|, low -|high|; else
// high |high|, low -|low|. True when a limit value changed.
bool Normalize(int symmetric, Tolerance* tolerances, size_t count);

// "SymmetricTolerances" under "Tolerance", bound to the property switch.
void AddSymmetricSwitch(CExtPropertyItem& store, int& symmetricProperty);
// The characteristic's rows under the category path (translated names): the high limit when
// symmetric, else the low limit then the high limit.
void AddRows(CExtPropertyItem& store, int characteristic, Tolerance& tolerance, bool symmetric,
             std::initializer_list<CString> path);
} // namespace own_check_tolerances
