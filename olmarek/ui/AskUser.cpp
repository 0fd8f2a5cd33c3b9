/*
 * Asks the operator for one text, integer or real number in a modal box. Each AskUser overload
 * hands Ask a kind and a pointer to the dialog member of that type; Ask loads the member, runs the
 * box and copies it back on OK. DoDataExchange ties the single edit field to the member chosen by
 * the kind.
 */
#include "olmarek/ui/AskUser.h"

#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

using namespace olmarek;

namespace {

const platform::DialogRegistration askUserDialog([] {
    return platform::DialogTemplate(IDD_ASKUSER, "", CRect(0, 0, 320, 120))
        .Static(IDC_ASK_PROMPT, "")
        .Edit(IDC_ASK_VALUE)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// T makes the member fit the value's type, but nothing checks the kind against it: a wrong pair
// would edit one member and return another.
template <class T>
BOOL Ask(const char* prompt, DAskUser::Kind kind, const char* caption, T& value, T DAskUser::*member)
{
    DAskUser dialog(prompt, kind, caption);
    dialog.*member = value;
    DlgFontCode::PreModalWithFont(&dialog, IDD_ASKUSER);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    value = dialog.*member;
    return TRUE;
}

} // namespace

// A null prompt becomes an empty text and a null caption the application's name.
DAskUser::DAskUser(const char* prompt, Kind kind, const char* caption)
    : CDialog(IDD_ASKUSER, AfxGetMainWnd()), m_strPrompt(prompt ? prompt : ""), m_kind(kind),
      m_strCaption(caption ? caption : AfxGetAppName())
{
}

BOOL DAskUser::OnInitDialog()
{
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_ASK_PROMPT, m_strPrompt);
    // Called last, as the base class fills the edit field through DoDataExchange.
    return CDialog::OnInitDialog();
}

void DAskUser::DoDataExchange(CDataExchange* dx)
{
    switch (m_kind) {
    case Kind::Text:
        DDX_Text(dx, IDC_ASK_VALUE, m_strText);
        break;
    case Kind::Integer:
        DDX_Text(dx, IDC_ASK_VALUE, m_nValue);
        break;
    case Kind::Real:
        DDX_Text(dx, IDC_ASK_VALUE, m_dValue);
        break;
    }
}

BOOL AskUser(const char* prompt, CString& value, const char* caption)
{
    return Ask(prompt, DAskUser::Kind::Text, caption, value, &DAskUser::m_strText);
}

BOOL AskUser(const char* prompt, int& value, const char* caption)
{
    return Ask(prompt, DAskUser::Kind::Integer, caption, value, &DAskUser::m_nValue);
}

BOOL AskUser(const char* prompt, double& value, const char* caption)
{
    return Ask(prompt, DAskUser::Kind::Real, caption, value, &DAskUser::m_dValue);
}
