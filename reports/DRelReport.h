#pragma once
// The relationship report window of a collection: a modeless window on the collection's
// relationship list, which keeps it among its open report windows. Its grid shows the shown
// relationships kind by kind, out-of-tolerance values coloured; it exports the grid to a workbook
// and the report to an HTML file, and prints the grid. While it is open, the list's shown relationships count as on
// show and are evaluated whenever they change.
#include "controls/grid/CGridControl.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

#include <utility>
#include <vector>

class BlobRef;
class CollectionRef;
class GroupToGroupRel;
class PointToPointRel;
class FrameToFrameRel;
class PointsToObjectsRel;
class RelationshipWrapper;

class DRelReport : public CGXPrintSupportDialog
{
public:
    static constexpr UINT IDD = IDD_RELATIONSHIP_REPORT;
    // Grid columns: 0 row headers and 15 hidden, 1 and 14 margins, 2-3 names, 4-13 values.
    static constexpr ROWCOL kFirstColumn = 2;
    static constexpr ROWCOL kLastColumn = 13;
    static constexpr COLORREF kTitleBackground = 0xFF0000;
    static constexpr COLORREF kTitleText = 0xFFFFFF;
    static constexpr COLORREF kOutOfTolerance = 0x6464FF;

    explicit DRelReport(RelationshipWrapper& owner);
    ~DRelReport() override = default;

    // Evaluates the shown relationships of the list that need it and rebuilds the grid.
    void Refresh();
    RelationshipWrapper& GetOwnerList() const { return m_owner; }
    bool IgnoresTolerances() const { return m_bIgnoreTolerances != 0; }
    CGridControl& GetGrid() { return m_grid; }
    // Mark mode of the HTML report: 1 when tolerances are ignored, else 2 with the job's monochrome
    // HTML option, else 0.
    int GetHtmlMarkMode() const;

    // The owner asks these when a collection or an object leaves the job: the window shows the list
    // as it is, so no removal closes it.
    bool DependsOnCollection(const CollectionRef&) const { return false; }
    bool DependsOnObject(const BlobRef&) const { return false; }
    // An object moved to another place in the job: the window keeps no reference to it.
    void OnReferenceChanged(const BlobRef&, const BlobRef&) {}

    // Leaves the owner's list of report windows before the window goes.
    BOOL DestroyWindow() override;

    // Printing passes to the grid.
    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { DestroyWindow(); }
    void OnCancel() override { DestroyWindow(); }
    void PostNcDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    void OnExcel();
    void OnHtml();
    void SetColumnWidths();

    // The sections, each appending its rows (DRelReportSections.cpp).
    void AddPointToPointSection();
    // A tolerance that is not active falls back to the group's, for a member of a group.
    void AddPointPairRow(PointToPointRel& relationship, GroupToGroupRel* group = nullptr);
    // One table of a group's shown pairs, expressed in the group's reporting frame.
    void AddGroupToGroupTable(GroupToGroupRel& relationship);
    void AddPointToObjectSection();
    void AddPointsToObjectsSummaries();
    void AddPointDeviationTable(PointsToObjectsRel& relationship);
    // The frame-to-frame tables and the direction table (DRelReportPairSections.cpp).
    void AddFrameToFrameTable(FrameToFrameRel& relationship);
    void AddDirectionSection();
    // A title row over the columns, title style; its row.
    ROWCOL AddTitleRow(const CString& title, ROWCOL lastTitleColumn, const CString& rightText);
    // A heading row of covered column groups, each given by its first column; its row.
    ROWCOL AddHeadingRow(const std::vector<std::pair<ROWCOL, CString>>& groups, ROWCOL lastColumn = kLastColumn);
    // The frame of a table from its title row to its last row, the group borders, and an empty row.
    void CloseTable(ROWCOL titleRow, const std::vector<ROWCOL>& groupColumns);
    void MarkOutOfTolerance(ROWCOL row, ROWCOL col);
    int JobDecimals() const;

    CGridControl m_grid;
    RelationshipWrapper& m_owner;
    int m_bIgnoreTolerances = 0;
};
