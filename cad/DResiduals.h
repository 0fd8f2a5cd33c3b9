#pragma once
// "Residuals": a modal list of result lines under a heading. Accept (OK) takes the results, and with
// "Append to Report" ticked also adds the lines to the job's fit and query results; "Save to File"
// writes them to a residual error file. In view mode a single button, labelled OK, closes it.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CListBox.h"
#include "res/resource.h"

class DResiduals : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RESIDUALS;

    // The caller sets the lines and the heading before running it.
    explicit DResiduals(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // Adds a fit and query result item, named by the heading and holding the lines, to the active job.
    void AppendToReport();
    // Asks for a residual error file (".err") and writes the lines to it, one per line.
    void OnSaveToFile();

    // The caller's lines, read and never changed; none shows an empty list.
    const CStringArray* m_pLines = nullptr;
    CString m_strHeading;
    // 0: view mode, a single button labelled OK.
    int acceptMode = 1;
    int m_appendToReport = 0;
    CListBox m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};
