/*
 * Converts between a paraboloid's own placement and a focus with a directrix plane, both in the
 * working frame. FillFromParaboloid reads the paraboloid into the fields, and ApplyToParaboloid
 * goes the other way, turning the fields into a world transform and a parameter. Each change is
 * also passed to the owner dialog, which supplies the paraboloid and must stay in step with it.
 * Update and Set Vertex act on the paraboloid at once, so Cancel does not take their results back.
 */
#include "objects/DParabAlt.h"

#include "document/CTDoc.h"
#include "objects/Paraboloid.h"
#include "objects/QuadricDialogs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using Alt = DParabAlt;

const platform::DialogRegistration alternativeDialog([] {
    return platform::DialogTemplate(Alt::IDD, "Alternative Parameters", CRect(0, 0, 220, 170))
        .Group("Focus")
        .Edit(Alt::kFocusX)
        .Edit(Alt::kFocusY)
        .Edit(Alt::kFocusZ)
        .EndGroup()
        .Group("Vertex")
        .Edit(Alt::kVertexX, WS_DISABLED)
        .Edit(Alt::kVertexY, WS_DISABLED)
        .Edit(Alt::kVertexZ, WS_DISABLED)
        .EndGroup()
        .Button(Alt::kSetVertex, "Set Vertex")
        .Group("Directrix")
        .Static(-1, "A")
        .Edit(Alt::kA)
        .Static(-1, "B")
        .Edit(Alt::kB)
        .Static(-1, "C")
        .Edit(Alt::kC)
        .Static(-1, "D")
        .Edit(Alt::kD)
        .EndGroup()
        .Button(Alt::kUpdate, "Update")
        .Button(Alt::kReset, "Reset")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

const platform::DialogRegistration setVertexDialog([] {
    return platform::DialogTemplate(DParabSetVertex::IDD, "Set Paraboloid Vertex", CRect(0, 0, 160, 70))
        .Group("Vertex X,Y,Z")
        .Edit(DParabSetVertex::kX)
        .Edit(DParabSetVertex::kY)
        .Edit(DParabSetVertex::kZ)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// For points: the full working-to-world conversion. Without a document the input is returned
// unchanged.
Vector ToWorld(const CTDoc* doc, const Vector& working)
{
    Vector world = working;
    if (doc)
        doc->FromWorking(working, world);
    return world;
}

// For directions and differences, which turn with the frame but must not pick up its origin.
Vector ToWorldRot(const CTDoc* doc, const Vector& working)
{
    Vector world = working;
    if (doc)
        doc->FromWorkingRot(working, world);
    return world;
}
} // namespace

DParabAlt::DParabAlt(ParaboloidDialog* owner) : CDialog(IDD, owner), m_owner(owner)
{
    MapCommand(kUpdate, &DParabAlt::OnUpdate);
    MapCommand(kReset, &DParabAlt::ResetVertex);
    MapCommand(kSetVertex, &DParabAlt::OnSetVertex);
}

BOOL DParabAlt::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    FillFromParaboloid();
    // Taken after the fill, so that Reset has the values first shown. Later fills leave this
    // snapshot alone.
    m_initialFocus = m_focus;
    m_initial[0] = m_a, m_initial[1] = m_b, m_initial[2] = m_c, m_initial[3] = m_d;
    return TRUE;
}

void DParabAlt::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kFocusX, m_focus.x);
    DDX_Text(dx, kFocusY, m_focus.y);
    DDX_Text(dx, kFocusZ, m_focus.z);
    DDX_Text(dx, kVertexX, m_vertex.x);
    DDX_Text(dx, kVertexY, m_vertex.y);
    DDX_Text(dx, kVertexZ, m_vertex.z);
    DDX_Text(dx, kA, m_a);
    DDX_Text(dx, kB, m_b);
    DDX_Text(dx, kC, m_c);
    DDX_Text(dx, kD, m_d);
}

void DParabAlt::FillFromParaboloid()
{
    Vector normal;
    m_owner->GetParaboloid()->GetAlternativeParametersInWorkingFrame(m_focus, m_vertex, normal, m_d);
    m_a = normal.x, m_b = normal.y, m_c = normal.z;
    UpdateData(FALSE);
}

bool DParabAlt::ApplyToParaboloid()
{
    if (!UpdateData(TRUE))
        return false;
    Paraboloid& paraboloid = *m_owner->GetParaboloid();
    const CTDoc* doc = paraboloid.GetDoc();
    const Vector abc(m_a, m_b, m_c);
    Vector n = abc;
    // The typed normal need not have length one: dividing by its length makes k the signed
    // distance from the plane to the focus. With normal (0,0,2), D = 2 and focus (0,0,3), k = (6 +
    // 2) / 2 = 4.
    const double size = abc.Length();
    // A zero normal gives no axis: refused like a focus on the wrong side.
    const double k = size > 0.0 ? (abc.Dot(m_focus) + m_d) / size : 0.0;
    // Runs before anything is written, so a refusal leaves the paraboloid untouched. Normalize
    // also turns n into the unit axis needed below.
    if (size <= 0.0 || !n.Normalize() || k <= 0.0) {
        AfxMessageBox(BKWLang.Get("Invalid -  K<=0"));
        return false;
    }
    const double parameter = 2.0 * k;
    Vector spherical;
    // The direction's two angles become the first two ZYZ angles. The third can stay zero because
    // a paraboloid looks the same however it is turned about its axis.
    ToWorldRot(doc, n).XYZtoRTP(spherical);
    Transform placement;
    placement.SetZYZEulerRotation(Vector(spherical.y, spherical.z, 0.0));
    placement.SetTranslation(ToWorld(doc, m_focus));
    paraboloid.SetTransform(placement);
    paraboloid.m_parameter = parameter;

    // The owner's fields are reloaded and shown before its ApplyEdits runs, so that call starts
    // from the new shape and not from earlier values.
    m_owner->LoadFromObject(&paraboloid);
    // The vertex lies midway between focus and directrix, k / 2 back along the axis, and parameter
    // / 4 equals k / 2. With k = 4 and the focus at z = 3 it is at z = 1, the plane being at z =
    // -1.
    m_vertex = m_focus + n * (-parameter / 4.0);
    m_owner->UpdateData(FALSE);
    UpdateData(FALSE);
    m_owner->UpdateTransform(paraboloid.GetTransform());
    m_owner->ApplyEdits();
    return true;
}

void DParabAlt::ResetVertex()
{
    // Only the fields go back; the paraboloid keeps its last applied shape until Update or OK.
    m_focus = m_initialFocus;
    m_a = m_initial[0], m_b = m_initial[1], m_c = m_initial[2], m_d = m_initial[3];
    Vector n(m_a, m_b, m_c);
    n.Normalize();
    m_vertex = m_focus + n * (-m_owner->GetParaboloid()->m_parameter / 4.0);
    UpdateData(FALSE);
}

void DParabAlt::OnOK()
{
    // A refused entry keeps the dialog open for correction.
    if (ApplyToParaboloid())
        EndDialog(IDOK);
}

void DParabAlt::OnUpdate()
{
    ApplyToParaboloid();
}

// The whole dish moves by the vertex's change; axis and focal length stay.
void DParabAlt::OnSetVertex()
{
    DParabSetVertex vertex(this);
    vertex.m_vertex = m_vertex;
    if (!DlgFontCode::PreModalWithFont(&vertex, DParabSetVertex::IDD) || vertex.DoModal() != IDOK)
        return;
    Paraboloid& paraboloid = *m_owner->GetParaboloid();
    // The difference of two points is a direction, so only the rotation applies; the full
    // conversion would add the frame's origin to the move.
    const Vector delta = ToWorldRot(paraboloid.GetDoc(), vertex.m_vertex - m_vertex);
    paraboloid.SetTranslation(paraboloid.GetTranslation() + delta);
    m_owner->LoadFromObject(&paraboloid);
    m_owner->UpdateData(FALSE);
    m_owner->ApplyEdits();
    // Moving the dish moves its focus and directrix too, so all fields are read again. With normal
    // (0,0,1) and D = 1, a move up by 1 gives D = 0. Focus or directrix values typed but not
    // applied are overwritten.
    FillFromParaboloid();
}

DParabSetVertex::DParabSetVertex(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DParabSetVertex::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DParabSetVertex::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kX, m_vertex.x);
    DDX_Text(dx, kY, m_vertex.y);
    DDX_Text(dx, kZ, m_vertex.z);
}
