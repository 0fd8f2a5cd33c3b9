#include "plans/editor/DSdkCodeViewer.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/sdkcode/VXSdkCodeGenerator.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiHost.h"
#include "res/resource.h"

namespace
{

const platform::DialogRegistration sdkCodeViewerDialog([] {
    return platform::DialogTemplate(IDD_SDK_CODE_VIEWER, "SDK Code Viewer", CRect(0, 0, 420, 300))
        .Group("Language")
        .Radio(IDC_SDK_VISUAL_CPP, "Visual C++")
        .Radio(IDC_SDK_VISUAL_BASIC, "Visual Basic")
        .EndGroup()
        .Edit(IDC_SDK_CODE, ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL)
        .Static(-1, "ABOVE CODE HAS ALSO BEEN PLACED ON THE CLIPBOARD.")
        .DefButton(IDOK, "OK");
});

const char* const kPlacement = "DSdkCodeViewer";

} // namespace

DSdkCodeViewer::DSdkCodeViewer(MPWrapper* plan, ModelessDialogTracker* tracker)
    : CDialog(IDD_SDK_CODE_VIEWER), ModelessDialogHelper(tracker, this), m_plan(plan)
{
    MapCommand(IDC_SDK_VISUAL_CPP, &DSdkCodeViewer::OnVisualCpp);
    MapCommand(IDC_SDK_VISUAL_BASIC, &DSdkCodeViewer::OnVisualBasic);
}

BOOL DSdkCodeViewer::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    Generate();
    return TRUE;
}

void DSdkCodeViewer::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, int(IDC_SDK_CODE), m_codeEdit);
    DDX_Text(dx, int(IDC_SDK_CODE), m_codeText);
    DDX_Radio(dx, int(IDC_SDK_VISUAL_CPP), m_languageChoice);
}

void DSdkCodeViewer::Generate()
{
    VXSdkCodeGenerator generator;
    generator.m_language = VXSdkCodeGenerator::visualCpp + m_languageChoice;
    CStringArray lines;
    if (!generator.GeneratePlanCode(*m_plan, lines))
        return;
    StringHelper::ArrayToMultiLineString(lines, m_codeText);
    platform::UiHost::Get().SetClipboardText(m_codeText);
    UpdateData(FALSE);
}

void DSdkCodeViewer::OnVisualCpp()
{
    m_languageChoice = 0;
    Generate();
}

void DSdkCodeViewer::OnVisualBasic()
{
    m_languageChoice = 1;
    Generate();
}

void DSdkCodeViewer::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("Windows", kPlacement, this, 9);
}

void DSdkCodeViewer::OnDestroy()
{
    PersistentWnd::SaveWndRect("Windows", kPlacement, this, 9);
    CDialog::OnDestroy();
}

void DSdkCodeViewer::PostNcDestroy()
{
    delete this;
}
