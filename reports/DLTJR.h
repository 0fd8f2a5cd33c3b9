#pragma once
// "Laser Tracker Job Report": the printable record of a measurement-cluster session in one grid: the
// title block, the acceptance boxes (final report) or a draft warning, the part's line number, control
// code and temperatures, a table of nominals, actuals and deviations for every measurement group,
// parallelism statistics and the tracker check logs of the cluster system. It prints itself to the
// report printer when it opens. The final report is accepted with "Save and Exit" or left with
// "Return to Measurements".
#include "controls/grid/CGridControl.h"
#include "reports/print/CGXPrintSupportDialog.h"
#include "res/resource.h"

class ClusterFile;
class CTDoc;

class DLTJR : public CGXPrintSupportDialog
{
public:
    static constexpr UINT IDD = IDD_LT_JOB_REPORT;
    static constexpr const char* kReportPrinter = "KLX_Acrobat";

    DLTJR(ClusterFile& cluster, CTDoc& document, CWnd* parent = nullptr);

    // Lifts the read-only lock, writes the report and the check logs (a missing log is told), locks.
    void FillReport();
    void WriteReport();
    // The log's lines under its heading; false, with a line saying so, when it cannot be read.
    bool AppendCheckFile(const CString& path, const CString& heading);
    // Prints through the report printer, then puts the default printer back; false, after telling the
    // operator, when there is no default printer or no report printer.
    bool PrintToReportPrinter();

    void OnPrint(CPrintDC* dc, CPrintInfo* info) override;
    void OnPrepareDC(CPrintDC* dc, CPrintInfo* info) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CPrintDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CPrintDC* dc, CPrintInfo* info) override;

    CGridControl& GetGrid() { return m_grid; }

    int m_returnToMeasurements = 0;
    int m_saveMode = 0;
    CString m_lineNumberText;
    CString m_controlCodeText;
    double m_startTemperature = 0;
    double m_endTemperature = 0;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // Appends the rows; the last of them.
    ROWCOL Append(ROWCOL count);
    // One cell over the columns with the text, in the style of a title.
    void Title(ROWCOL row, ROWCOL first, ROWCOL last, const CString& text, int size, bool italic, COLORREF colour);
    void AcceptanceBox(const char* caption);
    void WriteGroup(int group);
    void OnReturn();

    ClusterFile& m_cluster;
    CTDoc& m_document;
    CGridControl m_grid;
};
