#pragma once
// The base of the program's report grid fillers: the print footer (time, working frame, page
// numbers, version, units), the framed header section with the logos, and the refitting of rows
// before output.
#include "controls/grid/GridHandler.h"
#include "platform/core/Arrays.h"

#include <vector>

class BasicReportGridHandler : public GridHandler
{
    DECLARE_DYNAMIC(BasicReportGridHandler)
public:
    void SetupHeaderFooter(CGXProperties* properties) override;
    // Each row of refitRows: its fitted height plus 28 pixels.
    void AdjustRows(CGridControl* grid) override;
    // The three-row header section at the first row, which the caller appended with the two rows
    // below it: one line goes into the middle row, else the first three lines one a row.
    void AddHeaderSection(CGridControl* grid, ROWCOL firstRow, const CStringArray& lines);

    // Colours of report sheets.
    static constexpr COLORREF kTitleBackground = 0xFF0000;
    static constexpr COLORREF kTitleText = 0xFFFFFF;
    static constexpr COLORREF kOutOfTolerance = 0x6464FF;
    static constexpr COLORREF kTruncated = 0x00FFFF;
    static constexpr COLORREF kWhite = 0xFFFFFF;
    static constexpr COLORREF kBlack = 0;
    // The user attribute that holds a cell's tooltip.
    static constexpr int kTooltipAttribute = 51022;

protected:
    // Makes a covered block of cells an editable multi-line text cell.
    static void MakeEditableBlock(CGridControl* grid, ROWCOL row, ROWCOL firstCol, ROWCOL lastCol);

    std::vector<ROWCOL> refitRows;
};
