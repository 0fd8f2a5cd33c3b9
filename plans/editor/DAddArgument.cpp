/*
 * Registers the layout of a small dialog and moves two strings between its controls and members.
 * The registration runs during static initialisation, under the same IDD that the constructor
 * passes to the base class.
 */
#include "plans/editor/DAddArgument.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration addArgumentDialog([] {
    return platform::DialogTemplate(DAddArgument::IDD, "Add Argument", CRect(0, 0, 240, 110))
        .Static(-1, "Type:")
        .Combo(IDC_ARGUMENT_TYPE)
        .Static(-1, "Descriptor")
        .Edit(IDC_ARGUMENT_DESCRIPTOR)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

const char* const DAddArgument::kTypeNames[7] = {"Boolean", "Integer",   "Double",     "String",
                                                 "Vector",  "Transform", "Double List"};

DAddArgument::DAddArgument(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DAddArgument::OnInitDialog()
{
    BKWLang.Translate(this);
    if (auto* types = static_cast<CComboBox*>(GetDlgItem(int(IDC_ARGUMENT_TYPE)))) {
        types->ResetContent();
        for (const char* name : kTypeNames)
            types->AddString(BKWLang.Get(name));
    }
    // The base call comes last because it loads the members into the controls through
    // DoDataExchange, and m_type can be selected in the combo only once the list holds its name.
    return CDialog::OnInitDialog();
}

void DAddArgument::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBString(dx, IDC_ARGUMENT_TYPE, m_type);
    DDX_Text(dx, IDC_ARGUMENT_DESCRIPTOR, m_descriptor);
}
