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
    MapCommand(IDC_POLY_SURF_UPDATE, std::function<void()>([this] { OnOK(); }));
}

void PolySurfDialog::SetSurface(PolySurf* surface)
{
    m_surface = surface;
    LoadCommon(surface);
    CString source;
    surface->GetSourceName(source);
    m_sourceText = BKWLang.Get("Source: ") + source;
}

void PolySurfDialog::Reload()
{
    SetSurface(m_surface);
}

BOOL PolySurfDialog::OnInitDialog()
{
    SurfacePropertiesDialog::OnInitDialog();
    if (!m_surface)
        return TRUE;
    const IwPolyBrep* mesh = m_surface->GetMesh();
    m_facetCount = mesh ? int(mesh->GetPolyFaces().size()) : 0;
    const int vertices = mesh ? int(mesh->GetPolyVertices().size()) : 0;
    CString stats;
    stats.Format("%d %s   %d %s", m_facetCount, BKWLang.Get("Facets").GetString(), vertices,
                 BKWLang.Get("Verticies").GetString());
    if (CWnd* line = GetDlgItem(kStatsId))
        line->SetWindowText(stats);
    return TRUE;
}

void PolySurfDialog::EditLegend()
{
    if (!m_surface)
        return;
    m_surface->GetColorLegend().PopDialog();
    Update();
}

void PolySurfDialog::OnColor()
{
    if (!m_surface)
        return;
    if (m_surface->IsColorMapped())
        m_surface->OnColorScaleEdit();
    else
        m_surface->GetColor().ChooseColor();
    if (CTDoc* document = GetCurrentDoc())
        document->UpdateView();
}

void PolySurfDialog::DoDataExchange(CDataExchange* dx)
{
    SurfacePropertiesDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_POLY_SURF_NAME, m_strName);
    DDX_Text(dx, IDC_POLY_SURF_SOURCE, m_sourceText);
}

void PolySurfDialog::ApplyEdits()
{
    m_surface->SetName(m_strName);
    m_surface->UpdateGeometry();
    m_surface->UpdateTreeLabel();
    m_surface->BuildDisplayList();
    if (CTDoc* document = GetCurrentDoc())
        document->RepaintTreeAndUpdateView();
}

void PolySurfDialog::ApplyDisplayOptions(const ColorSurfDisplayOpt& options)
{
    if (!m_surface)
        return;
    m_surface->SetLegendDisplay(options.m_showInView != 0, options.m_showPercentages != 0,
                                options.m_showFractions != 0);
    Update();
}

void PolySurfDialog::OnDisplayOptions()
{
    if (!m_surface)
        return;
    ColorSurfDisplayOpt options;
    options.m_showInView = m_surface->IsLegendShownInView() ? 1 : 0;
    options.m_showPercentages = m_surface->AreLegendPercentagesShown() ? 1 : 0;
    options.m_showFractions = m_surface->AreLegendFractionsShown() ? 1 : 0;
    options.SetSurfaceDialog(this);
    if (options.EditDialog())
        ApplyDisplayOptions(options);
}
