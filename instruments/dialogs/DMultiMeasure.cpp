#include "instruments/dialogs/DMultiMeasure.h"

#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration multiMeasureDialog(
    platform::DialogTemplate(DMultiMeasure::IDD, "Multi-Measure", CRect(0, 0, 240, 120))
        .Static(IDC_MM_HEADER, "")
        .Static(-1, "Upper Limit")
        .Edit(IDC_MM_UPPER_LIMIT)
        .Static(-1, "Lower Limit")
        .Edit(IDC_MM_LOWER_LIMIT)
        .Static(-1, "Skip when nominal vector and laser deviate by:")
        .Edit(IDC_MM_SKIP_ANGLE)
        .Static(-1, "deg.")
        .Button(IDCANCEL, "Finished"));
} // namespace

DMultiMeasure::DMultiMeasure(CTDoc& document, const Settings& settings)
    : CDialog(IDD), m_document(document), m_settings(settings)
{
    m_result.SetStepIndex(settings.stepIndex);
}

BOOL DMultiMeasure::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString group;
    if (m_document.GetDatabase().IsValidBlobRef(m_settings.vectorGroup))
        group = m_document.GetDatabase().GetBlob(m_settings.vectorGroup)->GetFullName();
    m_header.Format("%s -> %s", group.GetString(), m_settings.resultVectorGroup.GetString());
    UpdateData(FALSE);
    return TRUE;
}

void DMultiMeasure::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_MM_HEADER, m_header);
    DDX_Text(dx, IDC_MM_UPPER_LIMIT, m_settings.upperLimit);
    DDX_Text(dx, IDC_MM_LOWER_LIMIT, m_settings.lowerLimit);
    DDX_Text(dx, IDC_MM_SKIP_ANGLE, m_settings.skipAngle);
}

void DMultiMeasure::OnDestroy()
{
    if (m_document.GetMultiMeasure() == this)
        m_document.SetMultiMeasure(nullptr);
    CDialog::OnDestroy();
}

void DMultiMeasure::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
