#pragma once
// "PolySurf": the modeless property dialog of a mesh surface, one per surface on its properties
// tracker. It shows the facet and vertex counts, renames the surface, opens its placement dialog,
// its colour or legend editor and its colour map's legend switches, and offers its context menu;
// "Close" applies first.
#include "objects/ObjectPropertiesDialog.h"
#include "res/resource.h"

class ColorSurfDisplayOpt;
class PolySurf;

class PolySurfDialog : public SurfacePropertiesDialog
{
public:
    static constexpr UINT IDD = IDD_POLY_SURF;
    // The counts line and the context-menu button.
    static constexpr UINT kStatsId = 5176;
    static constexpr UINT kMenuId = 169;
    explicit PolySurfDialog(ModelessDialogTracker* tracker);

    void SetSurface(PolySurf* edited);
    // The name from the control; the surface rebuilt, relabelled and redrawn.
    void Update() { OnOK(); }
    // The name into the surface; the surface rebuilt, relabelled and redrawn.
    void ApplyEdits() override;
    // The three legend switches into the surface (non-zero is on), then Update.
    void ApplyDisplayOptions(const ColorSurfDisplayOpt& options);
    // The legend's own settings dialog, then Update.
    void EditLegend();
    // Facets counted when the dialog opened.
    int GetFacetCount() const { return facetCount; }

protected:
    void Reload() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnDisplayOptions();
    void OnColor();

    CString nameText;
    CString sourceText;
    int facetCount = 0;
    PolySurf* surface = nullptr;
};
