/*
 * Shows an instrument's cameras in a modeless list window, where the user can add, move, delete,
 * load and save them and switch what is drawn. Each row carries its camera's position in the
 * instrument's element list, and the handlers go from row to camera through that number, so a
 * deletion or a load rebuilds the rows. Poses are held relative to the instrument: they are
 * multiplied by its placement for the list, the file and the move dialogs, and by the inverse
 * placement on the way in. Moves run in separate dialogs tied to two trackers owned here.
 */
#include "instruments/devices/photogrammetry/DCameraNetwork.h"

#include "document/CTDoc.h"
#include "document/transform/DTrans.h"
#include "instruments/NetworkElement.h"
#include "instruments/NetworkElementList.h"
#include "instruments/NetworkElementTransformDialogTracker.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/core/CStdioFile.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// The captions are the English texts; OnInitDialog has them translated once the window exists.
const platform::DialogRegistration cameraNetworkDialog([] {
    return platform::DialogTemplate(DCameraNetwork::IDD, "Camera Network Configuration", CRect(0, 0, 520, 260))
        .ListView(IDC_CAMLIST_LIST)
        .Button(IDC_CAMLIST_LOAD, "Load Cameras")
        .Button(IDC_CAMLIST_SAVE, "Save Cameras")
        .Button(IDC_CAMLIST_ADD, "Add Camera")
        .Group("Checked Cameras", IDC_CAMLIST_GROUP)
        .Button(IDC_CAMLIST_FOV_ON, "Field of View ON")
        .Button(IDC_CAMLIST_FOV_OFF, "Field of View OFF")
        .Button(IDC_CAMLIST_SHOW, "Show")
        .Button(IDC_CAMLIST_HIDE, "Hide")
        .Button(IDC_CAMLIST_HIGHLIGHT_ON, "Highlight ON")
        .Button(IDC_CAMLIST_HIGHLIGHT_OFF, "Highlight OFF")
        .Button(IDC_CAMLIST_RAYS_ON, "Shot Rays ON")
        .Button(IDC_CAMLIST_RAYS_OFF, "Shot Rays OFF")
        .Button(IDC_CAMLIST_MOVE, "Move")
        .Button(IDC_CAMLIST_DELETE, "Delete")
        .EndGroup()
        .Button(IDC_CAMLIST_UNCHECK_ALL, "Un-Check All")
        .Button(IDC_CAMLIST_CHECK_ALL, "Check All")
        .Button(IDCANCEL, "Done");
});

// ShowRowMenu uses the first popup and sets the ticks for the clicked camera. An entry does
// nothing until the constructor maps its id.
const platform::MenuRegistration cameraMenu(
    IDR_CAMERA_NETWORK_MENU,
    {platform::MenuPopup("Camera Network", {platform::MenuItem(ID_CAMLIST_SHOW, "Show"), platform::MenuItem(ID_CAMLIST_HIGHLIGHT, "Highlight"),
                                  platform::MenuItem(ID_CAMLIST_FIELD_OF_VIEW, "Show Field of View"),
                                  platform::MenuItem(ID_CAMLIST_SHOT_RAYS, "Draw Shot Rays"), platform::MenuSeparator(),
                                  platform::MenuItem(ID_CAMLIST_MOVE, "Move")})});

constexpr const char* kCameraFilter =
    "CSV Camera Postiion Files (*.csv)|*.csv|ASCII Camera Positions File (*.txt)|*.txt|All Files (*.*)|*.*||";
constexpr int kCameraListWindow = PersistentWnd::PersistPosition | PersistentWnd::PersistSize;
// The name and six pose numbers; LoadCameraFile passes over a line with any other count.
constexpr int kCameraItems = 7;

struct Column {
    const char* heading;
    int width;
};
// The order is tied to FillRow, which writes by column number: 1 is the name, 2 to 7 the pose, 8
// to 11 the display states. FillRow leaves column 0 alone; it is the narrow one for the check box.
constexpr Column kColumns[] = {{" ", 25},        {"Camera Name", 100}, {"X", 75},         {"Y", 75},
                               {"Z", 75},        {"Rx", 75},           {"Ry", 75},        {"Rz", 75},
                               {"Visibility", 65}, {"FOV", 65},        {"Highlight", 65}, {"Shot Rays", 65}};

// The precision is the caller's: with 3 decimals, 1.23456 becomes "1.235".
CString Rounded(double value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, AdjustDoubleForRounding(value));
    return text;
}

CString OnOff(bool on)
{
    return BKWLang.Get(on ? "On" : "Off");
}

// The controls that keep their own distance from the right edge: the file buttons, "Done" and the group box.
constexpr UINT kOwnMarginControls[] = {IDC_CAMLIST_LOAD, IDC_CAMLIST_SAVE, IDCANCEL, IDC_CAMLIST_GROUP};
// The other buttons keep the distance of "Field of View ON".
constexpr UINT kFieldOfViewMarginButtons[] = {IDC_CAMLIST_ADD,          IDC_CAMLIST_FOV_ON,      IDC_CAMLIST_FOV_OFF,
                                              IDC_CAMLIST_SHOW,         IDC_CAMLIST_HIDE,        IDC_CAMLIST_HIGHLIGHT_ON,
                                              IDC_CAMLIST_HIGHLIGHT_OFF, IDC_CAMLIST_RAYS_ON,    IDC_CAMLIST_RAYS_OFF,
                                              IDC_CAMLIST_MOVE,         IDC_CAMLIST_DELETE,      IDC_CAMLIST_UNCHECK_ALL,
                                              IDC_CAMLIST_CHECK_ALL};
} // namespace

// The column is ignored, so the menu is the same anywhere in a row.
void DCameraNetwork::CameraNetworkListFancyList::OnRClick(CPoint screenPoint, int item, int)
{
    m_dialog.ShowRowMenu(screenPoint, item);
}

// The object must be created with new, since PostNcDestroy deletes it. The list object exists from
// here on but has no window until OnInitDialog attaches the control, which is why FillList and
// OnSize test its handle first.
DCameraNetwork::DCameraNetwork(ModelessDialogTracker* tracker, CTDoc& document, CameraXYZNetworkDevice& instrument)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_document(document), m_instrument(instrument),
      m_list(std::make_unique<CameraNetworkListFancyList>(*this))
{
    MapCommand(IDC_CAMLIST_LOAD, &DCameraNetwork::OnLoad);
    MapCommand(IDC_CAMLIST_SAVE, &DCameraNetwork::OnSave);
    MapCommand(IDC_CAMLIST_ADD, &DCameraNetwork::OnAddCamera);
    MapCommand(IDC_CAMLIST_MOVE, &DCameraNetwork::OnMove);
    MapCommand(IDC_CAMLIST_DELETE, &DCameraNetwork::OnDelete);
    MapCommand(IDC_CAMLIST_CHECK_ALL, [this] { CheckAll(true); });
    MapCommand(IDC_CAMLIST_UNCHECK_ALL, [this] { CheckAll(false); });
    // The buttons set a state and do not flip it, so checked cameras in mixed states end up alike.
    // The row menu's entries, in contrast, toggle.
    MapCommand(IDC_CAMLIST_FOV_ON, [this] { ChangeChecked([](NetworkElement& e) { e.SetFieldOfViewShown(true); }); });
    MapCommand(IDC_CAMLIST_FOV_OFF, [this] { ChangeChecked([](NetworkElement& e) { e.SetFieldOfViewShown(false); }); });
    MapCommand(IDC_CAMLIST_SHOW, [this] { ChangeChecked([](NetworkElement& e) { e.SetShown(true); }); });
    MapCommand(IDC_CAMLIST_HIDE, [this] { ChangeChecked([](NetworkElement& e) { e.SetShown(false); }); });
    MapCommand(IDC_CAMLIST_HIGHLIGHT_ON, [this] { ChangeChecked([](NetworkElement& e) { e.SetHighlight(true); }); });
    MapCommand(IDC_CAMLIST_HIGHLIGHT_OFF, [this] { ChangeChecked([](NetworkElement& e) { e.SetHighlight(false); }); });
    MapCommand(IDC_CAMLIST_RAYS_ON, [this] { ChangeChecked([](NetworkElement& e) { e.SetShotRaysShown(true); }); });
    MapCommand(IDC_CAMLIST_RAYS_OFF, [this] { ChangeChecked([](NetworkElement& e) { e.SetShotRaysShown(false); }); });
    // The id is captured by value because the command runs long after the loop variable is gone.
    for (UINT id : {ID_CAMLIST_SHOW, ID_CAMLIST_HIGHLIGHT, ID_CAMLIST_FIELD_OF_VIEW, ID_CAMLIST_SHOT_RAYS})
        MapCommand(id, [this, id] { OnMenuFlag(id); });
    MapCommand(ID_CAMLIST_MOVE, &DCameraNetwork::OnMenuMove);
}

DCameraNetwork::~DCameraNetwork() = default;

// Null until a move of checked or added cameras is started. The tracker stays owned by this
// window: a pointer kept by the caller is dead once a new move, a deletion or the closing of the
// window resets it.
ModelessDialogTracker* DCameraNetwork::GetMoveTracker() const
{
    return m_moveTracker.get();
}

// The counterpart for the single camera moved from the row menu; it is null and becomes invalid
// under similar conditions.
ModelessDialogTracker* DCameraNetwork::GetCameraTracker() const
{
    return m_cameraTracker.get();
}

BOOL DCameraNetwork::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The control has to be attached before the styles, columns and rows are set, because those
    // calls go to its window.
    m_list->SubclassDlgItem(IDC_CAMLIST_LIST, this);
    m_list->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_FLATSB |
                             LVS_EX_INFOTIP);
    for (int column = 0; column < int(std::size(kColumns)); ++column)
        m_list->InsertColumn(column, BKWLang.Get(kColumns[column].heading), LVCFMT_LEFT, kColumns[column].width);
    CRect client, list;
    GetClientRect(&client);
    m_list->GetWindowRect(&list);
    ScreenToClient(&list);
    // Distances are measured once at the initial size and then kept. With a client width of 520
    // and the list ending at 400 the margin is 120, so at width 600 OnSize ends the list at 480.
    m_listRightMargin = client.right - list.right;
    m_listBottomMargin = client.bottom - list.bottom;
    const auto rightMargin = [this, &client](UINT id) {
        CRect rect;
        GetDlgItem(int(id))->GetWindowRect(&rect);
        ScreenToClient(&rect);
        return client.right - rect.right;
    };
    for (UINT id : kOwnMarginControls)
        if (GetDlgItem(int(id)))
            m_rightMargins.emplace_back(id, rightMargin(id));
    if (GetDlgItem(int(IDC_CAMLIST_FOV_ON))) {
        // One measured margin serves the whole group, so these buttons share a right edge after a
        // resize whatever their own widths are.
        const int buttonMargin = rightMargin(IDC_CAMLIST_FOV_ON);
        for (UINT id : kFieldOfViewMarginButtons)
            if (GetDlgItem(int(id)))
                m_rightMargins.emplace_back(id, buttonMargin);
    }
    FillList();
    return TRUE;
}

// Null for a row outside the list, such as -1, and for a stored position beyond the end of the
// element list. The position is unsigned, so the upper bound is the only test it needs. Callers
// must check the result.
NetworkElement* DCameraNetwork::ElementOfRow(int row) const
{
    if (row < 0 || row >= m_list->GetItemCount())
        return nullptr;
    const DWORD_PTR position = m_list->GetItemData(row);
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    return position < elements.GetSize() ? elements.GetAt(static_cast<unsigned long>(position)) : nullptr;
}

// Neither the row nor the position is checked here; callers pass a row that exists and the
// position stored in it.
void DCameraNetwork::FillRow(int row, unsigned long position)
{
    const NetworkElement& element = *m_instrument.GetNetworkElements().GetAt(position);
    const Transform pose = m_instrument.GetPlacement() * element.GetTransform();
    Vector translation, rotation;
    pose.GetTranslationRotation(translation, rotation);
    const int decimals = m_document.m_nDecimalPlaces;
    m_list->SetItemText(row, 1, element.GetName());
    const double values[] = {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z};
    for (int i = 0; i < 6; ++i)
        m_list->SetItemText(row, 2 + i, Rounded(values[i], decimals));
    m_list->SetItemText(row, 8, BKWLang.Get(element.IsShown() ? "Shown" : "Hidden"));
    m_list->SetItemText(row, 9, OnOff(element.IsFieldOfViewShown()));
    m_list->SetItemText(row, 10, OnOff(element.IsHighlightOn()));
    m_list->SetItemText(row, 11, OnOff(element.AreShotRaysShown()));
}

// Builds all rows anew from the element list. This renumbers the stored positions, which is needed
// once elements have been deleted, and it also drops the user's check marks.
void DCameraNetwork::FillList()
{
    if (!m_list->GetSafeHwnd())
        return;
    m_list->DeleteAllItems();
    const NetworkElementList& elements = m_instrument.GetNetworkElements();
    for (unsigned long i = 0; i < elements.GetSize(); ++i) {
        const int row = m_list->InsertItem(int(i), "");
        m_list->SetItemData(row, DWORD_PTR(i));
        FillRow(row, i);
    }
}

// Applies the change to the camera of each checked row and rewrites that row at once, so that the
// list agrees with the element. The view update is asked for once, after the loop, and not per
// camera.
template <class Change> void DCameraNetwork::ChangeChecked(Change change)
{
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->GetCheck(row))
            if (NetworkElement* element = ElementOfRow(row)) {
                change(*element);
                FillRow(row, static_cast<unsigned long>(m_list->GetItemData(row)));
            }
    m_document.DeferViewUpdate();
}

void DCameraNetwork::CheckAll(bool check)
{
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        m_list->SetCheck(row, check ? TRUE : FALSE);
}

void DCameraNetwork::ShowRowMenu(CPoint screenPoint, int row)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_CAMERA_NETWORK_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    BKWLang.TranslateMenu(popup);
    // A menu command brings only its id, so the row is remembered for OnMenuFlag and OnMenuMove.
    // It is set even when no camera belongs to it; both handlers then find no element and return.
    m_contextRow = row;
    if (const NetworkElement* element = ElementOfRow(row)) {
        auto mark = [&](UINT id, bool on) { popup->CheckMenuItem(id, MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED)); };
        mark(ID_CAMLIST_SHOW, element->IsShown());
        mark(ID_CAMLIST_HIGHLIGHT, element->IsHighlightOn());
        mark(ID_CAMLIST_FIELD_OF_VIEW, element->IsFieldOfViewShown());
        mark(ID_CAMLIST_SHOT_RAYS, element->AreShotRaysShown());
    }
    // This window is the menu's owner, so the chosen entry arrives as a command mapped in the
    // constructor.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
}

// Flips one state of the camera that was right-clicked, whether or not its row is checked. The
// last branch takes any id not tested before it, which among the mapped ids is the shot rays
// entry; a further id needs a branch of its own.
void DCameraNetwork::OnMenuFlag(UINT id)
{
    NetworkElement* element = ElementOfRow(m_contextRow);
    if (!element)
        return;
    if (id == ID_CAMLIST_SHOW)
        element->SetShown(!element->IsShown());
    else if (id == ID_CAMLIST_HIGHLIGHT)
        element->SetHighlight(!element->IsHighlightOn());
    else if (id == ID_CAMLIST_FIELD_OF_VIEW)
        element->SetFieldOfViewShown(!element->IsFieldOfViewShown());
    else
        element->SetShotRaysShown(!element->AreShotRaysShown());
    FillRow(m_contextRow, static_cast<unsigned long>(m_list->GetItemData(m_contextRow)));
    m_document.DeferViewUpdate();
}

// Opens a modeless transform dialog that starts at the given pose. The tracker remains the
// property of the caller's member. If the window cannot be made, the dialog is deleted here; after
// success this code no longer deletes it.
void DCameraNetwork::OpenTransform(ModelessDialogTracker& tracker, const Transform& pose, const CString& title)
{
    // The cast gives null for a tracker that is not a TransformDialogTracker.
    auto* dialog = new DTrans(dynamic_cast<TransformDialogTracker*>(&tracker));
    dialog->SetAnchorWindow(this);
    dialog->SetTransformAndReference(pose);
    if (!DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
    dialog->SetWindowText(title);
}

void DCameraNetwork::OnMenuMove()
{
    NetworkElement* element = ElementOfRow(m_contextRow);
    if (!element)
        return;
    // When the tracker reports a dialog already up, the request ends here; going on would replace
    // the tracker that dialog was given.
    if (m_cameraTracker && m_cameraTracker->IsAlreadyPopped(true))
        return;
    m_cameraTracker = std::make_unique<NetworkElementTransformDialogTracker>(
        m_instrument, static_cast<unsigned long>(m_list->GetItemData(m_contextRow)));
    OpenTransform(*m_cameraTracker, m_instrument.GetPlacement() * element->GetTransform(), element->GetName());
}

void DCameraNetwork::OnAddCamera()
{
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    auto* element = new NetworkElement;
    // Add returns a position counted from 0, while the names count from 1: the third camera, at
    // position 2, becomes "Camera3" in English.
    const unsigned long position = elements.Add(element);
    CString name;
    name.Format("%s%lu", (LPCTSTR)BKWLang.Get("Camera"), position + 1);
    element->SetName(name);
    // With the inverse placement in front, the placement times this transform gives the working
    // transform again, so the new camera appears there.
    element->SetTransform(m_instrument.GetPlacement().GetInverse() * m_document.GetWorkingTransform());
    element->BeginMove();
    m_moveTracker.reset();
    auto mapper = std::make_unique<NetworkElementsDeviceMapper>();
    mapper->Add(new NetworkElementIndex(int(position)));
    m_moveTracker = std::make_unique<NetworkElementsDeltaTransformDialogTracker>(m_instrument, std::move(mapper));
    OpenTransform(*m_moveTracker, m_instrument.GetPlacement() * element->GetTransform(), name);
    if (m_list->GetSafeHwnd()) {
        // A single row is appended because FillList would clear the check marks of the others.
        const int row = m_list->InsertItem(m_list->GetItemCount(), "");
        m_list->SetItemData(row, DWORD_PTR(position));
        FillRow(row, position);
    }
    m_document.UpdateTreeAndView();
}

// Moves all checked cameras through one tracker. With nothing checked no dialog opens, though the
// previous tracker has been released by then.
void DCameraNetwork::OnMove()
{
    if (m_moveTracker && m_moveTracker->IsAlreadyPopped(true))
        return;
    m_moveTracker.reset();
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    auto mapper = std::make_unique<NetworkElementsDeviceMapper>();
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->GetCheck(row))
            if (NetworkElement* element = ElementOfRow(row)) {
                mapper->Add(new NetworkElementIndex(int(m_list->GetItemData(row))));
                element->BeginMove();
            }
    if (mapper->GetSize() == 0)
        return;
    // The first checked camera supplies the dialog's starting pose. It has to be read before the
    // mapper is moved into the tracker, after which the local pointer is null.
    const Transform pose =
        m_instrument.GetPlacement() * elements.GetAt(static_cast<unsigned long>((*mapper)[0ul].GetIndex()))->GetTransform();
    m_moveTracker = std::make_unique<NetworkElementsDeltaTransformDialogTracker>(m_instrument, std::move(mapper));
    OpenTransform(*m_moveTracker, pose, BKWLang.Get("Transform Network Elements"));
}

void DCameraNetwork::OnDelete()
{
    if (AfxMessageBox(BKWLang.Get("Delete All Checked Cameras?"), MB_YESNO | MB_ICONERROR) != IDYES)
        return;
    // The trackers hold elements; they go before the elements do.
    m_cameraTracker.reset();
    m_moveTracker.reset();
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    std::vector<unsigned long> doomed;
    for (int row = 0; row < m_list->GetItemCount(); ++row)
        if (m_list->GetCheck(row) && ElementOfRow(row))
            doomed.push_back(static_cast<unsigned long>(m_list->GetItemData(row)));
    // Sorted upwards and walked backwards, so the highest position goes first. With 1 and 3
    // checked, 3 is deleted and 1 still names the same camera; deleting 1 first would shift 3 to
    // 2. Duplicates are dropped so that no position is deleted twice.
    std::sort(doomed.begin(), doomed.end());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (auto position = doomed.rbegin(); position != doomed.rend(); ++position)
        elements.DeleteAt(*position);
    FillList();
    m_document.UpdateTreeAndView();
}

void DCameraNetwork::OnLoad()
{
    CFileDialog dialog(TRUE, "csv", "*.csv", OFN_ENABLESIZING | OFN_HIDEREADONLY, kCameraFilter, this);
    CString title;
    title.Format("%s: <%s>, <%s>, <%s>, <%s>, <%s>, <%s>, <%s>", (LPCTSTR)BKWLang.Get("Import Cameras"),
                 (LPCTSTR)BKWLang.Get("Camera Name"), (LPCTSTR)BKWLang.Get("X"), (LPCTSTR)BKWLang.Get("Y"),
                 (LPCTSTR)BKWLang.Get("Z"), (LPCTSTR)BKWLang.Get("Rx"), (LPCTSTR)BKWLang.Get("Ry"),
                 (LPCTSTR)BKWLang.Get("Rz"));
    // The title field only points at the text, so the string must live until DoModal returns.
    dialog.m_ofn.lpstrTitle = title.GetString();
    if (dialog.DoModal() == IDOK)
        LoadCameraFile(dialog.GetPathName());
}

void DCameraNetwork::OnSave()
{
    CFileDialog dialog(FALSE, "csv", "*.csv", OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kCameraFilter,
                       this);
    if (dialog.DoModal() == IDOK)
        SaveCameraFile(dialog.GetPathName());
}

// Writes the poses as the list shows them, with the placement applied and rounded to the
// document's decimals, so loading the file again gives the rounded values. The item order is the
// one LoadCameraFile reads. Nothing is written or reported when the file cannot be opened.
void DCameraNetwork::SaveCameraFile(const CString& path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return;
    CStringArray header;
    for (const char* item : {"Camera", "X", "Y", "Z", "Rx", "Ry", "Rz"})
        header.Add(BKWLang.Get(item));
    CString row;
    StringHelper::SetCSVItemsIntoRow(header, row);
    file.WriteString("// " + row + "\n");
    const int decimals = m_document.m_nDecimalPlaces;
    const NetworkElementList& elements = m_instrument.GetNetworkElements();
    for (unsigned long i = 0; i < elements.GetSize(); ++i) {
        const NetworkElement& element = *elements.GetAt(i);
        Vector translation, rotation;
        (m_instrument.GetPlacement() * element.GetTransform()).GetTranslationRotation(translation, rotation);
        CStringArray items;
        items.Add(element.GetName());
        for (double value : {translation.x, translation.y, translation.z, rotation.x, rotation.y, rotation.z})
            items.Add(Rounded(value, decimals));
        StringHelper::SetCSVItemsIntoRow(items, row);
        file.WriteString(row + "\n");
    }
    // Closed before another program is asked to open it, so that buffered lines have been written
    // by then.
    file.Close();
    platform::ShellOpen(static_cast<const char*>(path));
}

// Adds the file's cameras to those already present. They are collected first and handed over only
// after the last line, so a bad number anywhere leaves the network as it was.
void DCameraNetwork::LoadCameraFile(const CString& path)
{
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return;
    std::vector<std::unique_ptr<NetworkElement>> cameras;
    const Transform toInstrument = m_instrument.GetPlacement().GetInverse();
    CString line;
    while (file.ReadString(line)) {
        // The test for an empty line comes first because line[0] needs a character to look at.
        if (line.IsEmpty() || m_commentCharacters.Find(line[0]) >= 0)
            continue;
        CStringArray items;
        StringHelper::GetCSVItems(line, items);
        // A line of six or eight items is merely passed over, unlike a bad number, which ends the
        // load.
        if (items.GetSize() != kCameraItems)
            continue;
        double values[6];
        for (int i = 0; i < 6; ++i) {
            // A number that does not convert abandons the whole file; what follows a number is not read.
            if (std::sscanf(items[i + 1].GetString(), "%lf", &values[i]) != 1 || !std::isfinite(values[i]))
                return;
        }
        Transform pose;
        pose.SetTranslationRotation(Vector(values[0], values[1], values[2]), Vector(values[3], values[4], values[5]));
        auto camera = std::make_unique<NetworkElement>();
        camera->SetName(items[0]);
        // The file's pose includes the placement, so the inverse takes it back to the instrument's
        // frame, where elements are kept.
        camera->SetTransform(toInstrument * pose);
        cameras.push_back(std::move(camera));
    }
    NetworkElementList& elements = m_instrument.GetNetworkElements();
    // release() hands each camera to the element list; from then on the local pointer no longer
    // deletes it.
    for (auto& camera : cameras)
        elements.Add(camera.release());
    FillList();
    m_document.DeferUpdateAll();
}

// A modeless dialog is destroyed and not ended with EndDialog. OnDestroy and then PostNcDestroy
// follow from this call.
void DCameraNetwork::OnCancel()
{
    DestroyWindow();
}

void DCameraNetwork::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // Sizing messages can arrive before OnInitDialog has attached the list and measured the
    // margins; a negative margin counts as not measured.
    if (!m_list->GetSafeHwnd() || m_listRightMargin < 0)
        return;
    auto rectOf = [this](CWnd& child) {
        CRect rect;
        child.GetWindowRect(&rect);
        ScreenToClient(&rect);
        return rect;
    };
    m_list->SetRedraw(FALSE);
    const CRect list = rectOf(*m_list);
    m_list->MoveWindow(list.left, list.top, cx - m_listRightMargin - list.left, cy - m_listBottomMargin - list.top);
    for (const auto& [id, margin] : m_rightMargins)
        if (CWnd* child = GetDlgItem(int(id))) {
            const CRect rect = rectOf(*child);
            // Only the left edge changes: at width 600, a margin of 10 and a button 90 wide put it
            // at 500.
            child->MoveWindow(cx - margin - rect.Width(), rect.top, rect.Width(), rect.Height());
        }
    m_list->SetRedraw(TRUE);
}

void DCameraNetwork::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // The section and name must match those in OnDestroy, which saves the rectangle restored here.
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DCameraNetwork2", this, kCameraListWindow);
}

void DCameraNetwork::OnDestroy()
{
    // Saved while the window still exists and has its rectangle. The trackers are released before
    // the base class finishes the destruction.
    PersistentWnd::SaveWndRect("windows", "DCameraNetwork2", this, kCameraListWindow);
    m_cameraTracker.reset();
    m_moveTracker.reset();
    CDialog::OnDestroy();
}

void DCameraNetwork::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // This is the last call the window receives, so no member may be used after it.
    delete this;
}
