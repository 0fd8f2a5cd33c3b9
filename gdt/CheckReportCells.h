#pragma once
// Cells the GD&T checks' report tables share: centred headings, bordered text and datum tiers.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CStringArray;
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
// The colours of the program's own checks' tables: titles, messages and failures.
constexpr COLORREF kTitleColour = RGB(200, 200, 200);
constexpr COLORREF kMessageColour = RGB(255, 255, 0);
constexpr COLORREF kFailColour = RGB(255, 0, 0);
// The cell's background, when there is a cell.
void Paint(GReportTable& table, int row, int column, COLORREF colour);
// A detail table's start: the check's messages as message rows, then the "Measurement Distribution"
// title, each across 7 columns from row on.
void AddMessagesAndDistributionTitle(GReportTable& table, int& row, const CStringArray& messages);
// The tier's datum references as "A(M),B".
CString TierText(const DatumList& list);
} // namespace ReportCells
