#include "document/files/DExportFormat.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration exportFormatDialog([] {
    return platform::DialogTemplate(DExportFormat::IDD, "ASCII Export", CRect(0, 0, 300, 260))
        .Static(DExportFormat::IDC_FILE_NAME, "")
        .Group("File")
        .Radio(DExportFormat::IDC_OVERWRITE, "Overwrite")
        .Radio(DExportFormat::IDC_APPEND, "Append")
        .EndGroup()
        .Group("Delineation")
        .Radio(DExportFormat::IDC_SPACES, "Space Delineated")
        .Radio(DExportFormat::IDC_COMMAS, "Comma Delineated")
        .EndGroup()
        .Group("Names")
        .Radio(DExportFormat::IDC_COLLECTION_GROUP_TARGET, "Collection  Group  Target")
        .Radio(DExportFormat::IDC_GROUP_TARGET, "Group  Target")
        .Radio(DExportFormat::IDC_TARGET, "Target")
        .Radio(DExportFormat::IDC_NO_NAMES, "None")
        .EndGroup()
        .Group("Coordinate System")
        .Radio(DExportFormat::IDC_CARTESIAN, "Cartesian (X/Y/Z)")
        .Radio(DExportFormat::IDC_CYLINDRIC, "Cylindric (R/T/Z)")
        .Radio(DExportFormat::IDC_POLAR, "Polar (R/T/P)")
        .EndGroup()
        .Check(DExportFormat::IDC_TOLERANCES, "Include Tolerances")
        .Check(DExportFormat::IDC_UNCERTAINTIES, "Include coordinate uncertainties")
        .Check(DExportFormat::IDC_TIME_STAMPS, "Include time stamps")
        .Check(DExportFormat::IDC_OFFSETS, "Include Target Offsets")
        .Check(DExportFormat::IDC_COMMENTS, "Include Target Comments")
        .Check(DExportFormat::IDC_VERSION_COMMENTS, "Include VX version and working frame comments")
        .Check(DExportFormat::IDC_AXIS_COMMENTS, "Include Axis Comments")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DExportFormat::DExportFormat(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DExportFormat::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    SetDlgItemText(IDC_FILE_NAME, m_fileName);
    // A new file has nothing to overwrite or append to.
    const bool exists = CTDoc::FileExists(m_fileName);
    for (int id : {IDC_OVERWRITE, IDC_APPEND})
        GetDlgItem(id)->ShowWindow(exists ? SW_SHOW : SW_HIDE);
    return TRUE;
}

void DExportFormat::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Radio(dx, IDC_OVERWRITE, m_writeMode);
    DDX_Radio(dx, IDC_SPACES, m_separator);
    DDX_Radio(dx, IDC_COLLECTION_GROUP_TARGET, m_nameStyle);
    DDX_Radio(dx, IDC_CARTESIAN, m_coordinateSystem);
    DDX_Check(dx, IDC_TOLERANCES, m_tolerances);
    DDX_Check(dx, IDC_UNCERTAINTIES, m_uncertainties);
    DDX_Check(dx, IDC_TIME_STAMPS, m_timeStamps);
    DDX_Check(dx, IDC_OFFSETS, m_offsets);
    DDX_Check(dx, IDC_COMMENTS, m_comments);
    DDX_Check(dx, IDC_VERSION_COMMENTS, m_versionComments);
    DDX_Check(dx, IDC_AXIS_COMMENTS, m_axisComments);
}
