#pragma once
// "Required Motion": the three read-outs of an open build-target prompt, repeated in a font that grows
// with the window. Modeless, one per prompt (its tracker); it deletes itself when its window is gone.
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/NewColorStatic.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "res/resource.h"

class DMPLargePointBuild : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_MP_LARGE_POINT_BUILD;
    static constexpr UINT_PTR kLayoutTimer = 1200;

    explicit DMPLargePointBuild(ModelessDialogTracker* tracker);

    // The three texts with their states (0 within, 1 outside, 2 no limit); fewer than three texts
    // change nothing.
    void ShowValues(const CString* texts, int count, const int states[3]);
    void ClearValues();
    void SetPolarLabels();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnTimer(UINT_PTR id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnOK() override {}
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    void Layout();

    NewColorStatic m_readouts[3];
    NewColorStatic m_labels[3];
    CFont m_font;
    bool m_ready = false;
};

// The colours of a read-out in a state, shared by both windows: text colour of row k and background.
COLORREF BuildReadoutTextColor(int row, int state);
COLORREF BuildReadoutBackground(int state);
