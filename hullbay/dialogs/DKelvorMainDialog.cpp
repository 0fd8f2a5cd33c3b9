#include "hullbay/dialogs/DKelvorMainDialog.h"

#include "document/TextExchange.h"
#include "hullbay/KelvorModuleWrapper.h"
#include "hullbay/bucket/SKRV_Bucket.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinMessages.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace
{

const platform::DialogRegistration bucketMainDialog([] {
    return platform::DialogTemplate(DKelvorMainDialog::IDD, "Tarnhold", CRect(0, 0, 520, 220))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(-1, "Bay Folder", 0, CRect(7, 9, 50, 19))
        .Edit(int(IDC_KELVOR_BAY_FOLDER), ES_READONLY, CRect(55, 7, 430, 19))
        .Button(int(IDC_KELVOR_BROWSE_FOLDER), ". . .", 0, CRect(435, 7, 460, 19))
        .DefButton(int(IDC_KELVOR_ANALYZE), "Analyze", 0, CRect(465, 7, 513, 19))
        .ListView(int(IDC_KELVOR_BUCKET_LIST), LVS_REPORT | LVS_EDITLABELS, CRect(7, 25, 513, 213));
});

const platform::DialogRegistration bucketFilterDialog([] {
    return platform::DialogTemplate(DKelvorLAFParams::IDD, "Plane Filter Parameters", CRect(0, 0, 200, 90))
        .Static(-1, "Distance Increment")
        .Edit(int(IDC_KELVOR_DISTANCE_INCREMENT))
        .Static(-1, "inches")
        .Static(-1, "Filter Height")
        .Edit(int(IDC_KELVOR_FILTER_HEIGHT))
        .Static(-1, "inches")
        .Static(-1, "Search Cube Size")
        .Edit(int(IDC_KELVOR_SEARCH_CUBE_SIZE))
        .Static(-1, "inches")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

CString JoinNames(const CStringArray& names)
{
    CString text;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        if (i > 0)
            text += ", ";
        text += names[i];
    }
    return text;
}

// ".csv" somewhere after the first character of the name, in that case.
bool IsBucketFileName(const std::string& name)
{
    const std::string::size_type at = name.find(".csv", 1);
    return at != std::string::npos;
}

} // namespace

BucketData::BucketData(const SKRV_Bucket& bucket)
    : label(bucket.name), bayName(bucket.bayName), configurationFile(bucket.fileBaseName),
      cutFrame(bucket.cutFrameName), outputFrame(bucket.outputFrameName)
{
    cloudNames.Copy(bucket.cloudNames);
    surfaceNames.Copy(bucket.surfaceNames);
}

CString BucketData::GetCloudNamesText() const
{
    return JoinNames(cloudNames);
}

CString BucketData::GetSurfaceNamesText() const
{
    return JoinNames(surfaceNames);
}

void BucketList::OnCheckChange(int item, BOOL checked)
{
    if (m_pDialog->GetRow(item))
        m_pDialog->SetRowUse(item, checked ? 1 : 0);
}

void BucketList::OnLabelEdited(int item, const CString& text)
{
    if (m_pDialog->GetRow(item))
        m_pDialog->SetRowLabel(item, text);
}

void BucketList::OnRClick(CPoint, int item, int column)
{
    if (m_pDialog->GetRow(item))
        m_pDialog->OnListRightClick(item, column);
}

int BucketList::GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font)
{
    const BucketData* row = m_pDialog->GetRow(item);
    if (!row)
        return 0;
    FancyList::GetItemCustomDrawSpecs(item, column, text, background, font);
    if (!row->use)
        text = DKelvorMainDialog::kUnusedText;
    background = DKelvorMainDialog::kBackground;
    return 1;
}

DKelvorMainDialog::DKelvorMainDialog(CTDoc* document, KelvorModuleWrapper* module, ModelessDialogTracker* tracker)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_pDocument(document), m_pModule(module),
      m_list(std::make_unique<BucketList>(this))
{
    MapControl(BN_CLICKED, IDC_KELVOR_BROWSE_FOLDER, &DKelvorMainDialog::OnBrowseFolder);
    MapControl(BN_CLICKED, IDC_KELVOR_ANALYZE, &DKelvorMainDialog::OnAnalyze);
}

DKelvorMainDialog::~DKelvorMainDialog() = default;

BOOL DKelvorMainDialog::OnInitDialog()
{
    m_list->SubclassDlgItem(IDC_KELVOR_BUCKET_LIST, this);
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE); // the program icon
    m_list->SetExtendedStyle(m_list->GetExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT |
                             LVS_EX_HEADERDRAGDROP | LVS_EX_GRIDLINES | LVS_EX_FLATSB);
    SetupColumns();
    SetDlgItemText(int(IDC_KELVOR_BAY_FOLDER), m_strFolder);
    BKWLang.Translate(this);
    return TRUE;
}

void DKelvorMainDialog::SetupColumns()
{
    m_list->DeleteAllItems();
    while (m_list->GetColumnCount() > 0)
        m_list->DeleteColumn(0);
    const std::pair<const char*, int> columns[] = {{"Use", 50},         {"Bay Name", 80}, {"Config File", 100},
                                                   {"Cut Frame", 80},   {"Cloud(s)", 80}, {"Surface(s)", 80},
                                                   {"Output Frame", 80}};
    int column = 0;
    for (const auto& [heading, width] : columns)
        m_list->InsertColumn(column++, BKWLang.Get(heading), LVCFMT_CENTER, width);
}

void DKelvorMainDialog::OnBrowseFolder()
{
    m_strFolder = ChooseBayFolder();
    SetDlgItemText(int(IDC_KELVOR_BAY_FOLDER), m_strFolder);
}

CString DKelvorMainDialog::ChooseBayFolder()
{
    CFileDialog chooser(TRUE, "csv", "*.csv", OFN_ENABLESIZING,
                        "Tarnhold Configuration Files (*.csv)|*.csv|All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Select A Config File");
    chooser.m_ofn.lpstrTitle = title.GetString();
    if (chooser.DoModal() != IDOK)
        return CString();
    const CString path = chooser.GetPathName();
    if (path.IsEmpty())
        return CString();

    namespace fs = std::filesystem;
    const fs::path folder = fs::path(path.GetString()).parent_path();
    // Rows and buckets are appended together: a row's index is its bucket's.
    m_rows.DeleteAll();
    m_pModule->GetBay().DeleteAllBuckets();
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return CString();
    const CString folderText = CString(folder.string().c_str()) + "\\";
    SKRV_Bay& bay = m_pModule->GetBay();
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename().string();
        if (name == "." || name == ".." || entry.is_directory(error) || !IsBucketFileName(name))
            continue;
        SKRV_Bucket bucket(m_pDocument);
        if (!SKRV_BucketFileImporter().ReadBucketConfiguration(entry.path().string().c_str(), bucket))
            return CString();
        bay.name = bucket.bayName;
        bay.AddBucket(bucket);
        m_rows.Add(new BucketData(bucket));
    }
    RefreshList();
    return folderText;
}

void DKelvorMainDialog::OnAnalyze()
{
    // The crunch lets window messages through: the operator may close this dialog meanwhile, so
    // nothing of it is read after the first crunch.
    KelvorModuleWrapper* module = m_pModule;
    std::vector<int> inUse;
    for (int row = 0; row < GetRowCount(); ++row)
        if (GetRow(row)->use)
            inUse.push_back(row);
    for (int row : inUse)
        module->CrunchBucket(row);
    // A modeless window ends by going away; it deletes itself.
    if (module->GetMainDialog() == this)
        DestroyWindow();
}

void DKelvorMainDialog::OnListRightClick(int item, int column)
{
    const BucketData* row = GetRow(item);
    if (!row)
        return;
    const CString label = row->label;
    switch (column) {
    case 3:
        m_pModule->SelectCutFrame(label, item);
        break;
    case 4:
        m_pModule->SelectClouds(label, item);
        break;
    case 5:
        m_pModule->SelectSurfaces(label, item);
        break;
    case 6:
        m_pModule->SelectOutputFrame(label, item);
        break;
    default:
        break;
    }
}

BucketData* DKelvorMainDialog::GetRow(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return nullptr;
    return m_rows.GetAt(static_cast<unsigned long>(row));
}

void DKelvorMainDialog::SetRowCutFrame(int row, const CString& text)
{
    if (BucketData* data = GetRow(row))
        data->cutFrame = text;
}

void DKelvorMainDialog::SetRowOutputFrame(int row, const CString& text)
{
    if (BucketData* data = GetRow(row))
        data->outputFrame = text;
}

void DKelvorMainDialog::SetRowClouds(int row, const CStringArray& names)
{
    if (BucketData* data = GetRow(row))
        data->cloudNames.Copy(names);
}

void DKelvorMainDialog::SetRowSurfaces(int row, const CStringArray& names)
{
    if (BucketData* data = GetRow(row))
        data->surfaceNames.Copy(names);
}

void DKelvorMainDialog::SetRowUse(int row, int use)
{
    if (BucketData* data = GetRow(row))
        data->use = use;
}

void DKelvorMainDialog::SetRowLabel(int row, const CString& text)
{
    if (BucketData* data = GetRow(row)) {
        data->label = text;
        RefreshList();
    }
}

void DKelvorMainDialog::RefreshList()
{
    if (!m_list->GetSafeHwnd())
        return;
    BucketList& list = *m_list;
    list.SetRedraw(FALSE);
    list.DeleteAllItems();
    for (int i = 0; i < GetRowCount(); ++i) {
        const BucketData& row = *GetRow(i);
        const int item = list.InsertItem(i, row.label);
        list.SetItemData(item, DWORD_PTR(i));
        list.SetItemText(item, 0, row.label);
        list.SetItemText(item, 1, row.bayName);
        list.SetItemText(item, 2, row.configurationFile);
        list.SetItemText(item, 3, row.cutFrame);
        list.SetItemText(item, 4, row.GetCloudNamesText());
        list.SetItemText(item, 5, row.GetSurfaceNamesText());
        list.SetItemText(item, 6, row.outputFrame);
        list.SetCheck(item, row.use != 0);
    }
    list.SetRedraw(TRUE);
}

void DKelvorMainDialog::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_list || !m_list->GetSafeHwnd())
        return;
    CRect frame;
    m_list->GetWindowRect(&frame);
    ScreenToClient(&frame);
    CRect client;
    GetClientRect(&client);
    m_list->MoveWindow(frame.left, frame.top, client.right - 15 - frame.left, client.bottom - 15 - frame.top);
}

void DKelvorMainDialog::OnCancel()
{
    DestroyWindow();
}

void DKelvorMainDialog::PostNcDestroy()
{
    delete this;
}

DKelvorLAFParams::DKelvorLAFParams(const CString& name, CWnd* parent) : CDialog(IDD, parent), m_strName(name) {}

void DKelvorLAFParams::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, int(IDC_KELVOR_DISTANCE_INCREMENT), m_dDistanceIncrement);
    DDX_TextDouble(dx, int(IDC_KELVOR_FILTER_HEIGHT), m_dFilterHeight);
    DDX_TextDouble(dx, int(IDC_KELVOR_SEARCH_CUBE_SIZE), m_dSearchCubeSize);
}

BOOL DKelvorLAFParams::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CString caption;
    caption.Format(BKWLang.Get("%s Plane Filter Parameters"), m_strName.GetString());
    SetWindowText(caption);
    return TRUE;
}
