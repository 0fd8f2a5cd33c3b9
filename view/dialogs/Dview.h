#pragma once
// "Point of View": a modeless panel of spin buttons that zooms, pans and turns the current view by
// the job's steps. Every one acts on whatever view and job are current, and frees itself when closed.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Dview : public CDialog
{
public:
    static constexpr UINT IDD = IDD_POINT_OF_VIEW;

    Dview();
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

    // The current view, when there is one, updates itself.
    static void RedrawView();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnZoom(NMHDR* header, LRESULT* result);
    void OnPanX(NMHDR* header, LRESULT* result);
    void OnPanY(NMHDR* header, LRESULT* result);
    void OnTurn(UINT id, NMHDR* header, LRESULT* result);
};
