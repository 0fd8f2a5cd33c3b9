/*
 * Shows a mesh surface's name, source and counts, and writes edits back to it. SetSurface must
 * come first: it stores the surface and fills the strings that DoDataExchange moves to and from
 * the controls. The legend and display-option paths both end in Update, so they also take in the
 * name being typed and rebuild the drawing. The surface is borrowed, not owned.
 */
#include "objects/PolySurfDialog.h"

#include "document/CTDoc.h"
#include "kernel/IwPolyBrep.h"
#include "objects/ColorSurfDisplayOpt.h"
#include "objects/PolySurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

#include <functional>

namespace
{
// A namespace-scope object, so the layout is registered during static initialisation without an
// explicit call.
const platform::DialogRegistration polySurfDialog([] {
    return platform::DialogTemplate(PolySurfDialog::IDD, "PolySurf", CRect(0, 0, 186, 108))
        .Static(-1, "Name:")
        .Edit(IDC_POLY_SURF_NAME)
        .Static(PolySurfDialog::kStatsId, "Stats")
        .Static(IDC_POLY_SURF_SOURCE, "Source")
        .Button(IDC_TRANSFORM, "Transform")
        .Button(IDC_POLY_SURF_DISPLAY_OPTIONS, "Display Options")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDC_POLY_SURF_UPDATE, "Update")
        .Button(PolySurfDialog::kMenuId, "Menu")
        .Button(IDCANCEL, "Close");
});
} // namespace

PolySurfDialog::PolySurfDialog(ModelessDialogTracker* tracker)
    : SurfacePropertiesDialog(IDD, tracker, {"PolySurfDialog", "PolySurf Position", IDC_TRANSFORM, kMenuId})
{
    MapCommand(IDC_POLY_SURF_DISPLAY_OPTIONS, &PolySurfDialog::OnDisplayOptions);
    MapCommand(IDC_COLOR, &PolySurfDialog::OnColor);
    // The button runs the same OnOK as the public Update, so a click and a call from code take one
    // path.
    MapCommand(IDC_POLY_SURF_UPDATE, std::function<void()>([this] { OnOK(); }));
}

void PolySurfDialog::SetSurface(PolySurf* edited)
{
    surface = edited;
    LoadCommon(edited);
    nameText = edited->GetName();
    CString source;
    edited->GetSourceName(source);
    sourceText = BKWLang.Get("Source: ") + source;
}

void PolySurfDialog::Reload()
{
    // Reads the same surface again, which replaces the dialog's strings with the surface's present
    // name and source.
    SetSurface(surface);
}

BOOL PolySurfDialog::OnInitDialog()
{
    SurfacePropertiesDialog::OnInitDialog();
    if (!surface)
        return TRUE;
    const IwPolyBrep* mesh = surface->GetMesh();
    // Counted here only. The number shown and GetFacetCount do not follow a mesh that changes
    // while the dialog is open; a surface without a mesh counts 0.
    facetCount = mesh ? int(mesh->GetPolyFaces().size()) : 0;
    const int vertices = mesh ? int(mesh->GetPolyVertices().size()) : 0;
    CString stats;
    stats.Format("%d %s   %d %s", facetCount, BKWLang.Get("Facets").GetString(), vertices,
                 BKWLang.Get("Verticies").GetString());
    if (CWnd* line = GetDlgItem(kStatsId))
        line->SetWindowText(stats);
    return TRUE;
}

void PolySurfDialog::EditLegend()
{
    if (!surface)
        return;
    // The legend's own dialog runs first, so the Update after it rebuilds the display list with
    // the new settings.
    surface->GetColorLegend().PopDialog();
    Update();
}

void PolySurfDialog::OnColor()
{
    if (!surface)
        return;
    // A colour-mapped surface is coloured by its legend, so the legend is edited instead of the
    // plain colour. The call goes to the surface, which finds its open dialog through the tracker
    // and comes back to EditLegend.
    if (surface->IsColorMapped())
        surface->OnColorScaleEdit();
    else
        surface->GetColor().ChooseColor();
    if (CTDoc* document = GetCurrentDoc())
        document->UpdateView();
}

void PolySurfDialog::DoDataExchange(CDataExchange* dx)
{
    SurfacePropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_POLY_SURF_NAME, nameText);
    DDX_Text(dx, IDC_POLY_SURF_SOURCE, sourceText);
}

void PolySurfDialog::ApplyEdits()
{
    surface->SetName(nameText);
    surface->UpdateGeometry();
    surface->UpdateTreeLabel();
    // UpdateGeometry does nothing for this type, so this call is what recompiles the facets. It
    // must come before the view is redrawn.
    surface->BuildDisplayList();
    if (CTDoc* document = GetCurrentDoc())
        document->RepaintTreeAndUpdateView();
}

void PolySurfDialog::ApplyDisplayOptions(const ColorSurfDisplayOpt& options)
{
    if (!surface)
        return;
    surface->SetLegendDisplay(options.m_showInView != 0, options.m_showPercentages != 0,
                                options.m_showFractions != 0);
    Update();
}

void PolySurfDialog::OnDisplayOptions()
{
    if (!surface)
        return;
    // The options start from the surface's present switches, so confirming without a change writes
    // back the same values. If EditDialog returns false, nothing is applied here.
    ColorSurfDisplayOpt options;
    options.m_showInView = surface->IsLegendShownInView() ? 1 : 0;
    options.m_showPercentages = surface->AreLegendPercentagesShown() ? 1 : 0;
    options.m_showFractions = surface->AreLegendFractionsShown() ? 1 : 0;
    options.SetSurfaceDialog(this);
    if (options.EditDialog())
        ApplyDisplayOptions(options);
}
