#pragma once
// "GD&T Datum Alignment", the manual choice: the datums of an existing feature check, or datums
// assigned to the primary, secondary and tertiary levels one by one. It works on a copy of the
// caller's datums and writes them back only on OK; "Choose For Me..." answers kChooseForMe and
// shows the confirmation dialog again.
#include "gdt/DatumAlignmentLists.h"
#include "gdt/DatumBucket.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

class DDAConfirmAuto;
class DatumRef;

class DDAManual : public CDialog
{
public:
    static constexpr UINT IDD = IDD_DA_MANUAL;
    static constexpr int kChooseForMe = 3;
    // Posted to itself when it opens: hides the confirmation dialog.
    static constexpr UINT kMsgHideParent = WM_APP + 1;
    // Posted by the lists: a check row became selected; a datum's check box changed.
    static constexpr UINT kMsgCheckSelected = WM_APP + 2;
    static constexpr UINT kMsgDatumChecked = WM_APP + 3;

    DDAManual(DatumBucket& datums, DDAConfirmAuto* parent);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    // Shows the working datums in the three texts and in the datum list.
    void RefreshSelection();
    int LevelOf(const DatumRef& datum) const;
    void RemoveFromAllLevels(const DatumRef& datum);

    LRESULT OnHideParent(WPARAM, LPARAM);
    LRESULT OnCheckSelected(WPARAM, LPARAM);
    LRESULT OnDatumChecked(WPARAM, LPARAM);
    void OnChooseForMe();

    // The confirmation dialog, the parent window.
    DDAConfirmAuto* Confirmation() const;

    DatumBucket& m_callerBucket;
    DatumBucket m_workBucket;
    CFont m_boldFont;
    // The working datums of the three levels, in bold.
    CStatic m_primaryStatic;
    CStatic m_secondaryStatic;
    CStatic m_tertiaryStatic;
    CString m_primaryText;
    CString m_secondaryText;
    CString m_tertiaryText;
    CDACheckList m_checkList;
    CDADatumList m_datumList;

public:
    // "Generate Quick Report with Results" and "Prompt for Additional Objects to Move": set before
    // the run, read after OK.
    int m_quickReport = 0;
    int m_promptForObjects = 0;
};
