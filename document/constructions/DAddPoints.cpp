#include "document/constructions/DAddPoints.h"

#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "objects/TargetRef.h"
#include "olmarek/Vector.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

namespace
{
const platform::DialogRegistration addPointsDialog([] {
    return platform::DialogTemplate(DAddPoints::IDD, "Add Points to Model", CRect(0, 0, 220, 150))
        .Static(-1, "Collection:")
        .Combo(IDC_CONSTRUCT_COLLECTION, CBS_DROPDOWN | CBS_SORT)
        .Static(-1, "Group:")
        .Combo(IDC_ADD_POINTS_GROUP, CBS_DROPDOWN | CBS_SORT)
        .Static(-1, "Point Name:")
        .Edit(IDC_ADD_POINTS_NAME)
        .Static(IDC_ADD_POINTS_LABEL1, "X:")
        .Edit(IDC_ADD_POINTS_VALUE1)
        .Static(IDC_ADD_POINTS_LABEL2, "Y:")
        .Edit(IDC_ADD_POINTS_VALUE2)
        .Static(IDC_ADD_POINTS_LABEL3, "Z:")
        .Edit(IDC_ADD_POINTS_VALUE3)
        .Group("Coordinate Type")
        .Radio(IDC_ADD_POINTS_CARTESIAN, "Cartesian", WS_GROUP)
        .Radio(IDC_ADD_POINTS_CYLINDRIC, "Cylindric")
        .Radio(IDC_ADD_POINTS_SPHERIC, "Spheric")
        .EndGroup()
        .DefButton(IDOK, "Add Point")
        .Button(IDCANCEL, "Done");
});

// The three values of one kind as Cartesian ones, and back.
Vector ToCartesian(int kind, const Vector& values)
{
    Vector xyz = values;
    if (kind == DAddPoints::Cylindric)
        values.RTZtoXYZ(xyz);
    else if (kind == DAddPoints::Spheric)
        values.RTPtoXYZ(xyz);
    return xyz;
}

Vector FromCartesian(int kind, const Vector& xyz)
{
    Vector values = xyz;
    if (kind == DAddPoints::Cylindric)
        xyz.XYZtoRTZ(values);
    else if (kind == DAddPoints::Spheric)
        xyz.XYZtoRTP(values);
    return values;
}
} // namespace

DAddPoints::DAddPoints(CWnd* parent) : CDialog(IDD, parent)
{
    MapControl(CBN_SELCHANGE, IDC_CONSTRUCT_COLLECTION, [this] {
        if (m_pDocument)
            point_entry::OnCollectionChanged(*m_pDocument, Choice());
    });
    MapControl(BN_CLICKED, IDC_ADD_POINTS_CARTESIAN, [this] { OnKind(Cartesian); });
    MapControl(BN_CLICKED, IDC_ADD_POINTS_CYLINDRIC, [this] { OnKind(Cylindric); });
    MapControl(BN_CLICKED, IDC_ADD_POINTS_SPHERIC, [this] { OnKind(Spheric); });
}

void DAddPoints::RunCommand(CTDoc& document)
{
    DAddPoints dialog;
    dialog.m_pDocument = &document;
    if (DlgFontCode::PreModalWithFont(&dialog, IDD))
        dialog.DoModal();
}

point_entry::Choice DAddPoints::Choice()
{
    return {*this, m_collectionBox, m_groupBox, m_strCollection, m_strGroup, m_strName};
}

BOOL DAddPoints::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CStringArray collections;
    if (m_pDocument)
        point_entry::ChooseStartingCollection(*m_pDocument, Choice(), collections);
    m_kind = Cartesian;
    ShowLabels();
    UpdateData(FALSE);
    return TRUE;
}

void DAddPoints::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ADD_POINTS_CARTESIAN, m_cartesian);
    DDX_Control(dx, IDC_ADD_POINTS_CYLINDRIC, m_cylindric);
    DDX_Control(dx, IDC_ADD_POINTS_SPHERIC, m_spheric);
    DDX_Control(dx, IDC_ADD_POINTS_GROUP, m_groupBox);
    DDX_Control(dx, IDC_CONSTRUCT_COLLECTION, m_collectionBox);
    DDX_CBString(dx, IDC_CONSTRUCT_COLLECTION, m_strCollection);
    DDX_CBString(dx, IDC_ADD_POINTS_GROUP, m_strGroup);
    DDX_Text(dx, IDC_ADD_POINTS_NAME, m_strName);
    DDX_Radio(dx, IDC_ADD_POINTS_CARTESIAN, m_kind);
    DDX_TextDouble(dx, IDC_ADD_POINTS_VALUE1, m_values[0]);
    DDX_TextDouble(dx, IDC_ADD_POINTS_VALUE2, m_values[1]);
    DDX_TextDouble(dx, IDC_ADD_POINTS_VALUE3, m_values[2]);
}

void DAddPoints::OnOK()
{
    if (!m_pDocument || !UpdateData(TRUE))
        return;
    const Vector xyz = ToCartesian(m_kind, Vector(m_values[0], m_values[1], m_values[2]));
    m_values[0] = xyz.x;
    m_values[1] = xyz.y;
    m_values[2] = xyz.z;
    Vector world;
    m_pDocument->FromWorking(xyz, world);
    CStringArray collections;
    TargetRef added;
    if (!point_entry::AddPoint(*m_pDocument, Choice(), collections, point_entry::Checks::Direct, world, added))
        return;
    StringHelper::IncrementName(m_strName, 1);
    m_values[0] = m_values[1] = m_values[2] = 0.0;
    UpdateData(FALSE);
    m_pDocument->UpdateTreeAndView();
}

void DAddPoints::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        point_entry::RestorePlacement(*this, "DAddPoints");
}

void DAddPoints::OnDestroy()
{
    point_entry::SavePlacement(*this, "DAddPoints");
    CDialog::OnDestroy();
}

void DAddPoints::OnKind(int kind)
{
    const int old = m_kind;
    m_kind = kind;
    if (kind != old) {
        // The values as typed, read whatever else fails to read.
        UpdateData(TRUE);
        m_kind = kind;
        const Vector values = FromCartesian(kind, ToCartesian(old, Vector(m_values[0], m_values[1], m_values[2])));
        m_values[0] = values.x;
        m_values[1] = values.y;
        m_values[2] = values.z;
    }
    ShowLabels();
    if (kind != old)
        UpdateData(FALSE);
}

void DAddPoints::ShowLabels()
{
    static constexpr const char* kLabels[3][3] = {{"X", "Y", "Z"}, {"R", "Theta", "Z"}, {"R", "Theta", "Phi"}};
    const UINT ids[3] = {IDC_ADD_POINTS_LABEL1, IDC_ADD_POINTS_LABEL2, IDC_ADD_POINTS_LABEL3};
    for (int i = 0; i < 3; ++i)
        if (CWnd* label = GetDlgItem(int(ids[i])))
            label->SetWindowText(BKWLang.Get(kLabels[m_kind][i]));
}
