/*
 * Edits the add options through public members that the caller fills before DoModal and reads back
 * after IDOK. OnInitDialog lists the stands and enables the program fields only when m_programFile
 * is set. OnOK closes the dialog only if a named interface program can be found, and
 * OnBrowseProgram writes names in the form that OnOK resolves: relative to the program folder or
 * as a full path.
 */
#include "instruments/dialogs/DAddInstrumentFancyOptions.h"

#include "document/TextExchange.h"
#include "instruments/InstrumentListWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAppLauncher.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration addInstrumentOptionsDialog([] {
    return platform::DialogTemplate(DAddInstrumentFancyOptions::IDD, "Add Instrument Options", CRect(0, 0, 260, 230))
        .Group("Instrument Stand")
        .List(IDC_ADD_OPTIONS_STANDS)
        .EndGroup()
        .Group("Instrument Placement")
        .Static(-1, "Relative to:")
        .Radio(IDC_ADD_OPTIONS_WORLD, "World Frame")
        .Radio(IDC_ADD_OPTIONS_WORKING, "Working Frame")
        .EndGroup()
        .Group("Axis")
        .Radio(IDC_ADD_OPTIONS_AXIS_X, "X")
        .Radio(IDC_ADD_OPTIONS_AXIS_Y, "Y")
        .Radio(IDC_ADD_OPTIONS_AXIS_Z, "Z")
        .EndGroup()
        .Static(-1, "Increment Value:")
        .Edit(IDC_ADD_OPTIONS_INCREMENT)
        .Group("Instrument Interface")
        .Check(IDC_ADD_OPTIONS_RUN_INTERFACE, "Run Interface")
        .Static(-1, "Interface Program:")
        .Edit(IDC_ADD_OPTIONS_INTERFACE_PROGRAM)
        .Button(IDC_ADD_OPTIONS_BROWSE_PROGRAM, "Browse...")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAddInstrumentFancyOptions::DAddInstrumentFancyOptions(const InstrumentListWrapper& models, CWnd* parent)
    : CDialog(IDD, parent), m_models(models)
{
    MapCommand(IDC_ADD_OPTIONS_BROWSE_PROGRAM, &DAddInstrumentFancyOptions::OnBrowseProgram);
}

void DAddInstrumentFancyOptions::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ADD_OPTIONS_STANDS, m_stands);
    // The members take the button's index within its group: 0 for world and 1 for working frame,
    // then 0, 1 and 2 for X, Y and Z. The order in the template fixes these values.
    DDX_Radio(dx, IDC_ADD_OPTIONS_WORLD, m_relativeToWorking);
    DDX_Radio(dx, IDC_ADD_OPTIONS_AXIS_X, m_axis);
    DDX_TextDouble(dx, IDC_ADD_OPTIONS_INCREMENT, m_increment);
    DDX_Check(dx, IDC_ADD_OPTIONS_RUN_INTERFACE, m_runInterface);
    DDX_Text(dx, IDC_ADD_OPTIONS_INTERFACE_PROGRAM, m_interfaceProgram);
}

BOOL DAddInstrumentFancyOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (unsigned long i = 0; i < m_models.GetSize(); ++i) {
        const InstrumentType& row = *m_models.GetAt(i);
        // Only base models can serve as stands, so all other rows of the model list are left out.
        if (row.m_classKind != InstrumentType::kBaseModelKind)
            continue;
        const int entry = m_stands.AddString(row.m_name);
        // The type code travels with the entry, so OnOK can read it without knowing the row's
        // place in the model list.
        m_stands.SetItemData(entry, row.m_code);
        if (row.m_code == m_standCode)
            m_stands.SetCurSel(entry);
    }
    // A model without a program file has no program to name.
    for (const UINT id : {IDC_ADD_OPTIONS_INTERFACE_PROGRAM, IDC_ADD_OPTIONS_BROWSE_PROGRAM})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!m_programFile.IsEmpty());
    return TRUE;
}

void DAddInstrumentFancyOptions::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int selected = m_stands.GetCurSel();
    // With no stand selected the code becomes kDefaultStand, 39.
    m_standCode = selected < 0 ? kDefaultStand : int(m_stands.GetItemData(selected));
    m_interfaceProgram.Trim();
    // An empty name is accepted, and without a program file the name is not checked.
    if (!m_programFile.IsEmpty() && !m_interfaceProgram.IsEmpty()) {
        const CString folder = platform::AppFolderPath(platform::AppFolder::Program);
        // A name starting with a slash is a full path; any other is looked up in the program
        // folder. A failed lookup leaves the dialog open for correction.
        const CString path = m_interfaceProgram.Left(1) == "/" ? m_interfaceProgram : folder + m_interfaceProgram;
        if (CAppLauncher::ResolveProgram(path).IsEmpty()) {
            AfxMessageBox(BKWLang.Get("The interface program cannot be found:\n") + path);
            return;
        }
    }
    EndDialog(IDOK);
}

void DAddInstrumentFancyOptions::OnBrowseProgram()
{
    // Takes over what was typed so far, because UpdateData(FALSE) below rewrites every field from
    // the members.
    UpdateData(TRUE);
    CFileDialog files(TRUE, nullptr, m_interfaceProgram, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, nullptr, this);
    const CString folder = platform::AppFolderPath(platform::AppFolder::Program);
    // The structure keeps only a pointer to the text, so folder must live until DoModal returns.
    files.m_ofn.lpstrInitialDir = folder;
    if (files.DoModal() != IDOK)
        return;
    // A program in the program folder is named by its file name alone.
    CString chosen = files.GetPathName();
    // With the folder "/app/", "/app/run" becomes "run", while "/app/sub/run" keeps its full path
    // because another slash follows the folder.
    if (chosen.Left(folder.GetLength()) == folder && chosen.Find('/', folder.GetLength()) < 0)
        chosen = chosen.Mid(folder.GetLength());
    m_interfaceProgram = chosen;
    UpdateData(FALSE);
}
