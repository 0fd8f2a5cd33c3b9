#include "app/security/DSecurityType.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
struct SecurityRightBox {
    SecurityRight right;
    UINT control;
    const char* label;
};

// In the dialog's order, which is not the rights' own.
constexpr SecurityRightBox kSecurityRightBoxes[] = {
    {SecurityRight::EditSecurityOptions, IDC_RIGHT_EDIT_SECURITY_OPTIONS, "Edit Security Options"},
    {SecurityRight::SaveJobs, IDC_RIGHT_SAVE_JOBS, "Save Jobs"},
    {SecurityRight::PrintJobs, IDC_RIGHT_PRINT_JOBS, "Print Jobs"},
    {SecurityRight::Measure, IDC_RIGHT_MEASURE, "Measure"},
    {SecurityRight::DeleteObjects, IDC_RIGHT_DELETE_OBJECTS, "Delete Objects"},
    {SecurityRight::DeletePoints, IDC_RIGHT_DELETE_POINTS, "Delete Points"},
    {SecurityRight::DeleteCollections, IDC_RIGHT_DELETE_COLLECTIONS, "Delete Collections"},
    {SecurityRight::ImportFiles, IDC_RIGHT_IMPORT_FILES, "Import Files"},
    {SecurityRight::MoveObjects, IDC_RIGHT_MOVE_OBJECTS, "Move Objects"},
    {SecurityRight::CopyObjects, IDC_RIGHT_COPY_OBJECTS, "Copy Objects"},
    {SecurityRight::EditPoints, IDC_RIGHT_EDIT_POINTS, "Edit Points"},
    {SecurityRight::UseMP, IDC_RIGHT_USE_MP, "Use MP"},
    {SecurityRight::InstrumentProperties, IDC_RIGHT_INSTRUMENT_PROPERTIES, "Instrument Properties"},
    {SecurityRight::BundleAdjust, IDC_RIGHT_BUNDLE_ADJUST, "Bundle Adjust"},
    {SecurityRight::UseDatabase, IDC_RIGHT_USE_DATABASE, "Use Database"},
    {SecurityRight::SaveToDatabase, IDC_RIGHT_SAVE_TO_DATABASE, "Save to Database"},
    {SecurityRight::AdministerDatabase, IDC_RIGHT_ADMINISTER_DATABASE, "Administer Database"},
};
static_assert(std::size(kSecurityRightBoxes) == kSecurityRightCount);

platform::DialogTemplate SecurityClassTemplate()
{
    platform::DialogTemplate dialog(DSecurityType::IDD, "Security Class Properties", CRect(0, 0, 240, 300));
    dialog.Static(-1, "Class Name").Edit(IDC_SECURITY_CLASS_NAME);
    for (const SecurityRightBox& box : kSecurityRightBoxes)
        dialog.Check(int(box.control), box.label);
    dialog.DefButton(IDOK, "OK").Button(IDCANCEL, "Cancel");
    return dialog;
}

const platform::DialogRegistration securityClassDialog([] { return SecurityClassTemplate(); });
} // namespace

DSecurityType::DSecurityType() : CDialog(IDD) {}

UINT DSecurityType::ControlOf(SecurityRight right)
{
    for (const SecurityRightBox& box : kSecurityRightBoxes)
        if (box.right == right)
            return box.control;
    return 0;
}

BOOL DSecurityType::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DSecurityType::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SECURITY_CLASS_NAME, m_strName);
    for (const SecurityRightBox& box : kSecurityRightBoxes)
        DDX_Check(dx, int(box.control), m_rights[size_t(box.right)]);
}
