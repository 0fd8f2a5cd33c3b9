/*
 * Gathers the settings of one relationship behind a row of buttons. The constructor ties each
 * button to an editor that works on the relationship itself, while the name is edited in the copy
 * m_name and written back by OnOK. The relationship is held by reference and must outlive the
 * dialog.
 */
#include "relationships/DPtsToObjsProperties.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/PointsToObjectsRel.h"

namespace
{
const platform::DialogRegistration ptsToObjsPropertiesDialog([] {
    return platform::DialogTemplate(DPtsToObjsProperties::IDD, "Points to Objects Relationship", CRect(0, 0, 230, 200))
        .Static(-1, "Name")
        .Edit(IDC_PTO_NAME)
        .Group("General")
        .Button(IDC_PTO_PROJECTION, "Projection Properties")
        .Button(IDC_PTO_TOLERANCE, "Tolerance")
        .Button(IDC_PTO_REPORT_OPTIONS, "Report Options")
        .EndGroup()
        .Group("Fit Settings")
        .Button(IDC_PTO_FIT_WEIGHT, "Fit Weight")
        .Button(IDC_PTO_FIT_CONSTRAINTS, "Fit Constraints")
        .Button(IDC_PTO_SUB_SAMPLE, "Sub Sample Options")
        .Button(IDC_PTO_OUTLIERS, "Outlier Rejection")
        .EndGroup()
        .Group("Automatic Vector Group Creation")
        .Check(IDC_PTO_AUTO_VECTORS, "Update a vector group with relationship")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPtsToObjsProperties::DPtsToObjsProperties(PointsToObjectsRel& relationship, CWnd* parent)
    : CDialog(IDD, parent), m_relationship(relationship), m_name(relationship.GetName())
{
    // Capturing r by reference binds the handlers to the relationship, not to this local name, so
    // they remain usable after the constructor returns.
    PointsToObjectsRel& r = m_relationship;
    MapCommand(IDC_PTO_PROJECTION, [&r] { r.GetProjectionOptions().EditOptions(); });
    MapCommand(IDC_PTO_TOLERANCE, [&r] { r.GetResultTolerance().EditDialog(); });
    MapCommand(IDC_PTO_REPORT_OPTIONS, [&r] { r.ShowReportOptions(); });
    MapCommand(IDC_PTO_FIT_WEIGHT, [&r] { r.EditFitWeight(); });
    MapCommand(IDC_PTO_FIT_CONSTRAINTS, [&r] { r.GetConstraint().EditDialog(); });
    MapCommand(IDC_PTO_SUB_SAMPLE, [&r] { r.GetSubSampler().Edit(); });
    MapCommand(IDC_PTO_OUTLIERS, [&r] { r.GetRejector().EditDialog(); });
}

BOOL DPtsToObjsProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPtsToObjsProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_PTO_NAME, m_name);
    // This state stays in the public member: the caller sets it before opening and reads it after
    // OK, as OnOK passes only the name to the relationship.
    DDX_Check(dx, IDC_PTO_AUTO_VECTORS, m_bAutoVectors);
}

void DPtsToObjsProperties::OnOK()
{
    // Must run before SetName, since it brings the typed name into m_name. If it fails, the dialog
    // stays open and the relationship keeps its old name.
    if (!UpdateData(TRUE))
        return;
    m_relationship.SetName(m_name);
    EndDialog(IDOK);
}
