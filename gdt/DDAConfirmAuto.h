#pragma once
// "GD&T Datum Alignment": confirms the automatically chosen datums and the two options of the move;
// "Let Me Choose..." opens the manual choice (at once when there is no automatic choice).
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

class DatumBucket;

class DDAConfirmAuto : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DA_CONFIRM_AUTO;
    // Posted to itself: runs "Let Me Choose...".
    static constexpr UINT kMsgLetMeChoose = WM_APP + 1;

    explicit DDAConfirmAuto(DatumBucket& datums, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnLetMeChoose();
    LRESULT OnLetMeChooseMessage(WPARAM, LPARAM);

public:
    // Set by the caller when the datums are empty: the manual choice opens as soon as the dialog is up.
    int m_openManualAtOnce = 0;

private:
    DatumBucket& m_datums;
    CFont m_boldFont;
    // The three levels' datums, in bold.
    CStatic m_primaryStatic;
    CStatic m_secondaryStatic;
    CStatic m_tertiaryStatic;
    CString m_primaryText;
    CString m_secondaryText;
    CString m_tertiaryText;

public:
    // Read after OK: "Generate Quick Report with Results" and "Prompt for Additional Objects to Move".
    int m_quickReport = 0;
    int m_promptForObjects = 0;
};
