#pragma once
// Cells the GD&T checks' report tables share: centred headings, bordered text and datum tiers.
#include "platform/core/CString.h"

class DatumList;
class GReportTable;

namespace ReportCells
{
constexpr int kCentre = 1;
constexpr int kLineAbove = 1;
constexpr int kLineBelow = 2;

// Decimals of the current job, 60 % wide, the title as given.
void StartTable(GReportTable& table, const CString& title);
void AddCentredText(GReportTable& table, int row, int column, const CString& text, int span,
                    int borders = kLineAbove);
void AddBorderedText(GReportTable& table, int row, int column, const CString& text, int span = 1);
// The tier's datum references as "A(M),B".
CString TierText(const DatumList& list);
} // namespace ReportCells
