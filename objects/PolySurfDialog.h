#pragma once
// "PolySurf": the modeless property dialog of a mesh surface, one per surface on its properties
// tracker. It shows the facet and vertex counts, renames the surface, opens its placement dialog,
// its colour or legend editor and its colour map's legend switches, and offers its context menu;
// "Close" applies first.
#include "document/transform/TransformDialogTracker.h"
#include "objects/DynamicDialogUpdate.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class ColorSurfDisplayOpt;
class PolySurf;

class PolySurfDialog : public CDialog,
                       public TransformDialogTracker,
                       public DynamicDialogUpdate,
                       public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_POLY_SURF;
    // The counts line and the context-menu button.
    static constexpr UINT kStatsId = 5176;
    static constexpr UINT kMenuId = 169;
    explicit PolySurfDialog(ModelessDialogTracker* tracker);

    void SetSurface(PolySurf* surface);
    // The name from the control; the surface rebuilt, relabelled and redrawn.
    void Update();
    // The three legend switches into the surface (non-zero is on), then Update.
    void ApplyDisplayOptions(const ColorSurfDisplayOpt& options);
    // The legend's own settings dialog, then Update.
    void EditLegend();
    // The job changed: the surface's name and source shown again, and its placement in the open
    // placement dialog.
    void UpdateDialog() override;
    // An edited placement from the placement dialog: onto the surface, then the tree and view.
    void OnTransformChanged(const Transform& transform) override;
    // Facets counted when the dialog opened.
    int GetFacetCount() const { return m_facetCount; }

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
    void OnTransform();
    void OnColor();
    void OnMenu();

    CString m_nameText;
    CString m_sourceText;
    int m_facetCount = 0;
    PolySurf* m_surface = nullptr;
};
