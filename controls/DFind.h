#pragma once
// "Find": searches a report sheet's cells for a text, one match at a time. "Find Next" reads the
// controls and asks the sheet's grid for the next match (the grid kit's search); the dialog stays
// open until "Cancel" (the default button, which carries the OK command). Every run starts with an
// empty text, forward and ignoring case.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CGridControl;

class DFind : public CDialog
{
public:
    enum { IDD = IDD_FIND };
    explicit DFind(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CGridControl* m_pView = nullptr;
    BOOL m_bMatchCase = FALSE;
    BOOL m_bSearchForward = TRUE;
    CString m_strSearch;

private:
    void OnFindNext();
};
