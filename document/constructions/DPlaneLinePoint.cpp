#include "document/constructions/DPlaneLinePoint.h"

#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/TextExchange.h"
#include "document/database/CollectionArray.h"
#include "objects/Target.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration planeLinePointDialog([] {
    return platform::DialogTemplate(DPlaneLinePoint::IDD, "Plane, Line, Point Transformation", CRect(0, 0, 330, 300))
        .Static(-1, "Use the Plane normal vector to define:")
        .Radio(IDC_PLP_PLANE_X, "X Axis")
        .Radio(IDC_PLP_PLANE_Y, "Y Axis")
        .Radio(IDC_PLP_PLANE_Z, "ZAxis")
        .Check(IDC_PLP_PLANE_REVERSE, "Reverse")
        .Static(IDC_PLP_VALUE_LABEL, "")
        .List(IDC_PLP_PLANE_POINTS)
        .Static(-1, "Use Line to Define")
        .Radio(IDC_PLP_LINE_X, "X Axis")
        .Radio(IDC_PLP_LINE_Y, "Y Axis")
        .Radio(IDC_PLP_LINE_Z, "ZAxis")
        .Check(IDC_PLP_LINE_REVERSE, "Reverse")
        .Group("Locator Point")
        .Static(-1, "X")
        .Edit(IDC_PLP_LOCATOR_X)
        .Static(-1, "Y")
        .Edit(IDC_PLP_LOCATOR_Y)
        .Static(-1, "Z")
        .Edit(IDC_PLP_LOCATOR_Z)
        .EndGroup()
        .Button(IDC_PLP_SHOW_RESULTS, "Show Results")
        .DefButton(IDOK, "Done")
        .Button(IDCANCEL, "Cancel");
});

constexpr int kLocatorFields[3] = {IDC_PLP_LOCATOR_X, IDC_PLP_LOCATOR_Y, IDC_PLP_LOCATOR_Z};

CString AxisLetter(int axis)
{
    static const char* const letters[3] = {"X", "Y", "Z"};
    return BKWLang.Get(letters[axis]);
}
} // namespace

DPlaneLinePoint::DPlaneLinePoint(CTDoc& doc, CWnd* parent) : CDialog(IDD, parent), m_doc(doc) {}

BOOL DPlaneLinePoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_planeValues.Create(int(m_planePoints.GetSize()), 1);
    Refresh();
    return TRUE;
}

void DPlaneLinePoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_PLP_PLANE_X, m_planeAxis);
    DDX_Radio(dx, IDC_PLP_LINE_X, m_lineAxis);
    DDX_Check(dx, IDC_PLP_PLANE_REVERSE, m_planeReverse);
    DDX_Check(dx, IDC_PLP_LINE_REVERSE, m_lineReverse);
    for (int i = 0; i < 3; ++i)
        DDX_TextDouble(dx, kLocatorFields[i], m_locatorValues[i]);
}

void DPlaneLinePoint::Refresh()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_PLP_PLANE_POINTS));
    const int selected = list->GetCurSel();
    list->ResetContent();
    for (unsigned long i = 0; i < m_planePoints.GetSize(); ++i) {
        CString row;
        row.Format("%s\t\t%f", m_doc.GetTargetName(m_planePoints[i]).GetString(), m_planeValues[int(i)]);
        list->AddString(row);
    }
    list->SetCurSel(selected);
    if (m_lineAxis == m_planeAxis)
        m_lineAxis = (m_lineAxis + 1) % 3;
    for (int axis = 0; axis < 3; ++axis)
        GetDlgItem(kLocatorFields[axis])->EnableWindow(axis != m_planeAxis);
    CString label;
    label.Format("%s %s", AxisLetter(m_planeAxis).GetString(), BKWLang.Get("Value (Double-Click)").GetString());
    SetDlgItemText(IDC_PLP_VALUE_LABEL, label);
    UpdateData(FALSE);
}

BOOL DPlaneLinePoint::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id >= IDC_PLP_PLANE_X && id <= IDC_PLP_LINE_Z && HIWORD(wParam) == BN_CLICKED) {
        if (UpdateData(TRUE))
            Refresh();
        return TRUE;
    }
    if (id == IDC_PLP_PLANE_POINTS && HIWORD(wParam) == LBN_DBLCLK) {
        OnEditValue();
        return TRUE;
    }
    if (id == IDC_PLP_SHOW_RESULTS) {
        Compute();
        DResiduals results(this);
        results.m_pLines = &m_report;
        results.m_strHeading = BKWLang.Get("Plane, Line, Point Transformation");
        DlgFontCode::PreModalWithFont(&results, DResiduals::IDD);
        results.DoModal();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DPlaneLinePoint::OnEditValue()
{
    const int row = static_cast<CListBox*>(GetDlgItem(IDC_PLP_PLANE_POINTS))->GetCurSel();
    if (row < 0 || row >= m_planeValues.GetSize())
        return;
    CString prompt;
    prompt.Format("%s %s %s %s", BKWLang.Get("Enter").GetString(), AxisLetter(m_planeAxis).GetString(),
                  BKWLang.Get("value for point").GetString(),
                  m_doc.GetTargetName(m_planePoints[static_cast<unsigned long>(row)]).GetString());
    double value = m_planeValues[row];
    if (!AskUser(prompt, value))
        return;
    m_planeValues[row] = value;
    Refresh();
}

bool DPlaneLinePoint::Compute()
{
    m_computed = false;
    if (!UpdateData(TRUE))
        return false;
    const CollectionArray& database = m_doc.GetDatabase();
    const Target* locator = database.GetTarget(m_locatorPoint);
    if (!locator)
        return false;
    VectorArray plane, line;
    for (unsigned long i = 0; i < m_planePoints.GetSize(); ++i)
        if (const Target* point = database.GetTarget(m_planePoints[i]))
            plane.Add(*point->GetPosition());
    for (unsigned long i = 0; i < m_linePoints.GetSize(); ++i)
        if (const Target* point = database.GetTarget(m_linePoints[i]))
            line.Add(*point->GetPosition());
    if (plane.GetSize() != INT_PTR(m_planePoints.GetSize()) || line.GetSize() != INT_PTR(m_linePoints.GetSize()))
        return false;
    const Vector values(m_locatorValues[0], m_locatorValues[1], m_locatorValues[2]);
    m_computed =
        m_doc.ComputePlaneLinePointTransform(m_planeAxis, plane, m_planeValues, m_planeReverse, m_lineAxis, line,
                                             m_lineReverse, *locator->GetPosition(), values, m_result, m_report);
    return m_computed;
}

void DPlaneLinePoint::OnOK()
{
    Compute();
    EndDialog(IDOK);
}
