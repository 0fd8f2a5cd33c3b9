#pragma once
// "Query Results": a query's result lines under its heading. OK writes them to the job log and,
// when asked, appends them to the fit and query results; whether to make a relationship is left
// to the query command.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DQueryResults : public CDialog
{
public:
    static constexpr UINT IDD = IDD_QUERY_RESULTS;

    DQueryResults(CTDoc& doc, const CString& heading, const CStringArray& lines, bool allowRelationship,
                  CWnd* parent = nullptr);

    // The two choices last for the program's run.
    static int s_bAppendToReport;
    static int s_bCreateRelationship;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    CTDoc& m_doc;
    CString m_heading;
    const CStringArray& m_lines;
    bool m_bAllowRelationship;
};
