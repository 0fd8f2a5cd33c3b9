#include "view/dialogs/Dview.h"

#include "document/CTDoc.h"
#include "document/settings/UserDefaultParameters.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinStyles.h"
#include "view/CTView.h"

namespace
{
// Spin buttons without a buddy: each click only tells the dialog its signed delta.
constexpr DWORD kVertical = UDS_ARROWKEYS;
constexpr DWORD kHorizontal = UDS_ARROWKEYS | UDS_HORZ;

const platform::DialogRegistration pointOfViewDialog([] {
    return platform::DialogTemplate(Dview::IDD, "Point of View", CRect(0, 0, 150, 120))
        .Group("View")
        .Group("Zoom")
        .Group("")
        .Spin(IDC_POV_ZOOM, kVertical, CRect(8, 30, 20, 80))
        .EndGroup()
        .EndGroup()
        .EndGroup()
        .Spin(IDC_POV_PAN_X, kHorizontal, CRect(30, 100, 120, 112))
        .Spin(IDC_POV_PAN_Y, kVertical, CRect(132, 10, 144, 95))
        .Spin(IDC_POV_TURN_X, kVertical, CRect(100, 35, 112, 75))
        .Spin(IDC_POV_TURN_Y, kHorizontal, CRect(55, 20, 95, 32))
        .Spin(IDC_POV_TURN_Z, kHorizontal, CRect(55, 78, 95, 90))
        .Static(IDI_POINT_OF_VIEW, "", SS_ICON, CRect(65, 40, 85, 70));
});

int DeltaOf(const NMHDR* header)
{
    return reinterpret_cast<const NMUPDOWN*>(header)->iDelta;
}

// The current view of the current job, or null when either is missing.
CTView* ActiveView(CTDoc*& document)
{
    document = GetCurrentDoc();
    CTView* view = GetCurrentView();
    return document ? view : nullptr;
}
} // namespace

Dview::Dview()
{
    MapNotify(UDN_DELTAPOS, IDC_POV_ZOOM, &Dview::OnZoom);
    MapNotify(UDN_DELTAPOS, IDC_POV_PAN_X, &Dview::OnPanX);
    MapNotify(UDN_DELTAPOS, IDC_POV_PAN_Y, &Dview::OnPanY);
    MapNotify(UDN_DELTAPOS, IDC_POV_TURN_X, [this](NMHDR* h, LRESULT* r) { OnTurn(IDC_POV_TURN_X, h, r); });
    MapNotify(UDN_DELTAPOS, IDC_POV_TURN_Y, [this](NMHDR* h, LRESULT* r) { OnTurn(IDC_POV_TURN_Y, h, r); });
    MapNotify(UDN_DELTAPOS, IDC_POV_TURN_Z, [this](NMHDR* h, LRESULT* r) { OnTurn(IDC_POV_TURN_Z, h, r); });
}

BOOL Dview::Create(UINT templateId, CWnd* parent)
{
    return CDialog::Create(templateId, parent);
}

BOOL Dview::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void Dview::OnOK()
{
    DestroyWindow();
}

void Dview::OnCancel()
{
    DestroyWindow();
}

void Dview::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}

void Dview::RedrawView()
{
    if (CTView* view = GetCurrentView())
        view->OnUpdate(nullptr, 0, nullptr);
}

void Dview::OnZoom(NMHDR* header, LRESULT* result)
{
    *result = 0;
    CTDoc* document;
    CTView* view = ActiveView(document);
    if (!view)
        return;
    if (DeltaOf(header) < 0)
        view->ScaleBy(1.2);
    else
        view->DivideScaleBy(1.2);
    RedrawView();
    view->MarkRotationCenterStale();
}

void Dview::OnPanX(NMHDR* header, LRESULT* result)
{
    *result = 0;
    CTDoc* document;
    CTView* view = ActiveView(document);
    if (!view)
        return;
    view->MoveCenter(DeltaOf(header) * document->m_pUserDefaults->m_fLinearSpinStep, 0.0);
    RedrawView();
    view->MarkRotationCenterStale();
}

void Dview::OnPanY(NMHDR* header, LRESULT* result)
{
    *result = 0;
    CTDoc* document;
    CTView* view = ActiveView(document);
    if (!view)
        return;
    view->MoveCenter(0.0, DeltaOf(header) * document->m_pUserDefaults->m_fLinearSpinStep);
    RedrawView();
    view->MarkRotationCenterStale();
}

// Turns about the working frame's X, Y or Z axis through the rotation centre.
void Dview::OnTurn(UINT id, NMHDR* header, LRESULT* result)
{
    *result = 0;
    CTDoc* document;
    CTView* view = ActiveView(document);
    if (!view)
        return;
    view->RefreshRotationCenterIfStale();
    const double step = -document->m_pUserDefaults->m_fAngularSpinStep * DeltaOf(header);
    double angles[3] = {0.0, 0.0, 0.0};
    angles[id == IDC_POV_TURN_X ? 0 : id == IDC_POV_TURN_Y ? 1 : 2] = step;
    if (document->m_bFrontOfSphereRotation) {
        angles[0] = -angles[0];
        angles[1] = -angles[1];
    }
    Transform rotation;
    rotation.SetRotation(Vector(angles[0], angles[1], angles[2]));
    Vector axis;
    double angle = 0.0;
    rotation.GetRotation(axis, angle);
    Vector worldAxis;
    document->FromWorkingRot(axis, worldAxis);
    // The view turns by rotations in its own axes: the world axis as the view sees it now.
    const Vector viewAxis = view->GetViewingTransform().GetInverse().MultiplyRot(worldAxis);
    Transform turn;
    turn.SetRotation(viewAxis, angle);
    view->RotateAbout(document->m_viewRotationCenter, turn);
    RedrawView();
}
