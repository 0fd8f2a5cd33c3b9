#include "objects/QuadricDialogs.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/settings/UserDefaultParameters.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/DParabAlt.h"
#include "objects/Paraboloid.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <initializer_list>


namespace
{

struct SpunField {
    const char* label;
    UINT edit;
    UINT spin;
};

void AddFields(platform::DialogTemplate& t, std::initializer_list<SpunField> fields)
{
    for (const SpunField& field : fields)
        t.Static(-1, field.label).Edit(int(field.edit)).Spin(int(field.spin), UDS_ARROWKEYS);
}

void AddCommonTail(platform::DialogTemplate& t)
{
    t.Check(IDC_QUADRIC_NORMALS_INWARD, "Normals Point Inward")
        .Group("Notes:")
        .Edit(IDC_NOTES, ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .EndGroup()
        .Button(IDC_TRANSFORM, "Transform")
        .Button(IDC_COLOR, "Color")
        .DefButton(IDOK, "Update")
        .Button(IDC_QUADRIC_MENU, "Menu")
        .Button(IDCANCEL, "Close");
}

platform::DialogTemplate CylinderTemplate()
{
    platform::DialogTemplate t(CylinderDialog::IDD, "Cylinder", CRect(0, 0, 240, 260));
    t.Static(-1, "Collection:").Static(IDC_OBJECT_COLLECTION, "").Static(-1, "Name:").Edit(IDC_CYL_NAME);
    AddFields(t, {{"Diameter", IDC_CYL_DIAMETER, IDC_CYL_DIAMETER_SPIN},
                  {"Length", IDC_CYL_LENGTH, IDC_CYL_LENGTH_SPIN},
                  {"Facets", IDC_CYL_FACETS, IDC_CYL_FACETS_SPIN}});
    t.Radio(IDC_CYL_TRANSFORM_METHOD, "Transformation Method", WS_GROUP)
        .Radio(IDC_CYL_END_POINT_METHOD, "End-Point Method")
        .Group("Begin")
        .Static(-1, "X")
        .Edit(IDC_CYL_BEGIN_X)
        .Static(-1, "Y")
        .Edit(IDC_CYL_BEGIN_Y)
        .Static(-1, "Z")
        .Edit(IDC_CYL_BEGIN_Z)
        .EndGroup()
        .Group("End")
        .Static(-1, "X")
        .Edit(IDC_CYL_END_X)
        .Static(-1, "Y")
        .Edit(IDC_CYL_END_Y)
        .Static(-1, "Z")
        .Edit(IDC_CYL_END_Z)
        .EndGroup()
        .Group("Axis Vector")
        .Button(IDC_CYL_PROJECTED_ANGLES, "Projected Angles")
        .Check(IDC_CYL_DRAW_AXIS, "Draw")
        .EndGroup()
        .Button(IDC_CYL_REVERSE, "Reverse");
    AddCommonTail(t);
    return t;
}

platform::DialogTemplate DishTemplate(UINT id, const char* caption, const char* shapeLabel, bool alternative)
{
    platform::DialogTemplate t(id, caption, CRect(0, 0, 220, 240));
    t.Static(-1, "Collection:").Static(IDC_OBJECT_COLLECTION, "").Static(-1, "Name:").Edit(IDC_DISH_NAME);
    AddFields(t, {{"Length", IDC_DISH_LENGTH, IDC_DISH_LENGTH_SPIN},
                  {"Length Facets", IDC_DISH_LENGTH_FACETS, IDC_DISH_LENGTH_FACETS_SPIN},
                  {"Theta Facets", IDC_DISH_THETA_FACETS, IDC_DISH_THETA_FACETS_SPIN},
                  {"Theta Start", IDC_DISH_THETA_START, IDC_DISH_THETA_START_SPIN},
                  {"Theta Span", IDC_DISH_THETA_SPAN, IDC_DISH_THETA_SPAN_SPIN},
                  {"Thickness", IDC_DISH_THICKNESS, IDC_DISH_THICKNESS_SPIN},
                  {shapeLabel, IDC_DISH_SHAPE, IDC_DISH_SHAPE_SPIN}});
    if (alternative)
        t.Button(IDC_PARAB_ALTERNATIVE, "Alternative Parameters");
    AddCommonTail(t);
    return t;
}

const platform::DialogRegistration cylinderDialog([] { return CylinderTemplate(); });
const platform::DialogRegistration coneDialog([] {
    return DishTemplate(ConeDialog::IDD, "Cone", "Included Angle", false);
});
const platform::DialogRegistration paraboloidDialog([] {
    return DishTemplate(ParaboloidDialog::IDD, "Paraboloid", "Focal Length", true);
});

const UserDefaultParameters* SpinSteps()
{
    const CTDoc* doc = GetCurrentDoc();
    return doc ? doc->m_pUserDefaults.get() : nullptr;
}

} // namespace

// ---- shared ----

QuadricDialog::QuadricDialog(UINT templateId, const char* placementKey, const char* positionTitle,
                             ModelessDialogTracker* tracker)
    : ObjectPropertiesDialog(templateId, tracker, {placementKey, positionTitle, IDC_TRANSFORM, IDC_QUADRIC_MENU, IDC_NOTES})
{
    MapCommand(IDC_COLOR, &QuadricDialog::OnColor);
}

void QuadricDialog::DoDataExchange(CDataExchange* dx)
{
    ObjectPropertiesDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_QUADRIC_NORMALS_INWARD, m_normalsInward);
}

void QuadricDialog::ApplyEdits()
{
    if (GetCurrentDoc())
        ObjectPropertiesDialog::ApplyEdits();
}

void QuadricDialog::OnColor()
{
    m_pObject->GetColor().ChooseColor();
    if (CTDoc* doc = m_pObject->GetDoc())
        doc->UpdateView();
}

int QuadricDialog::SpinDelta(NMHDR* header)
{
    return reinterpret_cast<NMUPDOWN*>(header)->iDelta;
}

// ---- cylinder ----

CylinderDialog::CylinderDialog(ModelessDialogTracker* tracker)
    : QuadricDialog(IDD, "CylinderDialog", "Cylinder Position", tracker)
{
    MapCommand(IDC_CYL_TRANSFORM_METHOD, &CylinderDialog::OnMethod);
    MapCommand(IDC_CYL_END_POINT_METHOD, &CylinderDialog::OnMethod);
    MapCommand(IDC_CYL_REVERSE, &CylinderDialog::OnReverse);
    MapCommand(IDC_CYL_PROJECTED_ANGLES, &CylinderDialog::OnProjectedAngles);
    MapCommand(IDC_CYL_DRAW_AXIS, &CylinderDialog::OnDrawAxis);
    MapNotifyRange(UDN_DELTAPOS, IDC_CYL_DIAMETER_SPIN, IDC_CYL_FACETS_SPIN, &CylinderDialog::OnSpin);
}

void CylinderDialog::ReadEndPoints()
{
    Vector begin, end;
    m_pCylinder->GetAxisEndPoints(begin, end);
    if (const CTDoc* doc = m_pCylinder->GetDoc()) {
        doc->ToWorking(begin, m_begin);
        doc->ToWorking(end, m_end);
    } else {
        m_begin = begin;
        m_end = end;
    }
}

void CylinderDialog::LoadFromObject(Cylinder* cylinder)
{
    m_pCylinder = cylinder;
    LoadCommon(cylinder);
    m_diameter = cylinder->m_diameter;
    m_length = cylinder->m_length;
    m_facets = cylinder->m_facets;
    m_normalsInward = cylinder->m_normalsInward ? 1 : 0;
    m_drawAxis = cylinder->IsDirectionArrowShown() ? 1 : 0;
    ReadEndPoints();
}

void CylinderDialog::Reload()
{
    LoadFromObject(m_pCylinder);
}

BOOL CylinderDialog::OnInitDialog()
{
    ObjectPropertiesDialog::OnInitDialog();
    ShowMethod();
    return TRUE;
}

void CylinderDialog::DoDataExchange(CDataExchange* dx)
{
    QuadricDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_CYL_NAME, m_strName);
    DDX_TextDouble(dx, IDC_CYL_DIAMETER, m_diameter);
    DDX_TextDouble(dx, IDC_CYL_LENGTH, m_length);
    DDX_Text(dx, IDC_CYL_FACETS, m_facets);
    DDV_MinMaxInt(dx, m_facets, 3, 1000);
    DDX_TextDouble(dx, IDC_CYL_BEGIN_X, m_begin.x);
    DDX_TextDouble(dx, IDC_CYL_BEGIN_Y, m_begin.y);
    DDX_TextDouble(dx, IDC_CYL_BEGIN_Z, m_begin.z);
    DDX_TextDouble(dx, IDC_CYL_END_X, m_end.x);
    DDX_TextDouble(dx, IDC_CYL_END_Y, m_end.y);
    DDX_TextDouble(dx, IDC_CYL_END_Z, m_end.z);
    DDX_Radio(dx, IDC_CYL_TRANSFORM_METHOD, m_method);
    DDX_Check(dx, IDC_CYL_DRAW_AXIS, m_drawAxis);
}

void CylinderDialog::ApplyValues()
{
    if (m_method == EndPointMethod) {
        Vector begin = m_begin, end = m_end;
        if (const CTDoc* doc = m_pCylinder->GetDoc()) {
            doc->FromWorking(m_begin, begin);
            doc->FromWorking(m_end, end);
        }
        m_pCylinder->SetAxisEndPoints(begin, end);
        m_length = m_pCylinder->m_length;
    } else {
        ReadEndPoints();
    }
    m_pCylinder->m_length = m_length;
    m_pCylinder->m_diameter = m_diameter;
    m_pCylinder->m_facets = WORD(std::clamp(m_facets, 0, 0xFFFF));
    m_pCylinder->SetDirectionArrowShown(m_drawAxis != 0);
    m_pCylinder->SetName(m_strName);
    m_pCylinder->m_normalsInward = m_normalsInward;
    m_pCylinder->UpdateGeometry();
    m_pCylinder->NotifyChanged();
    UpdateData(FALSE);
}

// End points editable in end-point mode, length and placement in transformation mode.
void CylinderDialog::ShowMethod()
{
    const bool ends = m_method == EndPointMethod;
    for (UINT id : {IDC_CYL_BEGIN_X, IDC_CYL_BEGIN_Y, IDC_CYL_BEGIN_Z, IDC_CYL_END_X, IDC_CYL_END_Y, IDC_CYL_END_Z})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(ends);
    for (UINT id : {IDC_CYL_LENGTH, IDC_CYL_LENGTH_SPIN, IDC_TRANSFORM})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!ends);
}

void CylinderDialog::OnMethod()
{
    const int old = m_method;
    m_method = IsDlgButtonChecked(IDC_CYL_END_POINT_METHOD) ? EndPointMethod : TransformationMethod;
    if (m_method == old)
        return;
    if (m_method == EndPointMethod)
        TransformDialogTracker::CloseDialog();
    ShowMethod();
}

void CylinderDialog::OnReverse()
{
    m_pCylinder->Reverse();
    ApplyEdits();
}

void CylinderDialog::OnProjectedAngles()
{
    m_pCylinder->ShowProjectedAngles();
}

void CylinderDialog::OnDrawAxis()
{
    UpdateData(TRUE);
    ApplyEdits();
}

void CylinderDialog::OnSpin(UINT id, NMHDR* header, LRESULT* result)
{
    const UserDefaultParameters* steps = SpinSteps();
    if (!steps)
        return;
    const int delta = SpinDelta(header);
    if (id == IDC_CYL_DIAMETER_SPIN)
        m_diameter -= delta * double(steps->m_fLinearSpinStep);
    else if (id == IDC_CYL_LENGTH_SPIN)
        m_length -= delta * double(steps->m_fLinearSpinStep);
    else
        m_facets = std::max(3, m_facets - delta * int(steps->m_nCountSpinStep));
    UpdateData(FALSE);
    ApplyEdits();
    *result = 0;
}

void Cylinder::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<CylinderDialog>(this, &CylinderDialog::LoadFromObject);
}

// ---- cone and paraboloid ----

void DishDialog::MapDishControls()
{
    for (UINT spin :
         {IDC_DISH_LENGTH_SPIN, IDC_DISH_LENGTH_FACETS_SPIN, IDC_DISH_THETA_FACETS_SPIN, IDC_DISH_THETA_START_SPIN,
          IDC_DISH_THETA_SPAN_SPIN, IDC_DISH_THICKNESS_SPIN, IDC_DISH_SHAPE_SPIN})
        MapNotify(UDN_DELTAPOS, spin,
                  std::function<void(NMHDR*, LRESULT*)>(
                      [this, spin](NMHDR* header, LRESULT* result) { OnSpin(spin, header, result); }));
}

void DishDialog::DoDataExchange(CDataExchange* dx)
{
    QuadricDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DISH_NAME, m_strName);
    DDX_TextDouble(dx, IDC_DISH_LENGTH, m_length);
    DDV_MinMaxDouble(dx, m_length, 0.000001, 1000000.0);
    DDX_Text(dx, IDC_DISH_LENGTH_FACETS, m_lengthFacets);
    DDV_MinMaxUInt(dx, m_lengthFacets, 3, 60);
    DDX_Text(dx, IDC_DISH_THETA_FACETS, m_thetaFacets);
    DDV_MinMaxUInt(dx, m_thetaFacets, 3, 60);
    DDX_TextDouble(dx, IDC_DISH_THETA_START, m_thetaStart);
    DDX_TextDouble(dx, IDC_DISH_THETA_SPAN, m_thetaSpan);
    DDV_MinMaxDouble(dx, m_thetaSpan, 0.000001, 360.0);
    DDX_TextDouble(dx, IDC_DISH_THICKNESS, m_thickness);
    DDV_MinMaxDouble(dx, m_thickness, 0.0, 1000000.0);
    DDX_TextDouble(dx, IDC_DISH_SHAPE, m_shape);
    DDV_MinMaxDouble(dx, m_shape, 0.000001, 1000000.0);
}

// Lengths and angles move by the length step, facet counts by the count step (a count does not
// wrap below zero); a negative thickness or a shape value that is not positive is refused and the
// previous value kept.
void DishDialog::OnSpin(UINT id, NMHDR* header, LRESULT* result)
{
    const UserDefaultParameters* steps = SpinSteps();
    if (!steps)
        return;
    const int delta = SpinDelta(header);
    const double length = delta * double(steps->m_fLinearSpinStep);
    const int count = delta * int(steps->m_nCountSpinStep);
    auto spinCount = [count](UINT& value) { value = UINT(std::max(0, int(value) - count)); };
    switch (id) {
    case IDC_DISH_LENGTH_SPIN:
        m_length -= length;
        break;
    case IDC_DISH_LENGTH_FACETS_SPIN:
        spinCount(m_lengthFacets);
        break;
    case IDC_DISH_THETA_FACETS_SPIN:
        spinCount(m_thetaFacets);
        break;
    case IDC_DISH_THETA_START_SPIN:
        m_thetaStart -= length;
        break;
    case IDC_DISH_THETA_SPAN_SPIN:
        m_thetaSpan -= length;
        break;
    case IDC_DISH_THICKNESS_SPIN:
        if (m_thickness - length < 0.0)
            AfxMessageBox(BKWLang.Get("Thickness must not be less than zero"));
        else
            m_thickness -= length;
        break;
    default:
        if (m_shape - length <= 0.0)
            AfxMessageBox(BKWLang.Get("K must be greater than zero"));
        else
            m_shape -= length;
        break;
    }
    UpdateData(FALSE);
    ApplyEdits();
    *result = 0;
}

ConeDialog::ConeDialog(ModelessDialogTracker* tracker) : DishDialog(IDD, "ConeDialog", "Cone Position", tracker)
{
    MapDishControls();
}

void ConeDialog::LoadFromObject(Cone* cone)
{
    m_pCone = cone;
    LoadCommon(cone);
    LoadDish(*cone);
    m_shape = cone->m_includedAngle;
}

void ConeDialog::Reload()
{
    LoadFromObject(m_pCone);
}

bool ConeDialog::CheckShape() const
{
    if (m_shape > 0.0)
        return true;
    AfxMessageBox(BKWLang.Get("K must be greater than zero"));
    return false;
}

void ConeDialog::ApplyValues()
{
    if (!CheckShape())
        return;
    ApplyDish(*m_pCone);
    m_pCone->m_includedAngle = m_shape;
    m_pCone->UpdateGeometry();
    m_pCone->NotifyChanged();
    UpdateData(FALSE);
}

void Cone::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<ConeDialog>(this, &ConeDialog::LoadFromObject);
}

ParaboloidDialog::ParaboloidDialog(ModelessDialogTracker* tracker)
    : DishDialog(IDD, "ParaboloidDialog", "Paraboloid Position", tracker)
{
    MapDishControls();
    MapCommand(IDC_PARAB_ALTERNATIVE, &ParaboloidDialog::OnAlternative);
}

void ParaboloidDialog::LoadFromObject(Paraboloid* paraboloid)
{
    m_pParaboloid = paraboloid;
    LoadCommon(paraboloid);
    LoadDish(*paraboloid);
    m_shape = paraboloid->m_parameter / 4.0;
}

void ParaboloidDialog::Reload()
{
    LoadFromObject(m_pParaboloid);
}

bool ParaboloidDialog::CheckShape() const
{
    if (m_shape > 0.0)
        return true;
    AfxMessageBox(BKWLang.Get("Focal Length must be greater than zero"));
    return false;
}

void ParaboloidDialog::ApplyValues()
{
    if (!CheckShape())
        return;
    ApplyDish(*m_pParaboloid);
    m_pParaboloid->m_parameter = 4.0 * m_shape;
    m_pParaboloid->UpdateGeometry();
    m_pParaboloid->NotifyChanged();
    UpdateData(FALSE);
}

// Cancel of the alternative parameters puts back the placement and P the paraboloid had, and
// this dialog shows and applies them again.
void ParaboloidDialog::OnAlternative()
{
    const Transform placement = m_pParaboloid->GetTransform();
    const double parameter = m_pParaboloid->m_parameter;
    DParabAlt alternative(this);
    if (!DlgFontCode::PreModalWithFont(&alternative, DParabAlt::IDD))
        return;
    if (alternative.DoModal() == IDOK)
        return;
    m_pParaboloid->SetTransform(placement);
    m_pParaboloid->m_parameter = parameter;
    LoadFromObject(m_pParaboloid);
    UpdateData(FALSE);
    ApplyEdits();
}

void Paraboloid::OpenPropertiesDialog()
{
    ObjectPropertiesDialog::OpenOn<ParaboloidDialog>(this, &ParaboloidDialog::LoadFromObject);
}
