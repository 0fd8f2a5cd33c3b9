#pragma once
// "PolySurf": the modeless property dialog of a mesh surface, one per surface on its properties
// tracker. It renames the surface and edits its colour map's legend switches; "Close" applies first.
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class ColorSurfDisplayOpt;
class PolySurf;

class PolySurfDialog : public CDialog, public DynamicDialogUpdate, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_POLY_SURF;
    explicit PolySurfDialog(ModelessDialogTracker* tracker);

    void SetSurface(PolySurf* surface);
    // The name from the control; the surface rebuilt, relabelled and redrawn.
    void Update();
    // The three legend switches into the surface (non-zero is on), then Update.
    void ApplyDisplayOptions(const ColorSurfDisplayOpt& options);
    // The job changed: the surface's name and source shown again.
    void UpdateDialog() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override { Update(); }
    void OnCancel() override;
    void PostNcDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

private:
    void OnDisplayOptions();

    CString m_nameText;
    CString m_sourceText;
    PolySurf* m_surface = nullptr;
};
