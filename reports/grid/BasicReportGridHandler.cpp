/*
 * Supplies the parts that report sheets share: page footer, header section and row refitting.
 * AddHeaderSection lays three rows out as a logo block in columns 1 to 3, editable title blocks
 * from column 4 on and a program logo in the column before the last. Derived handlers list rows in
 * refitRows, which AdjustRows works through later, once the text is in place.
 */
#include "reports/grid/BasicReportGridHandler.h"

#include "app/CTApp.h"
#include "controls/grid/CGridControl.h"
#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "olmarek/StringHelper.h"
#include "platform/paths/AppFolders.h"
#include "reports/ReportImages.h"
#include "reports/ReportOptions.h"
#include "reports/ReportUnits.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(BasicReportGridHandler, GridHandler)

void BasicReportGridHandler::SetupHeaderFooter(CGXProperties* properties)
{
    properties->GetHeader().Empty();
    CGXProperties::PrintBlock& footer = properties->GetFooter();
    footer.Empty();
    for (int c = 1; c <= 3; ++c)
        footer.SetText(1, c, " ");
    CTDoc* doc = GetCurrentDoc();
    // Without a document or a working frame the footer is still built, with an empty frame name.
    Blob* frame = doc ? doc->GetWorkingFrameObject() : nullptr;
    footer.SetText(2, 1, StringHelper::GetCurrentTimeString());
    footer.SetText(2, 2, "WORKING FRAME: " + (frame ? frame->GetFullName() : CString()));
    footer.SetText(2, 3, "$P/$N");
    CString program;
    program.Format("%s %s", BKWLang.Get("Veltrane").GetString(),
                   GetTheApp() ? GetTheApp()->GetVersion().GetString() : "");
    footer.SetText(3, 1, program);
    footer.SetText(3, 2, UnitsLine(doc));

    properties->SetMargins(54, 18, 54, 18);
    properties->m_blackWhite = false;
    properties->m_centerHorizontal = true;
    properties->SetDisplayHorzLines(false);
    properties->SetDisplayVertLines(false);
    properties->m_printFrame = true;
}

void BasicReportGridHandler::AdjustRows(CGridControl* grid)
{
    for (ROWCOL row : refitRows) {
        grid->ResizeRowHeightsToFit(CGXRange(row, 0, row, CGXRange::kMax));
        // The extra height goes on after the fit, as it is added to what the fit has left.
        grid->SetRowHeight(row, grid->GetRowHeight(row) + 28);
    }
}

void BasicReportGridHandler::MakeEditableBlock(CGridControl* grid, ROWCOL row, ROWCOL firstCol, ROWCOL lastCol)
{
    // The block acts as one cell from here on; style and text go to its first cell.
    grid->SetCoveredCellsRowCol(row, firstCol, row, lastCol);
    grid->RegisterControl(CGXStyle::ControlEdit);
    // Lifts the read-only setting that the report window gives its standard style.
    grid->SetStyleRange(CGXRange(row, firstCol), CGXStyle()
                                                     .SetControl(CGXStyle::ControlEdit)
                                                     .SetInterior(kWhite)
                                                     .SetReadOnly(false)
                                                     .SetAutoSize(true)
                                                     .SetWrapText(true)
                                                     .SetAllowEnter(true)
                                                     .SetUserAttribute(kTooltipAttribute,
                                                                       BKWLang.Get("Click to Edit this Section")));
}

void BasicReportGridHandler::AddHeaderSection(CGridControl* grid, ROWCOL p, const CStringArray& lines)
{
    // The title block ends at column c - 2 and starts at 4, so the grid needs six columns or more.
    const ROWCOL c = grid->GetColCount();
    // Read once before the loop, which changes this very row: a height of 20 makes all three rows
    // 40.
    const int height = grid->GetRowHeight(p) * 2;
    for (ROWCOL r = p; r <= p + 2; ++r)
        grid->SetRowHeight(r, height);

    ReportOptions* options = ReportOptions::Get();
    CDibSection logo;
    // Without options or a readable image the cells stay uncovered and empty.
    if (options && LoadImageFile(platform::LocalPath(options->GetLogoFilename()), logo)) {
        grid->SetCoveredCellsRowCol(p, 1, p + 1, 3);
        grid->SetImageCell(p, 1, logo, 3);
    }
    grid->SetCoveredCellText(p + 2, 1, 3, options ? options->GetCompanyByline() : CString());
    grid->SetStyleRange(CGXRange(p + 2, 1),
                        CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter).SetVerticalAlignment(CGXStyle::AlignVCenter));
    CDibSection programLogo;
    if (LoadBitmapResource(IDB_PROGRAM_LOGO, programLogo)) {
        grid->SetCoveredCellsRowCol(p, c - 1, p + 2, c - 1);
        grid->SetImageCell(p, c - 1, programLogo, 16);
    }

    // Each row is a block of its own, so the three titles are edited separately.
    for (ROWCOL r = p; r <= p + 2; ++r) {
        MakeEditableBlock(grid, r, 4, c - 2);
        grid->SetStyleRange(CGXRange(r, 4), CGXStyle()
                                                 .SetFontSize(12)
                                                 .SetHorizontalAlignment(CGXStyle::AlignCenter)
                                                 .SetVerticalAlignment(CGXStyle::AlignVCenter));
    }
    // A single line is centred by the middle row; of a longer list, lines beyond the third are
    // dropped.
    if (lines.GetSize() == 1) {
        grid->SetCellText(p + 1, 4, lines.GetAt(0));
    } else {
        for (INT_PTR i = 0; i < lines.GetSize() && i < 3; ++i)
            grid->SetCellText(p + ROWCOL(i), 4, lines.GetAt(i));
    }

    // Vertical lines stand before the logo, before and after the titles and at the right edge; two
    // horizontal ones close the frame.
    grid->SetLeftBorder(p, p + 2, 1, 1, kBlack);
    grid->SetLeftBorder(p, p + 2, 4, 1, kBlack);
    grid->SetRightBorder(p, p + 2, c - 2, 1, kBlack);
    grid->SetTopBorder(p, 1, c, 1, kBlack);
    grid->SetBottomBorder(p + 2, 1, c, 1, kBlack);
    grid->SetRightBorder(p, p + 2, c, 1, kBlack);
}
