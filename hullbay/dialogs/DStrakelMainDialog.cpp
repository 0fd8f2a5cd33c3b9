#include "hullbay/dialogs/DStrakelMainDialog.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "hullbay/StrakelModuleWrapper.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"


namespace
{

const platform::DialogRegistration mainDialog([] {
    return platform::DialogTemplate(DStrakelMainDialog::IDD, "Strakel", CRect(0, 0, 300, 130))
        .Static(-1, "Bay File")
        .Edit(int(IDC_STRAKEL_BAY_FILE))
        .Button(int(IDC_STRAKEL_BROWSE_BAY_FILE), ". . .")
        .Static(-1, "Materials File")
        .Edit(int(IDC_STRAKEL_MATERIALS_FILE))
        .Button(int(IDC_STRAKEL_BROWSE_MATERIALS_FILE), " . . . ")
        .Button(int(IDC_STRAKEL_PREVIEW_MATERIALS), "Preview Materials")
        .Button(int(IDC_STRAKEL_SETTINGS), "Settings")
        .Button(int(IDC_STRAKEL_DELETE_ALL_LAYERS), "Delete All Layers")
        .DefButton(int(IDC_STRAKEL_ANALYZE), "Analyze");
});

// The chosen path, or empty when the chooser was cancelled or gave none.
CString ChooseCsvFile(const char* filter, const char* title)
{
    CFileDialog chooser(TRUE, "csv", "*.csv", OFN_ENABLESIZING, filter);
    CString caption;
    caption.Format("%s", BKWLang.Get(title).GetString());
    chooser.m_ofn.lpstrTitle = caption.GetString();
    if (chooser.DoModal() != IDOK)
        return CString();
    return chooser.GetPathName();
}

} // namespace

DStrakelMainDialog::DStrakelMainDialog(CTDoc* document, StrakelModuleWrapper* wrapper, CWnd* parent)
    : CDialog(IDD, parent), m_pDocument(document), m_pWrapper(wrapper)
{
    MapControl(BN_CLICKED, IDC_STRAKEL_BROWSE_BAY_FILE, &DStrakelMainDialog::OnBrowseBayFile);
    MapControl(BN_CLICKED, IDC_STRAKEL_BROWSE_MATERIALS_FILE, &DStrakelMainDialog::OnBrowseMaterialsFile);
    MapControl(BN_CLICKED, IDC_STRAKEL_PREVIEW_MATERIALS, &DStrakelMainDialog::OnPreviewMaterials);
    MapControl(BN_CLICKED, IDC_STRAKEL_SETTINGS, &DStrakelMainDialog::OnSettings);
    MapControl(BN_CLICKED, IDC_STRAKEL_DELETE_ALL_LAYERS, &DStrakelMainDialog::OnDeleteAllLayers);
    MapControl(BN_CLICKED, IDC_STRAKEL_ANALYZE, &DStrakelMainDialog::OnAnalyze);
}

BOOL DStrakelMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE); // the program icon
    BKWLang.Translate(this);
    SetDlgItemText(int(IDC_STRAKEL_BAY_FILE), m_strConfigurationPath);
    SetDlgItemText(int(IDC_STRAKEL_MATERIALS_FILE), m_strMaterialsPath);
    return TRUE;
}

void DStrakelMainDialog::OnBrowseBayFile()
{
    m_strConfigurationPath = ChooseCsvFile("Strakel Configuration File (*.csv)|*.csv|All Files (*.*)|*.*||",
                                           "Select Configuration File");
    SetDlgItemText(int(IDC_STRAKEL_BAY_FILE), m_strConfigurationPath);
}

void DStrakelMainDialog::OnBrowseMaterialsFile()
{
    m_strMaterialsPath = ChooseCsvFile("Strakel Available Materials File (*.csv)|*.csv|All Files (*.*)|*.*||",
                                       "Select Materials File");
    SetDlgItemText(int(IDC_STRAKEL_MATERIALS_FILE), m_strMaterialsPath);
}

void DStrakelMainDialog::OnPreviewMaterials()
{
    if (m_strMaterialsPath.IsEmpty()) {
        AfxMessageBox("You must select an Abailable Materials file first.", MB_ICONWARNING);
        return;
    }
    m_pWrapper->ClearMaterials();
    if (!m_pWrapper->LoadMaterials(m_strMaterialsPath)) {
        CString message;
        message.Format(BKWLang.Get("Could not load materials from\n%s"), m_strMaterialsPath);
        AfxMessageBox(message, MB_ICONERROR);
        return;
    }
    m_pWrapper->ShowMaterials();
}

void DStrakelMainDialog::OnSettings()
{
    m_pWrapper->EditParameters();
}

void DStrakelMainDialog::OnDeleteAllLayers()
{
    if (!m_pDocument)
        return;
    CollectionArray& database = m_pDocument->GetDatabase();
    for (CollectionIndex index(ArrayIndex(0)); index.GetIndex() < int(database.GetSize());) {
        Collection* collection = database.GetCollection(index);
        if (collection->GetName().Find("Strakel") >= 0 && database.RemoveCollection(collection->GetRef()))
            continue; // the next one moved into its place
        index++;
    }
    m_pDocument->UpdateTreeAndView();
}
