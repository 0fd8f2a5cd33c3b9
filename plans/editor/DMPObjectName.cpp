/*
 * Lets the user enter a collection and an object name and choose an object type from a fixed list.
 * The two names travel through DoDataExchange, while the type is handled apart: OnInitDialog turns
 * m_type into a list index and OnOK turns the index back into text. Both directions rely on the
 * order of kObjectTypes.
 */
#include "plans/editor/DMPObjectName.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration objectNameDialog([] {
    return platform::DialogTemplate(DMPObjectName::IDD, "Object Name", CRect(0, 0, 220, 150))
        .Group("Collection Name")
        .Edit(int(IDC_NAME_COLLECTION))
        .EndGroup()
        .Group("Object Name")
        .Edit(int(IDC_NAME_OBJECT))
        .EndGroup()
        .Group("Object Type")
        .Combo(int(IDC_NAME_OBJECT_TYPE), CBS_DROPDOWN)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

// The position in this array is also the index in the drop-down list, which is filled in the same
// order and has no sorting style. A new entry needs the size changed here, in the header and in
// the loops and range checks that use 22.
const char* const DMPObjectName::kObjectTypes[22] = {"Any",
                                                     "B-Spline",
                                                     "Circle",
                                                     "Cloud",
                                                     "Cone",
                                                     "Curves",
                                                     "Cylinder",
                                                     "Ellipse",
                                                     "Feature Check",
                                                     "Frame",
                                                     "Line",
                                                     "Paraboloid",
                                                     "Perimeter",
                                                     "Plane",
                                                     "Point Group",
                                                     "Relationship",
                                                     "VX Doc",
                                                     "VX Report",
                                                     "VX Report Template",
                                                     "Sphere",
                                                     "Surface",
                                                     "Vector Group"};

DMPObjectName::DMPObjectName(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DMPObjectName::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto* types = static_cast<CComboBox*>(GetDlgItem(int(IDC_NAME_OBJECT_TYPE)));
    if (types) {
        types->ResetContent();
        // Index 0, "Any", is selected when m_type matches no entry, which includes an empty type
        // if no entry compares equal to it. For example, "Circle" selects 2 and "Sphere" selects
        // 19.
        int selected = 0;
        for (int i = 0; i < 22; ++i) {
            types->AddString(kObjectTypes[i]);
            if (StringHelper::NameCompare(m_type, kObjectTypes[i]))
                selected = i;
        }
        types->SetCurSel(selected);
        // Locking only disables the box. OnOK still reads its selection, so a locked type is
        // written back with the spelling of the matching entry.
        types->EnableWindow(!m_typeLocked);
    }
    return TRUE;
}

void DMPObjectName::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, int(IDC_NAME_COLLECTION), m_collection);
    DDX_Text(dx, int(IDC_NAME_OBJECT), m_object);
}

void DMPObjectName::OnOK()
{
    // When the exchange fails, the dialog stays open and m_type is not touched.
    if (!UpdateData(TRUE))
        return;
    // A typed text that selects no entry keeps the type as it was.
    auto* types = static_cast<CComboBox*>(GetDlgItem(int(IDC_NAME_OBJECT_TYPE)));
    // The index is -1 both for a missing control and for a box without a selection; the range test
    // below covers the two cases.
    const int selected = types ? types->GetCurSel() : -1;
    if (selected >= 0 && selected < 22)
        m_type = kObjectTypes[selected];
    CDialog::OnOK();
}

void DMPObjectName::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPObjectName", this, 9);
}

void DMPObjectName::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPObjectName", this, 15);
    CDialog::OnDestroy();
}
