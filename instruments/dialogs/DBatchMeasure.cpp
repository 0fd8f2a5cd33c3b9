#include "instruments/dialogs/DBatchMeasure.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration batchDialog([] {
    return platform::DialogTemplate(DBatchMeasure::IDD, "Measure a Batch of Points", CRect(0, 0, 200, 130))
        .Static(IDC_BATCH_HEADER, "")
        .Group("Modify Point Names for Measured Values")
        .Static(-1, "Group Suffix")
        .Edit(IDC_BATCH_GROUP_SUFFIX)
        .Static(-1, "Target Suffix")
        .Edit(IDC_BATCH_TARGET_SUFFIX)
        .EndGroup()
        .Group("Modify Point Names for Measured Values")
        .Static(-1, "Drive Tolerance")
        .Edit(IDC_BATCH_DRIVE_TOLERANCE)
        .Static(-1, "Warbler Tone ramp start zone:")
        .Edit(IDC_BATCH_RAMP_START_ZONE)
        .EndGroup()
        .DefButton(IDOK, "Transmit Batch to Instrument")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DBatchMeasure::DBatchMeasure(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DBatchMeasure::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DBatchMeasure::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_BATCH_HEADER, m_header);
    DDX_TextString(dx, IDC_BATCH_GROUP_SUFFIX, m_groupSuffix);
    DDV_MaxChars(dx, m_groupSuffix, kMaxSuffix);
    DDX_TextString(dx, IDC_BATCH_TARGET_SUFFIX, m_targetSuffix);
    DDV_MaxChars(dx, m_targetSuffix, kMaxSuffix);
    DDX_TextDouble(dx, IDC_BATCH_DRIVE_TOLERANCE, m_driveTolerance);
    DDX_TextDouble(dx, IDC_BATCH_RAMP_START_ZONE, m_rampStartZone);
}

void DBatchMeasure::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_groupSuffix.IsEmpty() && m_targetSuffix.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("You must have a suffix on one of the fields!"));
        return;
    }
    EndDialog(IDOK);
}
