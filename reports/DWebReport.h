#pragma once
// "HTML Web Report": what the full HTML report of the active collection includes and where it goes;
// it builds the report from the template "webreporttemplate.htm" of the program folder.
#include "platform/ui/CDialog.h"
#include "reports/outputs/html/WebReportOptions.h"
#include "res/resource.h"

class CTDoc;

class DWebReport : public CDialog, public WebReportOptions
{
public:
    static constexpr UINT IDD = IDD_WEB_REPORT;

    explicit DWebReport(CTDoc* doc, CWnd* parent = nullptr);

    // Builds the report of the job's active collection at the destination from the template in
    // the program folder; false when the template or the output could not be opened (the builder
    // has told the operator) or the build failed.
    bool Generate();
    // The template in the program folder.
    static CString TemplatePath();
    // The reports folder's file named after the job file.
    static CString DefaultDestination(const CTDoc& doc);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // Closes with OK after "Generate and Browse Report", as with Cancel after "Generate Only".
    void OnGenerate(bool browse);
    void OnBrowse();
    void FillClassList();

    CTDoc* m_pDoc;
};
