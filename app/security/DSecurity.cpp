#include "app/security/DSecurity.h"

#include "app/security/DSecurityPickType.h"
#include "app/security/Security.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>

namespace
{
const platform::DialogRegistration securityPage([] {
    return platform::DialogTemplate(DSecurity::IDD, "Security", CRect(0, 0, 320, 260))
        .Group("Users")
        .List(IDC_SECURITY_USERS)
        .Button(IDC_SECURITY_NEW_USER, "New")
        .Button(IDC_SECURITY_EDIT_USER, "Edit")
        .Button(IDC_SECURITY_REMOVE_USER, "Remove")
        .EndGroup()
        .Group("Security Classes")
        .List(IDC_SECURITY_CLASSES)
        .Button(IDC_SECURITY_NEW_CLASS, "New")
        .Button(IDC_SECURITY_EDIT_CLASS, "Edit")
        .Button(IDC_SECURITY_REMOVE_CLASS, "Remove")
        .EndGroup()
        .Group("Belongs to classes:")
        .List(IDC_SECURITY_USER_CLASSES)
        .Button(IDC_SECURITY_ADD_USER_CLASS, "Add")
        .Button(IDC_SECURITY_REMOVE_USER_CLASS, "Remove")
        .EndGroup()
        .Check(IDC_SECURITY_AUTO_LOGIN, "Always Auto-login with full access", BS_MULTILINE)
        .Group("Login")
        .Button(IDC_SECURITY_LOGIN_NOW, "Login Now")
        .EndGroup();
});
} // namespace

DSecurity::DSecurity() : CPropertyPage(IDD)
{
    MapControl(LBN_SELCHANGE, IDC_SECURITY_USERS, &DSecurity::OnSelchangeUsers);
    MapCommand(IDC_SECURITY_NEW_USER, &DSecurity::OnNewUser);
    MapCommand(IDC_SECURITY_EDIT_USER, &DSecurity::OnEditUser);
    MapCommand(IDC_SECURITY_REMOVE_USER, &DSecurity::OnRemoveUser);
    MapCommand(IDC_SECURITY_NEW_CLASS, &DSecurity::OnNewClass);
    MapCommand(IDC_SECURITY_EDIT_CLASS, &DSecurity::OnEditClass);
    MapCommand(IDC_SECURITY_REMOVE_CLASS, &DSecurity::OnRemoveClass);
    MapCommand(IDC_SECURITY_ADD_USER_CLASS, &DSecurity::OnAddClass);
    MapCommand(IDC_SECURITY_REMOVE_USER_CLASS, &DSecurity::OnRemoveUserClass);
    MapCommand(IDC_SECURITY_AUTO_LOGIN, &DSecurity::OnAutoLogin);
    MapCommand(IDC_SECURITY_LOGIN_NOW, &DSecurity::OnLoginNow);
}

BOOL DSecurity::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    BKWLang.Translate(this);
    FillUsers();
    FillClasses();
    FillUserClasses();
    return TRUE;
}

void DSecurity::DoDataExchange(CDataExchange* dx)
{
    CPropertyPage::DoDataExchange(dx);
    DDX_Check(dx, IDC_SECURITY_AUTO_LOGIN, m_bAutoLogin);
}

CListBox* DSecurity::List(UINT id) const
{
    return dynamic_cast<CListBox*>(GetDlgItem(int(id)));
}

bool DSecurity::IsUserSelected() const
{
    return m_pSecurity && m_nSelectedUser >= 0 && size_t(m_nSelectedUser) < m_pSecurity->m_users.size();
}

void DSecurity::FillUsers()
{
    CListBox* list = List(IDC_SECURITY_USERS);
    if (!list || !m_pSecurity)
        return;
    list->ResetContent();
    for (const auto& user : m_pSecurity->m_users)
        list->AddString(user->m_strName);
    list->SetCurSel(m_nSelectedUser);
}

void DSecurity::FillClasses()
{
    CListBox* list = List(IDC_SECURITY_CLASSES);
    if (!list || !m_pSecurity)
        return;
    list->ResetContent();
    for (const auto& type : m_pSecurity->m_classes)
        list->AddString(type->m_strName);
}

// An entry naming no class shows as an empty line, so that positions stay the user's indexes.
void DSecurity::FillUserClasses()
{
    CListBox* list = List(IDC_SECURITY_USER_CLASSES);
    if (!list)
        return;
    list->ResetContent();
    if (!IsUserSelected())
        return;
    for (WORD index : m_pSecurity->m_users[size_t(m_nSelectedUser)]->m_classes)
        list->AddString(index < m_pSecurity->m_classes.size() ? m_pSecurity->m_classes[index]->m_strName : CString());
}

void DSecurity::OnSelchangeUsers()
{
    if (CListBox* list = List(IDC_SECURITY_USERS))
        m_nSelectedUser = list->GetCurSel();
    FillUserClasses();
}

void DSecurity::OnNewUser()
{
    if (!m_pSecurity)
        return;
    m_pSecurity->m_users.push_back(std::make_unique<UserData>());
    m_nSelectedUser = int(m_pSecurity->m_users.size()) - 1;
    m_pSecurity->m_users.back()->EditProperties();
    FillUsers();
    FillUserClasses();
}

void DSecurity::OnEditUser()
{
    if (!IsUserSelected())
        return;
    m_pSecurity->m_users[size_t(m_nSelectedUser)]->EditProperties();
    FillUsers();
    FillUserClasses();
}

void DSecurity::OnRemoveUser()
{
    if (!IsUserSelected())
        return;
    if (m_pSecurity->m_users.size() < 2) {
        AfxMessageBox(BKWLang.Get("Cannot delete the last user!"), MB_OK);
        return;
    }
    const bool wasCurrent = m_nSelectedUser == m_pSecurity->m_nCurrentUser;
    m_pSecurity->RemoveUser(m_nSelectedUser);
    // The selection stays on a user: the one that followed, or the new last one.
    m_nSelectedUser = std::min(m_nSelectedUser, int(m_pSecurity->m_users.size()) - 1);
    FillUsers();
    if (wasCurrent)
        m_pSecurity->Login();
    FillUserClasses();
}

void DSecurity::OnAddClass()
{
    if (!IsUserSelected())
        return;
    DSecurityPickType dialog(*m_pSecurity);
    DlgFontCode::PreModalWithFont(&dialog, DSecurityPickType::IDD);
    if (dialog.DoModal() != IDOK || dialog.m_nSelected < 0)
        return;
    m_pSecurity->m_users[size_t(m_nSelectedUser)]->AddClass(WORD(dialog.m_nSelected));
    FillUserClasses();
}

void DSecurity::OnRemoveUserClass()
{
    CListBox* list = List(IDC_SECURITY_USER_CLASSES);
    if (!IsUserSelected() || !list)
        return;
    std::vector<WORD>& classes = m_pSecurity->m_users[size_t(m_nSelectedUser)]->m_classes;
    const int entry = list->GetCurSel();
    if (entry < 0 || size_t(entry) >= classes.size())
        return;
    classes.erase(classes.begin() + entry);
    FillUserClasses();
}

void DSecurity::OnNewClass()
{
    if (!m_pSecurity)
        return;
    m_pSecurity->m_classes.push_back(std::make_unique<SecurityType>());
    m_pSecurity->m_classes.back()->EditProperties();
    FillClasses();
}

void DSecurity::OnEditClass()
{
    CListBox* list = List(IDC_SECURITY_CLASSES);
    const int selected = list ? list->GetCurSel() : -1;
    if (!m_pSecurity || selected < 0 || size_t(selected) >= m_pSecurity->m_classes.size())
        return;
    m_pSecurity->m_classes[size_t(selected)]->EditProperties();
    FillClasses();
    FillUserClasses();
}

void DSecurity::OnRemoveClass()
{
    CListBox* list = List(IDC_SECURITY_CLASSES);
    const int selected = list ? list->GetCurSel() : -1;
    if (!m_pSecurity || selected < 0 || size_t(selected) >= m_pSecurity->m_classes.size())
        return;
    m_pSecurity->RemoveClass(selected);
    FillClasses();
    FillUserClasses();
}

void DSecurity::OnAutoLogin()
{
    if (!m_pSecurity || !UpdateData(TRUE))
        return;
    m_pSecurity->m_bAutoLogin = m_bAutoLogin;
}

void DSecurity::OnLoginNow()
{
    if (m_pSecurity)
        m_pSecurity->Login();
}
