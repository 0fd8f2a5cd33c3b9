#pragma once
// The grid report window: shows a report grid that a report generator fills or that a report
// document stored, exports it to a workbook or a PDF file and, for a freshly generated report,
// saves it as a report document of a collection. Unseen it fills a grid and stores it into the
// report document, writes it to a PDF file or adds a stored grid to an open PDF document, then
// closes itself.
#include "controls/grid/CGridControl.h"
#include "controls/grid/GridDialog.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "res/resource.h"

#include <memory>

class CGridControlArchiver;
class GenericReportGridHandler;
class GridHandler;
class PDFExporter;
class VXReportDoc;

class DFancyGridReport : public GridDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
public:
    static constexpr UINT IDD = IDD_FANCY_GRID_REPORT;
    enum Mode {
        ShowStored = 0,     // restored from the archive, stays open
        Generate = 1,       // filled by the handler, stored unless save is enabled, stays open
        GenerateStored = 2, // filled quietly, stored, closes
        GeneratePdf = 3,    // filled quietly, written to the handler's PDF file, closes
        AppendToPdf = 4,    // restored, added to the exporter's open document, closes
    };
    // The window's own messages: the mode's action.
    static constexpr UINT WM_MODE_ACTION = 1046;

    DFancyGridReport(ModelessDialogTracker* tracker, CGridControlArchiver* archive);
    DFancyGridReport(ModelessDialogTracker* tracker, CGridControlArchiver* archive, PDFExporter* exporter);
    // The window owns the handler; the mode is Generate, GenerateStored or GeneratePdf.
    DFancyGridReport(ModelessDialogTracker* tracker, GridHandler* handler, CGridControlArchiver* archive, int mode);
    ~DFancyGridReport() override;

    // Makes the window in the dialog font. A window of a mode that stays open is shown; the others
    // do their action and close before this returns. False (window deleted) when it could not be made.
    static bool Open(DFancyGridReport* window);

    // Before the window is made: a generated report that the operator saves with "Save" into the
    // target document, instead of being stored at once.
    void SetSaveTarget(bool enable, VXReportDoc* target);

    // Where a PDF output (GeneratePdf) reports success (true) or its failure's reason.
    void SetExportResult(bool* written, CString* error) { m_written = written, m_error = error; }

    CGridControl& GetGrid() { return m_grid; }
    int GetMode() const { return m_mode; }
    // "VX Report - <name>.pdf" for a generated report with a name, ":" made " -"; else empty.
    CString SuggestedPdfName() const;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGridRButtonClicked(ROWCOL row, ROWCOL col, int x, int y) override;

private:
    LRESULT OnModeAction(WPARAM, LPARAM);
    void OnExcelExport();
    void OnPdfExport();
    void OnSave();
    void StoreGrid();

    CGridControl m_grid;
    std::unique_ptr<GridHandler> m_handler;
    int m_mode = ShowStored;
    CGridControlArchiver* m_archive = nullptr;
    PDFExporter* m_exporter = nullptr;
    bool m_saveEnabled = false;
    VXReportDoc* m_saveTarget = nullptr;
    bool* m_written = nullptr;
    CString* m_error = nullptr;
    int m_rightMargin = 0;
    int m_bottomMargin = 0;
};
