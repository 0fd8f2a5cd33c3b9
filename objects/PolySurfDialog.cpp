#include "objects/PolySurfDialog.h"

#include "document/CTDoc.h"
#include "objects/ColorSurfDisplayOpt.h"
#include "objects/PolySurf.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr const char* kPolySurfPlacementSection = "windows";
constexpr const char* kPolySurfPlacementKey = "PolySurfDialog";

const platform::DialogRegistration polySurfDialog(platform::DialogTemplate(PolySurfDialog::IDD, "PolySurf",
                                                                           CRect(0, 0, 186, 108))
                                                      .Static(-1, "Name:")
                                                      .Edit(IDC_POLY_SURF_NAME)
                                                      .Static(IDC_POLY_SURF_SOURCE, "Source")
                                                      .Button(IDC_POLY_SURF_DISPLAY_OPTIONS, "Display Options")
                                                      .DefButton(IDOK, "Update")
                                                      .Button(IDCANCEL, "Close"));
} // namespace

PolySurfDialog::PolySurfDialog(ModelessDialogTracker* tracker) : CDialog(IDD), ModelessDialogHelper(tracker, this)
{
    MapCommand(IDC_POLY_SURF_DISPLAY_OPTIONS, &PolySurfDialog::OnDisplayOptions);
}

void PolySurfDialog::SetSurface(PolySurf* surface)
{
    m_surface = surface;
    m_nameText = surface->GetName();
    CString source;
    surface->GetSourceName(source);
    m_sourceText = BKWLang.Get("Source: ") + source;
}

void PolySurfDialog::UpdateDialog()
{
    if (!m_surface)
        return;
    SetSurface(m_surface);
    UpdateData(FALSE);
}

BOOL PolySurfDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void PolySurfDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_POLY_SURF_NAME, m_nameText);
    DDX_Text(dx, IDC_POLY_SURF_SOURCE, m_sourceText);
}

void PolySurfDialog::Update()
{
    if (!m_surface || !UpdateData(TRUE))
        return;
    m_surface->SetName(m_nameText);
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

void PolySurfDialog::OnCancel()
{
    Update();
    DestroyWindow();
}

void PolySurfDialog::PostNcDestroy()
{
    delete this;
}

void PolySurfDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect(kPolySurfPlacementSection, kPolySurfPlacementKey, this, 9);
}

void PolySurfDialog::OnDestroy()
{
    PersistentWnd::SaveWndRect(kPolySurfPlacementSection, kPolySurfPlacementKey, this, 9);
    CDialog::OnDestroy();
}
