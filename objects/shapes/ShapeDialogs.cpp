/*
 * Holds the property dialogs of the solid shapes: their templates, the behaviour they share in
 * ShapeDialog and one small subclass per shape. A shape's OpenPropertiesDialog creates the dialog,
 * ReadShape copies the shape's values into dialog members, and a table of fields ties these
 * members to edit and spin controls. DoDataExchange moves and checks the values through that
 * table. Apply sends them back through WriteShape, rebuilds the mesh and refreshes the document. A
 * Rules value, fixed at construction, settles where the dialogs differ. The dialogs are modeless
 * and delete themselves when their window goes.
 */
#include "objects/shapes/ShapeDialogs.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/UserDefaultParameters.h"
#include "document/transform/DTrans.h"
#include "objects/Box.h"
#include "objects/shapes/ArchedBox.h"
#include "objects/shapes/CornerShapes.h"
#include "objects/shapes/Ellipsoid.h"
#include "objects/shapes/ExtrudedShapes.h"
#include "objects/shapes/RevolvedShapes.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

namespace
{
// One labelled number with its spin control; a row naming a group opens it (and closes the one
// before), a row without one closes the open group.
struct Row {
    const char* label;
    // Together with the spin id this must match the pair given to SetFields in the dialog's
    // constructor, or the control is shown without being tied to a value.
    UINT edit;
    UINT spin;
    const char* group = nullptr;
};

// Lays out the common form: the name, the rows in the given order, then the three buttons.
// Consecutive rows with an equal group text share one box.
platform::DialogTemplate ShapeTemplate(UINT id, const char* caption, int width, int height, UINT nameBox,
                                       std::initializer_list<Row> rows)
{
    platform::DialogTemplate t(id, caption, CRect(0, 0, width, height));
    t.WithFont("MS Sans Serif", 8);
    t.Static(-1, "Name").Edit(int(nameBox));
    const char* open = nullptr;
    for (const Row& row : rows) {
        // The texts are compared, not the pointers. In the tapered box, row 1 opens Front Face,
        // row 2 stays in it, row 3 closes it and opens Back Face, and row 5, without a group,
        // closes that.
        if (open && (!row.group || CString(row.group) != open)) {
            t.EndGroup();
            open = nullptr;
        }
        if (row.group && !open) {
            t.Group(row.group);
            open = row.group;
        }
        t.Static(-1, row.label).Edit(int(row.edit)).Spin(int(row.spin), UDS_ARROWKEYS);
    }
    // Needed when the last row is grouped, as Corner is in the rounded plate.
    if (open)
        t.EndGroup();
    t.DefButton(IDOK, "Update").Button(IDC_TRANSFORM, "Transform").Button(IDC_COLOR, "Color");
    return t;
}

// The labels are not the member names: Cut Radius edits the cut offset. The control ids are shared
// between the dialogs, so an id's name need not fit its use; here IDC_SHAPE_DIAMETER holds the
// radius.
const platform::DialogRegistration cylinderSliceDialog([] {
    return ShapeTemplate(IDD_CYLINDER_SLICE, "Cylinder Slice", 120, 100, IDC_CYLINDER_SLICE_NAME,
                         {{"Radius", IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1},
                          {"Length", IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN2},
                          {"Cut Radius", IDC_SHAPE_SPAN, IDC_SHAPE_SPIN3},
                          {"Facets", IDC_SHAPE_FACETS, IDC_SHAPE_SPIN4}});
});
const platform::DialogRegistration pieWedgeDialog([] {
    return ShapeTemplate(IDD_PIE_WEDGE, "Pie Wedge", 111, 100, IDC_PIE_WEDGE_NAME,
                         {{"Diameter", IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1},
                          {"Length", IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN2},
                          {"Span", IDC_SHAPE_SPAN, IDC_SHAPE_SPIN3},
                          {"Facets", IDC_SHAPE_FACETS, IDC_SHAPE_SPIN4}});
});
const platform::DialogRegistration pipeDialog([] {
    return ShapeTemplate(IDD_PIPE, "Pipe", 131, 114, IDC_PIPE_NAME,
                         {{"Diameter (OD)", IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1},
                          {"Wall Thickness", IDC_SHAPE_WALL, IDC_SHAPE_SPIN2},
                          {"Length", IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN3},
                          {"Theta (deg)", IDC_SHAPE_THETA, IDC_SHAPE_SPIN4},
                          {"Facets", IDC_SHAPE_FACETS, IDC_SHAPE_SPIN5}});
});
const platform::DialogRegistration tapPipeDialog([] {
    return ShapeTemplate(IDD_TAPERED_PIPE, "Tapered Pipe", 133, 130, IDC_TAPERED_PIPE_NAME,
                         {{"Diameter 1", IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1},
                          {"Diameter 2", IDC_SHAPE_DIAMETER2, IDC_SHAPE_SPIN2},
                          {"Wall Thickness", IDC_SHAPE_WALL, IDC_SHAPE_SPIN3},
                          {"Length", IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN4},
                          {"Theta (deg)", IDC_SHAPE_THETA, IDC_SHAPE_SPIN5},
                          {"Facets", IDC_SHAPE_FACETS, IDC_SHAPE_SPIN6}});
});
// The two Facets rows need ids of their own: the first divides the theta span, the second the phi
// span.
const platform::DialogRegistration sphereDialog([] {
    return ShapeTemplate(IDD_SPHERE_SECTION, "Sphere Section", 133, 130, IDC_SPHERE_SECTION_NAME,
                         {{"Outer Radius", IDC_SHAPE_OUTER_RADIUS, IDC_SHAPE_SPIN1},
                          {"Wall Thickness", IDC_SHAPE_WALL, IDC_SHAPE_SPIN2},
                          {"Theta Span", IDC_SHAPE_THETA, IDC_SHAPE_SPIN3},
                          {"Facets", IDC_SHAPE_THETA_FACETS, IDC_SHAPE_SPIN4},
                          {"Phi Span", IDC_SHAPE_PHI, IDC_SHAPE_SPIN5},
                          {"Facets", IDC_SHAPE_PHI_FACETS, IDC_SHAPE_SPIN6}});
});
const platform::DialogRegistration tapBoxDialog([] {
    return ShapeTemplate(IDD_TAPERED_BOX, "Tapered Box", 128, 172, IDC_TAPERED_BOX_NAME,
                         {{"X-Length", IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, "Front Face"},
                          {"Y-Width", IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, "Front Face"},
                          {"X-Length", IDC_SHAPE_X_LENGTH2, IDC_SHAPE_SPIN3, "Back Face"},
                          {"Y-Width", IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4, "Back Face"},
                          {"Z-Height", IDC_SHAPE_Z, IDC_SHAPE_SPIN5}});
});
const platform::DialogRegistration roundBoxDialog([] {
    return ShapeTemplate(IDD_ROUNDED_BOX, "Rounded Box", 116, 130, IDC_ROUNDED_BOX_NAME,
                         {{"X-Length", IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1},
                          {"Y-Width 1", IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2},
                          {"Facets", IDC_SHAPE_FACETS1, IDC_SHAPE_SPIN3},
                          {"Y-Width 2", IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4},
                          {"Facets", IDC_SHAPE_FACETS2, IDC_SHAPE_SPIN5},
                          {"Z-Depth", IDC_SHAPE_Z, IDC_SHAPE_SPIN6}});
});
// The corner radius borrows IDC_SHAPE_Y_WIDTH2, as this dialog has no second width.
const platform::DialogRegistration roundPlateDialog([] {
    return ShapeTemplate(IDD_ROUNDED_PLATE, "Rounded Plate", 123, 142, IDC_ROUNDED_PLATE_NAME,
                         {{"X-Length", IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1},
                          {"Y-Width", IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2},
                          {"Z-Depth", IDC_SHAPE_Z, IDC_SHAPE_SPIN3},
                          {"Radius", IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4, "Corner"},
                          {"Facets", IDC_SHAPE_FACETS1, IDC_SHAPE_SPIN5, "Corner"}});
});
const platform::DialogRegistration pyramidDialog([] {
    return ShapeTemplate(IDD_PYRAMID, "Pyramid", 142, 85, IDC_PYRAMID_NAME,
                         {{"X-Length", IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1},
                          {"Y-Width", IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2},
                          {"Z-Height", IDC_SHAPE_Z, IDC_SHAPE_SPIN3}});
});
const platform::DialogRegistration archedBoxDialog([] {
    return ShapeTemplate(IDD_ARCHED_BOX, "Arched Box", 116, 130, IDC_ARCHED_BOX_NAME,
                         {{"X-Length", IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1},
                          {"Y-Width 1", IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, "Arch"},
                          {"Facets", IDC_SHAPE_FACETS1, IDC_SHAPE_SPIN3, "Arch"},
                          {"Y-Width 2", IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4},
                          {"Z-Depth", IDC_SHAPE_Z, IDC_SHAPE_SPIN5}});
});
const platform::DialogRegistration boxDialog([] {
    return ShapeTemplate(IDD_BOX, "Box", 120, 90, IDC_BOX_NAME,
                         {{"X-Length", IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1},
                          {"Y-Width", IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2},
                          {"Z-Height", IDC_SHAPE_Z, IDC_SHAPE_SPIN3}});
});
// Not built by ShapeTemplate: it has a collection line and a notes box, and no spin controls. Its
// transform button has an id of its own, which EllipsoidDialog passes in its rules.
const platform::DialogRegistration ellipsoidDialog([] {
    return platform::DialogTemplate(IDD_ELLIPSOID, "Ellipsoid", CRect(0, 0, 160, 200))
        .WithFont("MS Sans Serif", 8)
        .Static(-1, "Collection:")
        .Static(IDC_OBJECT_COLLECTION, "")
        .Static(-1, "Name:")
        .Edit(IDC_ELLIPSOID_NAME)
        .Static(-1, "X Length")
        .Edit(IDC_ELLIPSOID_X)
        .Static(-1, "Y Length")
        .Edit(IDC_ELLIPSOID_Y)
        .Static(-1, "Z Length")
        .Edit(IDC_ELLIPSOID_Z)
        .Static(-1, "Facets:")
        .Edit(IDC_ELLIPSOID_FACETS)
        .Group("Notes:")
        .Edit(IDC_NOTES, ES_MULTILINE | ES_WANTRETURN)
        .EndGroup()
        .DefButton(IDOK, "Update")
        .Button(IDC_ELLIPSOID_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color");
});

// A count as the shapes keep it: a negative count (possible only where no range is checked) is
// taken as 0, which the shape then raises to its least.
WORD StoredCount(int count)
{
    // The upper limit keeps the cast from wrapping: 70000 is stored as 65535, where a bare cast
    // would give 4464.
    return WORD(std::clamp(count, 0, 0xFFFF));
}

// Opens the dialog for one shape, unless the shape's own tracker reports that one is already open.
// The tracker belongs to the shape, so dialogs of different shapes can be open side by side.
template <class Dialog, class Shape>
void OpenShapeDialog(Shape& shape)
{
    ModelessDialogTracker& tracker = shape.GetPropertiesTracker();
    if (tracker.IsAlreadyPopped(true))
        return;
    auto* dialog = new Dialog(&tracker);
    // The members have to be filled before the window is created, because the first exchange into
    // the controls happens during its initialisation.
    dialog->LoadFromObject(&shape);
    if (!DlgFontCode::PreModelessWithFont(dialog, Dialog::IDD)) {
        // A dialog that got no window is deleted here; one that did deletes itself in
        // PostNcDestroy.
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}
} // namespace

// ---- The common dialog ----

ShapeDialog::ShapeDialog(UINT templateId, ModelessDialogTracker* tracker, UINT nameBox, Rules rules)
    : CDialog(templateId), ModelessDialogHelper(tracker, this), m_nameBox(nameBox), m_rules(rules)
{
    MapCommand(IDC_COLOR, &ShapeDialog::OnColor);
    MapCommand(m_rules.transformButton, &ShapeDialog::OnTransform);
    // The range takes in the ids from the first spin to the sixth, so these have to be
    // consecutive.
    MapNotifyRange(UDN_DELTAPOS, IDC_SHAPE_SPIN1, IDC_SHAPE_SPIN6, &ShapeDialog::OnSpin);
}

// Fills the members only. Controls of an open window show the new values after UpdateData(FALSE),
// as in UpdateDialog.
void ShapeDialog::LoadFromObject(Blob* shape)
{
    m_pShape = shape;
    m_strName = shape->GetName();
    ReadShape();
}

// The order matters: the mesh is rebuilt from the values WriteShape has just stored, and
// NotifyChanged comes once that is done. The shape may adjust a value, such as a facet count below
// its least; the dialog's member keeps the entered one until the shape is loaded again.
void ShapeDialog::ApplyToObject()
{
    m_pShape->SetName(m_strName);
    WriteShape();
    m_pShape->UpdateGeometry();
    m_pShape->NotifyChanged();
}

// Works from the members, so callers that want the typed text must run UpdateData(TRUE) first.
// Without a current document nothing is written, except where the rules set needsDocument to
// false, as the ellipsoid's do; its shape is then updated with no view to refresh.
void ShapeDialog::Apply()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc && m_rules.needsDocument)
        return;
    ApplyToObject();
    if (!doc)
        return;
    if (m_rules.marksModified)
        doc->SetModifiedFlag(TRUE);
    if (m_rules.resyncsTree)
        doc->UpdateTreeAndView();
    else
        doc->RepaintTreeAndUpdateView();
}

BOOL ShapeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void ShapeDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextString(dx, int(m_nameBox), m_strName);
    // The table's order is the order of reading and checking. Each check directly follows its own
    // field's read, so a failure points at the right control.
    for (const Field& field : m_fields) {
        // Exactly one of real and count is to be set in a field: a non-null real marks a decimal
        // number, otherwise count is followed without a test.
        if (field.real) {
            DDX_TextDouble(dx, int(field.edit), *field.real);
            if (field.ranged)
                DDV_MinMaxDouble(dx, *field.real, field.lowest, field.highest);
        } else {
            DDX_TextInt(dx, int(field.edit), *field.count);
            if (field.ranged)
                DDV_MinMaxInt(dx, *field.count, int(field.lowest), int(field.highest));
        }
    }
}

// Serves the Update button and leaves the window open, as CDialog::OnOK is not called. If a value
// fails its check, the shape keeps its old state.
void ShapeDialog::OnOK()
{
    if (UpdateData(TRUE))
        Apply();
}

// Closing applies the values too; it does not discard them. A value that fails its check keeps the
// window open.
void ShapeDialog::OnCancel()
{
    if (!UpdateData(TRUE))
        return;
    Apply();
    // DestroyWindow ends in PostNcDestroy, which deletes this object, so nothing may use the
    // members after it.
    DestroyWindow();
}

void ShapeDialog::PostNcDestroy() { delete this; }

// Apply rewrites the dimensions as well, from the last exchanged members; text typed since then is
// not taken.
void ShapeDialog::OnTransformChanged(const Transform& transform)
{
    m_pShape->SetTransform(transform);
    Apply();
}

// Replaces what the window shows with the shape's present state, including typed values not yet
// applied, and passes the placement on through UpdateTransform.
void ShapeDialog::UpdateDialog()
{
    LoadFromObject(m_pShape);
    UpdateData(FALSE);
    UpdateTransform(m_pShape->GetTransform());
}

void ShapeDialog::OnColor()
{
    // The ellipsoid asks for ApplyFirst: pending edits reach the shape first, and a value that
    // fails its check stops the colour choice.
    if (m_rules.color == ColorRule::ApplyFirst) {
        if (!UpdateData(TRUE))
            return;
        Apply();
    }
    m_pShape->GetColor().ChooseColor();
    // The document comes from the shape here, whereas Apply uses the current one. It may be null,
    // and then no view is refreshed.
    CTDoc* doc = m_pShape->GetDoc();
    if (doc && m_rules.color == ColorRule::MarkModified)
        doc->SetModifiedFlag(TRUE);
    if (doc)
        doc->UpdateView();
}

// Opens one placement dialog at a time. DTrans is handed this object, and OnTransformChanged is
// where a new placement reaches the shape.
void ShapeDialog::OnTransform()
{
    if (TransformDialogTracker::IsAlreadyPopped(true))
        return;
    auto* dialog = new DTrans(this);
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(m_pShape->GetTransform());
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    // The title needs an existing window, hence its place after creation. The text in the rules is
    // the key for the language lookup, so changing it may change the translation.
    dialog->SetWindowText(BKWLang.Get(m_rules.placementTitle));
}

void ShapeDialog::OnSpin(UINT id, NMHDR* header, LRESULT* result)
{
    // The step sizes live in the document's user defaults, so without a document the spin does
    // nothing.
    const CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    // Fields are matched by spin id; the ellipsoid's carry 0, as its template has no spins.
    const auto field = std::find_if(m_fields.begin(), m_fields.end(), [id](const Field& f) { return f.spin == id; });
    if (field == m_fields.end())
        return;
    const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
    const UserDefaultParameters& steps = *doc->m_pUserDefaults;
    // The step kind also fixes which pointer is followed: Length and Angle need real, Count needs
    // count. The delta is subtracted, so with a step of 1 an iDelta of -1 takes 8 facets to 9.
    switch (field->step) {
    case Step::Length:
        *field->real -= delta * double(steps.m_fLinearSpinStep);
        break;
    case Step::Angle:
        *field->real -= delta * double(steps.m_fAngularSpinStep);
        break;
    // A count stops at lowestSpunCount: with a limit of 3, a step of 5 down from 6 gives 3, not 1.
    case Step::Count:
        *field->count = std::max(*field->count - delta * int(steps.m_nCountSpinStep), m_rules.lowestSpunCount);
        break;
    }
    // The controls are refreshed from the members before applying, which also replaces any typed
    // text that was not exchanged. The result goes back to the spin control; for UDN_DELTAPOS a
    // nonzero value refuses the change of its own position.
    UpdateData(FALSE);
    Apply();
    *result = m_rules.spinResult;
}

// ---- The dialogs ----

CylinderSliceDialog::CylinderSliceDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_CYLINDER_SLICE_NAME, {.placementTitle = "Cylinder Slice Position"})
{
    // The table keeps addresses of this dialog's members, so it is tied to this object. Of these
    // fields only the facet count has a range; the shape's UpdateGeometry clamps the cut offset to
    // the radius.
    SetFields({{IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1, Step::Length, &m_radius, nullptr},
               {IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN2, Step::Length, &m_length, nullptr},
               {IDC_SHAPE_FACETS, IDC_SHAPE_SPIN4, Step::Count, nullptr, &m_facets, true, 3, 1000},
               {IDC_SHAPE_SPAN, IDC_SHAPE_SPIN3, Step::Length, &m_cutOffset, nullptr}});
}

void CylinderSliceDialog::ReadShape()
{
    auto& shape = static_cast<CylinderSlice&>(*GetShape());
    m_radius = shape.m_radius;
    m_length = shape.m_length;
    m_cutOffset = shape.m_cutOffset;
    m_facets = shape.m_facets;
}

void CylinderSliceDialog::WriteShape()
{
    auto& shape = static_cast<CylinderSlice&>(*GetShape());
    shape.m_radius = m_radius;
    shape.m_length = m_length;
    shape.m_cutOffset = m_cutOffset;
    shape.m_facets = StoredCount(m_facets);
}

PieWedgeDialog::PieWedgeDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_PIE_WEDGE_NAME, {.placementTitle = "PieWedge Position", .marksModified = false})
{
    // The order differs from the template's: the facets are checked before the span, which must be
    // from 0 to 360 degrees.
    SetFields({{IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1, Step::Length, &m_diameter, nullptr},
               {IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN2, Step::Length, &m_length, nullptr},
               {IDC_SHAPE_FACETS, IDC_SHAPE_SPIN4, Step::Count, nullptr, &m_facets, true, 3, 1000},
               {IDC_SHAPE_SPAN, IDC_SHAPE_SPIN3, Step::Angle, &m_span, nullptr, true, 0, 360}});
}

void PieWedgeDialog::ReadShape()
{
    auto& shape = static_cast<PieWedge&>(*GetShape());
    m_diameter = shape.m_diameter;
    m_length = shape.m_length;
    m_span = shape.m_span;
    m_facets = shape.m_facets;
}

void PieWedgeDialog::WriteShape()
{
    auto& shape = static_cast<PieWedge&>(*GetShape());
    shape.m_diameter = m_diameter;
    shape.m_length = m_length;
    shape.m_span = m_span;
    shape.m_facets = StoredCount(m_facets);
}

PipeDialog::PipeDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_PIPE_NAME,
                  {.placementTitle = "Pipe Position", .marksModified = false, .resyncsTree = true})
{
    // A typed sweep is accepted from 5 to 360 degrees, and exactly 360 gives the closed ring
    // without caps.
    SetFields({{IDC_SHAPE_FACETS, IDC_SHAPE_SPIN5, Step::Count, nullptr, &m_facets, true, 3, 1000},
               {IDC_SHAPE_WALL, IDC_SHAPE_SPIN2, Step::Length, &m_wall, nullptr},
               {IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1, Step::Length, &m_outerDiameter, nullptr},
               {IDC_SHAPE_THETA, IDC_SHAPE_SPIN4, Step::Angle, &m_sweep, nullptr, true, 5, 360},
               {IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN3, Step::Length, &m_length, nullptr}});
}

// CutPipe inherits Pipe's OpenPropertiesDialog, so the shape may also be a cut pipe; the cast to
// Pipe fits both.
void PipeDialog::ReadShape()
{
    auto& shape = static_cast<Pipe&>(*GetShape());
    m_outerDiameter = shape.m_outerDiameter;
    m_wall = shape.m_wall;
    m_length = shape.m_length;
    m_sweep = shape.m_sweep;
    m_facets = shape.m_facets;
}

void PipeDialog::WriteShape()
{
    auto& shape = static_cast<Pipe&>(*GetShape());
    shape.m_outerDiameter = m_outerDiameter;
    shape.m_wall = m_wall;
    shape.m_length = m_length;
    shape.m_sweep = m_sweep;
    shape.m_facets = StoredCount(m_facets);
}

TapPipeDialog::TapPipeDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_TAPERED_PIPE_NAME, {.placementTitle = "TapPipe Position"})
{
    // The facet count has no range here. An entry of -4 becomes 0 in StoredCount, and
    // TapPipe::UpdateGeometry raises that to 3.
    SetFields({{IDC_SHAPE_FACETS, IDC_SHAPE_SPIN6, Step::Count, nullptr, &m_facets},
               {IDC_SHAPE_WALL, IDC_SHAPE_SPIN3, Step::Length, &m_wall, nullptr},
               {IDC_SHAPE_DIAMETER, IDC_SHAPE_SPIN1, Step::Length, &m_diameter1, nullptr},
               {IDC_SHAPE_THETA, IDC_SHAPE_SPIN5, Step::Angle, &m_sweep, nullptr, true, 5, 360},
               {IDC_SHAPE_LENGTH, IDC_SHAPE_SPIN4, Step::Length, &m_length, nullptr},
               {IDC_SHAPE_DIAMETER2, IDC_SHAPE_SPIN2, Step::Length, &m_diameter2, nullptr}});
}

void TapPipeDialog::ReadShape()
{
    auto& shape = static_cast<TapPipe&>(*GetShape());
    m_diameter1 = shape.m_diameter1;
    m_diameter2 = shape.m_diameter2;
    m_wall = shape.m_wall;
    m_length = shape.m_length;
    m_sweep = shape.m_sweep;
    m_facets = shape.m_facets;
}

void TapPipeDialog::WriteShape()
{
    auto& shape = static_cast<TapPipe&>(*GetShape());
    shape.m_diameter1 = m_diameter1;
    shape.m_diameter2 = m_diameter2;
    shape.m_wall = m_wall;
    shape.m_length = m_length;
    shape.m_sweep = m_sweep;
    shape.m_facets = StoredCount(m_facets);
}

SphereDialog::SphereDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_SPHERE_SECTION_NAME, {.placementTitle = "Sphere Position"})
{
    // Both counts accept up to 1000, but Sphere::UpdateGeometry may lower them to stay within
    // kMaxShapeVertices, and its phi limit depends on the theta count.
    SetFields({{IDC_SHAPE_PHI_FACETS, IDC_SHAPE_SPIN6, Step::Count, nullptr, &m_phiFacets, true, 3, 1000},
               {IDC_SHAPE_PHI, IDC_SHAPE_SPIN5, Step::Angle, &m_phiSpan, nullptr, true, 10, 360},
               {IDC_SHAPE_OUTER_RADIUS, IDC_SHAPE_SPIN1, Step::Length, &m_outerRadius, nullptr},
               {IDC_SHAPE_THETA, IDC_SHAPE_SPIN3, Step::Angle, &m_thetaSpan, nullptr, true, 10, 360},
               {IDC_SHAPE_THETA_FACETS, IDC_SHAPE_SPIN4, Step::Count, nullptr, &m_thetaFacets, true, 3, 1000},
               {IDC_SHAPE_WALL, IDC_SHAPE_SPIN2, Step::Length, &m_wall, nullptr}});
}

void SphereDialog::ReadShape()
{
    auto& shape = static_cast<Sphere&>(*GetShape());
    m_outerRadius = shape.m_outerRadius;
    m_wall = shape.m_wall;
    m_thetaSpan = shape.m_thetaSpan;
    m_phiSpan = shape.m_phiSpan;
    m_thetaFacets = shape.m_thetaFacets;
    m_phiFacets = shape.m_phiFacets;
}

void SphereDialog::WriteShape()
{
    auto& shape = static_cast<Sphere&>(*GetShape());
    shape.m_outerRadius = m_outerRadius;
    shape.m_wall = m_wall;
    shape.m_thetaSpan = m_thetaSpan;
    shape.m_phiSpan = m_phiSpan;
    shape.m_thetaFacets = StoredCount(m_thetaFacets);
    shape.m_phiFacets = StoredCount(m_phiFacets);
}

TapBoxDialog::TapBoxDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_TAPERED_BOX_NAME, {.placementTitle = "TapBox Position"})
{
    // Five numbers stand for two sizes: m_baseZ goes with the base, and the top has no height of
    // its own.
    SetFields({{IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, Step::Length, &m_baseX, nullptr},
               {IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, Step::Length, &m_baseY, nullptr},
               {IDC_SHAPE_Z, IDC_SHAPE_SPIN5, Step::Length, &m_baseZ, nullptr},
               {IDC_SHAPE_X_LENGTH2, IDC_SHAPE_SPIN3, Step::Length, &m_topX, nullptr},
               {IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4, Step::Length, &m_topY, nullptr}});
}

void TapBoxDialog::ReadShape()
{
    auto& shape = static_cast<TapBox&>(*GetShape());
    m_baseX = shape.m_baseSize.x;
    m_baseY = shape.m_baseSize.y;
    m_baseZ = shape.m_baseSize.z;
    m_topX = shape.m_topSize.x;
    m_topY = shape.m_topSize.y;
}

void TapBoxDialog::WriteShape()
{
    auto& shape = static_cast<TapBox&>(*GetShape());
    shape.m_baseSize = Vector(m_baseX, m_baseY, m_baseZ);
    // The z of the top size is always written as 0, whatever it held before.
    shape.m_topSize = Vector(m_topX, m_topY, 0.0);
}

RoundBoxDialog::RoundBoxDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_ROUNDED_BOX_NAME, {.placementTitle = "RoundBox Position"})
{
    // The length and both widths are held to 0 to 100000 when typed; the depth has no range.
    SetFields({{IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, Step::Length, &m_length, nullptr, true, 0, 100000},
               {IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, Step::Length, &m_width1, nullptr, true, 0, 100000},
               {IDC_SHAPE_Z, IDC_SHAPE_SPIN6, Step::Length, &m_depth, nullptr},
               {IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4, Step::Length, &m_width2, nullptr, true, 0, 100000},
               {IDC_SHAPE_FACETS1, IDC_SHAPE_SPIN3, Step::Count, nullptr, &m_facets1, true, 3, 10000},
               {IDC_SHAPE_FACETS2, IDC_SHAPE_SPIN5, Step::Count, nullptr, &m_facets2, true, 3, 10000}});
}

void RoundBoxDialog::ReadShape()
{
    auto& shape = static_cast<RoundBox&>(*GetShape());
    m_length = shape.m_length;
    m_width1 = shape.m_width1;
    m_width2 = shape.m_width2;
    m_depth = shape.m_depth;
    m_facets1 = shape.m_facets1;
    m_facets2 = shape.m_facets2;
}

void RoundBoxDialog::WriteShape()
{
    auto& shape = static_cast<RoundBox&>(*GetShape());
    shape.m_length = m_length;
    shape.m_width1 = m_width1;
    shape.m_width2 = m_width2;
    shape.m_depth = m_depth;
    shape.m_facets1 = StoredCount(m_facets1);
    shape.m_facets2 = StoredCount(m_facets2);
}

RoundPlateDialog::RoundPlateDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_ROUNDED_PLATE_NAME, {.placementTitle = "Round Plate Position"})
{
    SetFields({{IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, Step::Length, &m_sizeX, nullptr, true, 0, 100000},
               {IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, Step::Length, &m_sizeY, nullptr, true, 0, 100000},
               {IDC_SHAPE_Z, IDC_SHAPE_SPIN3, Step::Length, &m_sizeZ, nullptr},
               {IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4, Step::Length, &m_cornerRadius, nullptr, true, 0, 100000},
               {IDC_SHAPE_FACETS1, IDC_SHAPE_SPIN5, Step::Count, nullptr, &m_facets, true, 3, 10000}});
}

void RoundPlateDialog::ReadShape()
{
    auto& shape = static_cast<RoundPlate&>(*GetShape());
    m_sizeX = shape.m_size.x;
    m_sizeY = shape.m_size.y;
    m_sizeZ = shape.m_size.z;
    m_cornerRadius = shape.m_cornerRadius;
    m_facets = shape.m_facets;
}

void RoundPlateDialog::WriteShape()
{
    auto& shape = static_cast<RoundPlate&>(*GetShape());
    // The whole vector is replaced, so all three sizes must have been loaded by ReadShape first.
    shape.m_size = Vector(m_sizeX, m_sizeY, m_sizeZ);
    shape.m_cornerRadius = m_cornerRadius;
    shape.m_facets = StoredCount(m_facets);
}

PyramidDialog::PyramidDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_PYRAMID_NAME, {.placementTitle = "Pyramid Position"})
{
    SetFields({{IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, Step::Length, &m_sizeX, nullptr},
               {IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, Step::Length, &m_sizeY, nullptr},
               {IDC_SHAPE_Z, IDC_SHAPE_SPIN3, Step::Length, &m_sizeZ, nullptr}});
}

void PyramidDialog::ReadShape()
{
    auto& shape = static_cast<Pyramid&>(*GetShape());
    m_sizeX = shape.m_size.x;
    m_sizeY = shape.m_size.y;
    m_sizeZ = shape.m_size.z;
}

void PyramidDialog::WriteShape()
{
    static_cast<Pyramid&>(*GetShape()).m_size = Vector(m_sizeX, m_sizeY, m_sizeZ);
}

// MarkModified sets the document's modified flag after the colour has been chosen. A spinResult of
// 1 keeps the spin control's own position still, the value living in the member.
ArchedBoxDialog::ArchedBoxDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_ARCHED_BOX_NAME,
                  {.placementTitle = "ArchedBox Position",
                   .lowestSpunCount = 2,
                   .spinResult = 1,
                   .color = ColorRule::MarkModified})
{
    // The facet count accepts a typed 1, while the spin stops at 2 because of lowestSpunCount.
    SetFields({{IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, Step::Length, &m_xLength, nullptr, true, 0, 100000},
               {IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, Step::Length, &m_archWidth, nullptr, true, 0, 100000},
               {IDC_SHAPE_FACETS1, IDC_SHAPE_SPIN3, Step::Count, nullptr, &m_facets, true, 1, 10000},
               {IDC_SHAPE_Y_WIDTH2, IDC_SHAPE_SPIN4, Step::Length, &m_yWidth, nullptr, true, 0, 100000},
               {IDC_SHAPE_Z, IDC_SHAPE_SPIN5, Step::Length, &m_zDepth, nullptr}});
}

void ArchedBoxDialog::ReadShape()
{
    auto& shape = static_cast<ArchedBox&>(*GetShape());
    m_xLength = shape.m_xLength;
    m_archWidth = shape.m_archWidth;
    m_yWidth = shape.m_yWidth;
    m_zDepth = shape.m_zDepth;
    m_facets = shape.m_facets;
}

void ArchedBoxDialog::WriteShape()
{
    auto& shape = static_cast<ArchedBox&>(*GetShape());
    shape.m_xLength = m_xLength;
    shape.m_archWidth = m_archWidth;
    shape.m_yWidth = m_yWidth;
    shape.m_zDepth = m_zDepth;
    shape.m_facets = StoredCount(m_facets);
}

// Shares the arched box's spin result and colour rule, and takes the UpdateTreeAndView branch
// after each apply.
BoxDialog::BoxDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_BOX_NAME,
                  {.placementTitle = "Box Position",
                   .resyncsTree = true,
                   .spinResult = 1,
                   .color = ColorRule::MarkModified})
{
    SetFields({{IDC_SHAPE_X_LENGTH, IDC_SHAPE_SPIN1, Step::Length, &m_sizeX, nullptr},
               {IDC_SHAPE_Y_WIDTH, IDC_SHAPE_SPIN2, Step::Length, &m_sizeY, nullptr},
               {IDC_SHAPE_Z, IDC_SHAPE_SPIN3, Step::Length, &m_sizeZ, nullptr}});
}

void BoxDialog::ReadShape()
{
    auto& shape = static_cast<Box&>(*GetShape());
    m_sizeX = shape.m_size.x;
    m_sizeY = shape.m_size.y;
    m_sizeZ = shape.m_size.z;
}

void BoxDialog::WriteShape()
{
    static_cast<Box&>(*GetShape()).m_size = Vector(m_sizeX, m_sizeY, m_sizeZ);
}

EllipsoidDialog::EllipsoidDialog(ModelessDialogTracker* tracker)
    : ShapeDialog(IDD, tracker, IDC_ELLIPSOID_NAME,
                  {.placementTitle = "Ellipsoide Position",
                   .resyncsTree = true,
                   .needsDocument = false,
                   .color = ColorRule::ApplyFirst,
                   .transformButton = IDC_ELLIPSOID_TRANSFORM})
{
    // The spin ids are 0 and the step kinds play no part, since the template has no spin controls.
    // The count has no range and leans on StoredCount.
    SetFields({{IDC_ELLIPSOID_X, 0, Step::Length, &m_x, nullptr},
               {IDC_ELLIPSOID_Y, 0, Step::Length, &m_y, nullptr},
               {IDC_ELLIPSOID_Z, 0, Step::Length, &m_z, nullptr},
               {IDC_ELLIPSOID_FACETS, 0, Step::Count, nullptr, &m_facets}});
}

void EllipsoidDialog::ReadShape()
{
    auto& shape = static_cast<Ellipsoid&>(*GetShape());
    m_x = shape.m_semiAxes.x;
    m_y = shape.m_semiAxes.y;
    m_z = shape.m_semiAxes.z;
    m_facets = shape.m_facets;
    // The ellipsoid may have no owner list or no collection; both links are tested, and the name
    // is then left empty.
    CollectionBlobs* list = shape.GetOwnerList();
    m_strCollection = list && list->GetCollection() ? list->GetCollection()->GetName() : CString();
}

void EllipsoidDialog::WriteShape()
{
    auto& shape = static_cast<Ellipsoid&>(*GetShape());
    shape.m_semiAxes = Vector(m_x, m_y, m_z);
    shape.m_facets = StoredCount(m_facets);
    // The notes control is attached only in OnInitDialog. Before that there is no text to read,
    // and the shape's note lines are left alone.
    if (m_notes.GetSafeHwnd())
        m_notes.GetText(shape.GetNoteLines());
}

BOOL EllipsoidDialog::OnInitDialog()
{
    ShapeDialog::OnInitDialog();
    // The control can be subclassed only once the window exists, and it must be attached before
    // the notes are set through it.
    m_notes.SubclassDlgItem(IDC_NOTES, this);
    m_notes.SetTextAndStyles(GetShape()->GetNoteLines());
    return TRUE;
}

void EllipsoidDialog::DoDataExchange(CDataExchange* dx)
{
    ShapeDialog::DoDataExchange(dx);
    // The collection name is for display: WriteShape never stores it.
    DDX_TextString(dx, IDC_OBJECT_COLLECTION, m_strCollection);
}

// ---- Opening ----

void CylinderSlice::OpenPropertiesDialog() { OpenShapeDialog<CylinderSliceDialog>(*this); }
// Each definition pairs a shape with its dialog class; Shape is deduced from *this. A wrong
// pairing would still compile and break the unchecked casts in ReadShape and WriteShape.
void PieWedge::OpenPropertiesDialog() { OpenShapeDialog<PieWedgeDialog>(*this); }
void Pipe::OpenPropertiesDialog() { OpenShapeDialog<PipeDialog>(*this); }
void TapPipe::OpenPropertiesDialog() { OpenShapeDialog<TapPipeDialog>(*this); }
void Sphere::OpenPropertiesDialog() { OpenShapeDialog<SphereDialog>(*this); }
void TapBox::OpenPropertiesDialog() { OpenShapeDialog<TapBoxDialog>(*this); }
void RoundBox::OpenPropertiesDialog() { OpenShapeDialog<RoundBoxDialog>(*this); }
void RoundPlate::OpenPropertiesDialog() { OpenShapeDialog<RoundPlateDialog>(*this); }
void Pyramid::OpenPropertiesDialog() { OpenShapeDialog<PyramidDialog>(*this); }
void ArchedBox::OpenPropertiesDialog() { OpenShapeDialog<ArchedBoxDialog>(*this); }
void Box::OpenPropertiesDialog() { OpenShapeDialog<BoxDialog>(*this); }
void Ellipsoid::OpenPropertiesDialog() { OpenShapeDialog<EllipsoidDialog>(*this); }
