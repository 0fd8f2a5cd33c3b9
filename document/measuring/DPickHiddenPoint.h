#pragma once
// "Pick Hidden Point Bar": the operator chooses one of the job's hidden-point bars. The last bar
// picked is offered again at the next opening.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;

class DPickHiddenPoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PICK_HIDDEN_POINT;

    explicit DPickHiddenPoint(CTDoc& document, CWnd* parent = nullptr);

    // The chosen line after OK; -1 when none was selected.
    int m_nBar = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    CTDoc& m_document;
};
