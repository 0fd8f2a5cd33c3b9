#pragma once
// The grid report window: shows a report grid that a report generator fills or that a report
// document stored, exports it to a workbook or a PDF file and, for a freshly generated report,
// saves it as a report document of a collection. Unseen it fills a grid and stores it into the
// report document, writes it to a PDF file or adds a stored grid to an open PDF document, then
// closes itself.
#include "controls/grid/CGridControl.h"
#include "document/remote/RemoteVXWndViewable.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CButton.h"
#include "platform/ui/docking/CExtStatusControlBar.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

#include <memory>
#include <vector>

class CGridControlArchiver;
class FitQueryReportGridHandler;
class GenericReportGridHandler;
class GridHandler;
class PDFExporter;
class VXReportDoc;

class DFancyGridReport : public CGXPrintSupportDialog, public ModelessDialogHelper, public RemoteVXWndViewable
{
    DECLARE_DYNAMIC(DFancyGridReport)
public:
    static constexpr UINT IDD = IDD_FANCY_GRID_REPORT;
    enum Mode {
        ShowStored = 0,     // restored from the archive, stays open
        Generate = 1,       // filled by the handler, stored unless save is enabled, stays open
        GenerateStored = 2, // filled quietly, stored, closes
        GeneratePdf = 3,    // filled quietly, written to the handler's PDF file, closes
        AppendToPdf = 4,    // restored, added to the exporter's open document, closes
        FitQuery = 5,       // filled by the fit and query handler, stays open
    };
    // The window's own messages: the mode's action.
    static constexpr UINT WM_MODE_ACTION = 1046;

    DFancyGridReport(ModelessDialogTracker* tracker, CGridControlArchiver* archive);
    DFancyGridReport(ModelessDialogTracker* tracker, CGridControlArchiver* archive, PDFExporter* exporter);
    // The window owns the handler; the mode, read through the pointer, is Generate, GenerateStored or
    // GeneratePdf.
    DFancyGridReport(ModelessDialogTracker* tracker, GenericReportGridHandler* handler, CGridControlArchiver* archive,
                     const int* mode);
    // The fit and query results; the window owns the handler and has no archive.
    DFancyGridReport(ModelessDialogTracker* tracker, FitQueryReportGridHandler* fitQueryHandler);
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
    // The operator edited a cell since the grid was last stored.
    bool IsModified() const { return m_modified; }
    CExtStatusControlBar& GetStatusBar() { return m_statusBar; }

    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    // The rows are fitted to their contents for the printer; the end of printing gives the screen
    // its row heights back.
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

protected:
    // Binds the five buttons.
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnDestroy() override;
    void OnGridRButtonClicked(ROWCOL row, ROWCOL col, int x, int y) override;

private:
    LRESULT OnModeAction(WPARAM, LPARAM);
    // An edit cell's editing ended: the row grows to its text and the grid counts as modified.
    LRESULT OnCellEditEnded(WPARAM row, LPARAM col);
    void OnPrintGrid();
    void CreateStatusBar();
    void OnExcelExport();
    void OnPdfExport();
    void OnSave();
    void StoreGrid();

    CGridControl m_grid;
    CButton m_printButton;
    CButton m_excelButton;
    CButton m_doneButton;
    CButton m_pdfButton;
    CButton m_saveButton;
    std::unique_ptr<GridHandler> m_handler;
    int m_mode = ShowStored;
    CGridControlArchiver* m_archive = nullptr;
    PDFExporter* m_exporter = nullptr;
    bool m_saveEnabled = false;
    VXReportDoc* m_saveTarget = nullptr;
    bool* m_written = nullptr;
    CString* m_error = nullptr;
    bool m_modified = false;
    CExtStatusControlBar m_statusBar;
    int m_rightMargin = 0;
    int m_bottomMargin = 0;
};
