/*
 * Lets the operator choose an instrument model from a tree built out of a fixed category table,
 * the list of known models and the favourites filter. The choice and its add options live in
 * m_favourites->m_current, which tree selection, right click and the options dialog all update and
 * which GetOptions hands to the caller. A change of filter or favourites rebuilds the whole tree,
 * and the radio buttons are brought in line with m_filter before that. OK and "Add to Job" both
 * end with IDOK, even with no model chosen, so the caller has to compare the type code with
 * kNoModel.
 */
#include "instruments/dialogs/DAddInstrumentFancy.h"

#include "instruments/Instrument.h"
#include "instruments/InstrumentListWrapper.h"
#include "instruments/InterfaceProgramSetting.h"
#include "instruments/dialogs/DAddInstrumentFancyOptions.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MenuTemplate.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <vector>

namespace
{

const platform::DialogRegistration addInstrumentDialog([] {
    return platform::DialogTemplate(DAddInstrumentFancy::IDD, " Add Instrument to VX", CRect(0, 0, 420, 260))
        .Group("Filter")
        .Radio(IDC_ADD_INSTRUMENT_MY, "My Instruments")
        .Radio(IDC_ADD_INSTRUMENT_ALL, "All")
        .EndGroup()
        .Tree(IDC_ADD_INSTRUMENT_TREE,
              TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_TRACKSELECT,
              CRect(7, 40, 200, 230))
        .Group("", -1, CRect(207, 7, 413, 230))
        .Static(IDC_ADD_INSTRUMENT_PICTURE, "", 0, CRect(212, 14, 408, 160))
        .Static(IDC_ADD_INSTRUMENT_SECOND_PICTURE, "", 0, CRect(212, 165, 408, 225))
        .EndGroup()
        .Button(IDC_ADD_INSTRUMENT_OPTIONS, "Options")
        .DefButton(IDOK, "Add Instrument")
        .Button(IDCANCEL, "Close");
});

// OnRightClick picks the popup by position, 0 for the favourites filter and 1 for all models, so
// the order here must not change.
const platform::MenuRegistration addInstrumentMenu(
    IDR_ADD_INSTRUMENT_MENU,
    {platform::MenuPopup("My Instruments", {platform::MenuItem(ID_ADD_INSTRUMENT_REMOVE_FAVOURITE,
                                                               "Remove from My Instruments"),
                                            platform::MenuItem(ID_ADD_INSTRUMENT_ADD_TO_JOB, "Add to Job")}),
     platform::MenuPopup("All", {platform::MenuItem(ID_ADD_INSTRUMENT_ADD_FAVOURITE, "Add to My Instruments"),
                                 platform::MenuItem(ID_ADD_INSTRUMENT_ADD_TO_JOB, "Add to Job")})});

// The button face the pictures stand on.
constexpr COLORREF kButtonFace = RGB(240, 240, 240);

struct Vendor {
    const char* label;
    std::vector<int> codes;
};

// One top-level branch of the tree. Labels are the untranslated texts, passed through BKWLang when
// the branch is inserted; expandVendors opens the vendor nodes as well as the category.
struct Category {
    const char* label;
    std::vector<Vendor> vendors;
    std::vector<int> codes; // directly under the category, after the vendors
    bool expandVendors;
};

// Both ends are included: 92 to 103 gives twelve codes. A last code below the first gives an empty
// list.
std::vector<int> Ascending(int first, int last)
{
    std::vector<int> codes;
    for (int code = first; code <= last; ++code)
        codes.push_back(code);
    return codes;
}

// The head is taken by value, so the tail is appended to a copy and neither argument changes for
// the caller.
std::vector<int> Join(std::vector<int> head, const std::vector<int>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The order of entries is the order on screen, since BuildTree appends each node last. A type code
// missing from this table does not appear in the tree, and a code that the model list does not
// know is skipped by InsertType. The table is built on the first call and the returned reference
// stays valid afterwards.
const std::vector<Category>& Categories()
{
    static const std::vector<Category> categories = {
        {"Laser Trackers",
         {{"FARO", {42, 6, 17}}, {"API", {68, 69, 19}}, {"Leica", {89, 43, 8}}, {"Boeing", {15}}},
         {},
         true},
        {"Portable CMMs",
         {{"CimCore",
           Join({11, 12, 22, 13, 14, 46, 31, 58, 32, 33, 83, 82, 81, 80, 79, 84}, Ascending(92, 103))},
          {"Faro", Join(Join({47}, Ascending(48, 56)), {5, 10, 25, 26, 27, 34, 35, 40, 41})},
          {"API", {104, 105, 106}}},
         {86, 38, 76},
         false},
        {"Scanners", {}, {73, 85, 45, 36, 21, 30, 37, 29, 88, 91}, false},
        {"GPS Networks", {}, {87, 28, 57}, false},
        {"Theodolites", {}, {7, 16, 23, 3, 0, 9}, false},
        {"Total-Stations", {}, {18, 24, 1, 4, 78, 90}, false},
        {"Photogrammetry", {}, {2, 65, 66, 67}, false},
        {"Laser Projectors", {}, {71, 70}, false},
        {"Auxiliary Devices", {}, {59, 77, 75, 60, 62, 61, 63, 74}, false},
        {"VX Open Architecture", {}, {72, 107}, false},
    };
    return categories;
}

} // namespace

// The model list is held by reference and must outlive the dialog. The menu commands are mapped
// like the buttons because OnRightClick sends the chosen entry back as WM_COMMAND.
DAddInstrumentFancy::DAddInstrumentFancy(const InstrumentListWrapper& models, const CString& persistenceDir,
                                         const CString& modelFolder, CWnd* parent)
    : CDialog(IDD, parent), m_models(models), m_modelFolder(modelFolder),
      m_favourites(std::make_unique<MyInstrumentsWrapper>(persistenceDir))
{
    MapCommand(IDC_ADD_INSTRUMENT_MY, &DAddInstrumentFancy::OnFilterChanged);
    MapCommand(IDC_ADD_INSTRUMENT_ALL, &DAddInstrumentFancy::OnFilterChanged);
    MapCommand(IDC_ADD_INSTRUMENT_OPTIONS, &DAddInstrumentFancy::OnOptions);
    MapCommand(ID_ADD_INSTRUMENT_REMOVE_FAVOURITE, &DAddInstrumentFancy::OnRemoveFromMyInstruments);
    MapCommand(ID_ADD_INSTRUMENT_ADD_TO_JOB, &DAddInstrumentFancy::OnAddToJob);
    MapCommand(ID_ADD_INSTRUMENT_ADD_FAVOURITE, &DAddInstrumentFancy::OnAddToMyInstruments);
    MapNotify(TVN_SELCHANGED, IDC_ADD_INSTRUMENT_TREE, &DAddInstrumentFancy::OnSelectionChanged);
    MapNotify(NM_DBLCLK, IDC_ADD_INSTRUMENT_TREE, &DAddInstrumentFancy::OnDoubleClick);
    MapNotify(NM_RCLICK, IDC_ADD_INSTRUMENT_TREE, &DAddInstrumentFancy::OnRightClick);
}

DAddInstrumentFancy::~DAddInstrumentFancy() = default;

void DAddInstrumentFancy::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ADD_INSTRUMENT_TREE, m_tree);
    DDX_Control(dx, IDC_ADD_INSTRUMENT_PICTURE, m_picture);
    DDX_Control(dx, IDC_ADD_INSTRUMENT_SECOND_PICTURE, m_secondPicture);
    // The radio index is stored directly as the filter, so the order of the two buttons in the
    // template must match the Filter enum: 0 for favourites, 1 for all.
    DDX_Radio(dx, IDC_ADD_INSTRUMENT_MY, m_filter);
}

BOOL DAddInstrumentFancy::OnInitDialog()
{
    // The base call attaches the controls through DoDataExchange, so it has to precede everything
    // that touches the tree or the pictures. The favourites must be loaded before the filter is
    // chosen, and the filter chosen before the tree is built.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_favourites->Load();
    ChooseDefaultFilter();
    UpdateData(FALSE);
    BuildTree();
    m_picture.SetBackgroundColor(kButtonFace);
    m_secondPicture.SetBackgroundColor(kButtonFace);
    return TRUE;
}

// An empty favourites list would give an empty tree, so all models are shown in that case.
void DAddInstrumentFancy::ChooseDefaultFilter()
{
    m_filter = m_favourites->m_favourites.GetSize() > 0 ? FilterMyInstruments : FilterAll;
}

void DAddInstrumentFancy::BuildTree()
{
    // Redrawing is off while the nodes are deleted and inserted; it must be switched on again at
    // the end or the tree stays frozen.
    m_tree.SetRedraw(FALSE);
    m_tree.DeleteAllItems();
    for (const Category& category : Categories()) {
        HTREEITEM node = m_tree.InsertItem(BKWLang.Get(category.label), TVI_ROOT, TVI_LAST);
        for (const Vendor& vendor : category.vendors) {
            HTREEITEM vendorNode = m_tree.InsertItem(BKWLang.Get(vendor.label), node, TVI_LAST);
            m_tree.SetItemData(vendorNode, 0);
            bool any = false;
            // InsertType stands to the left of the || so that it runs for every code. With the
            // operands swapped, the first inserted model would stop the rest of the vendor's
            // models from being added.
            for (int code : vendor.codes)
                any = InsertType(vendorNode, WORD(code)) || any;
            if (!any)
                m_tree.DeleteItem(vendorNode);
            else if (category.expandVendors)
                m_tree.Expand(vendorNode, TVE_EXPAND);
        }
        for (int code : category.codes)
            InsertType(node, WORD(code));
        // A category whose models were all unknown or filtered out is removed instead of being
        // shown empty.
        if (!m_tree.ItemHasChildren(node))
            m_tree.DeleteItem(node);
        else
            m_tree.Expand(node, TVE_EXPAND);
    }
    m_tree.SetRedraw(TRUE);
}

// Returns whether an item was added; BuildTree uses this to drop vendors left without models.
bool DAddInstrumentFancy::InsertType(HTREEITEM parent, WORD code)
{
    const int row = m_models.FindType(code);
    if (row < 0)
        return false;
    int favourite;
    if (m_filter == FilterMyInstruments && !m_favourites->Find(code, favourite))
        return false;
    HTREEITEM item = m_tree.InsertItem(m_models.GetAt(static_cast<unsigned long>(row))->m_name, parent, TVI_LAST);
    // The code is attached before the item may be selected, because selecting it raises
    // TVN_SELCHANGED and OnSelectionChanged reads the item data. The selection below restores the
    // current model after a rebuild.
    m_tree.SetItemData(item, code);
    if (code == GetOptions().m_typeCode)
        m_tree.SelectItem(item);
    return true;
}

void DAddInstrumentFancy::OnSelectionChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    HTREEITEM selected = m_tree.GetSelectedItem();
    if (IsModelItem(selected))
        ChooseType(WORD(m_tree.GetItemData(selected)));
    if (selected && m_tree.GetParentItem(selected) && m_tree.GetItemData(selected) != 0)
        ShowModelPictures(WORD(m_tree.GetItemData(selected)));
}

// With all models shown, only the type code changes and the other options carry over from the
// previous choice. Under the favourites filter, the favourite's stored options replace the whole
// current set.
void DAddInstrumentFancy::ChooseType(SHORT code)
{
    AddInstrumentOptions& current = m_favourites->m_current;
    current.m_typeCode = code;
    int favourite;
    if (code != kNoModel && m_filter == FilterMyInstruments && m_favourites->Find(code, favourite))
        current = m_favourites->m_favourites.GetAt(static_cast<unsigned long>(favourite))->m_options;
}

void DAddInstrumentFancy::ShowModelPictures(WORD code)
{
    const int row = m_models.FindType(code);
    if (row < 0)
        return;
    const InstrumentType& type = *m_models.GetAt(static_cast<unsigned long>(row));
    const std::pair<BKWImageControl*, const CString*> pictures[] = {{&m_picture, &type.m_picture},
                                                                    {&m_secondPicture, &type.m_secondPicture}};
    // Each picture is cleared first, so a model without a picture name does not keep showing the
    // one of the model before it.
    for (const auto& [control, name] : pictures) {
        control->ClearPicture();
        if (!StringHelper::IsBlank(*name))
            control->LoadPicture(m_modelFolder + *name);
        control->Invalidate();
    }
}

// Reads the tree again because a right click can change the current type without moving the
// selection.
void DAddInstrumentFancy::CollectSelection()
{
    HTREEITEM selected = m_tree.GetSelectedItem();
    ChooseType(IsModelItem(selected) ? SHORT(m_tree.GetItemData(selected)) : kNoModel);
}

// Relies on BuildTree deleting vendors without models: a childless vendor would pass this test as
// a model with code 0.
bool DAddInstrumentFancy::IsModelItem(HTREEITEM item) const
{
    // Categories and vendors carry no type code (a vendor's 0 would name a theodolite).
    return item && m_tree.GetParentItem(item) && !m_tree.ItemHasChildren(item);
}

void DAddInstrumentFancy::OnOK()
{
    UpdateData(TRUE);
    CollectSelection();
    if (GetOptions().m_typeCode != kNoModel)
        m_favourites->AddOrUpdate(GetOptions());
    EndDialog(IDOK);
}

void DAddInstrumentFancy::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 1;
    OnOK();
}

void DAddInstrumentFancy::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 1;
    const DWORD pos = GetMessagePos();
    // Screen coordinates can be negative on a monitor left of or above the main one, so each half
    // is read as signed: 0xFFF6 is -10, not 65526. The hit test needs client coordinates and the
    // menu needs screen coordinates, hence the two points.
    CPoint screen(short(LOWORD(pos)), short(HIWORD(pos)));
    CPoint client = screen;
    m_tree.ScreenToClient(&client);
    HTREEITEM item = m_tree.HitTest(client);
    if (!item)
        return;
    ChooseType(IsModelItem(item) ? SHORT(m_tree.GetItemData(item)) : kNoModel);
    CMenu menu;
    if (!menu.LoadMenu(IDR_ADD_INSTRUMENT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(m_filter == FilterMyInstruments ? 0 : 1);
    BKWLang.TranslateMenu(popup);
    // The command runs at once, while the clicked item is still the current one.
    if (const UINT chosen = popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screen.x, screen.y, this))
        SendMessage(WM_COMMAND, chosen, 0);
}

void DAddInstrumentFancy::OnRemoveFromMyInstruments()
{
    if (!m_favourites->Remove(GetOptions().m_typeCode))
        return;
    // Removing the last favourite switches the filter to all models, so the radio buttons are
    // refreshed before the tree is rebuilt.
    ChooseDefaultFilter();
    UpdateData(FALSE);
    BuildTree();
}

// Uses the type set by the right click. Calling CollectSelection here, as OnOK does, would replace
// it with the selected item, which may be a different one.
void DAddInstrumentFancy::OnAddToJob()
{
    if (GetOptions().m_typeCode != kNoModel)
        m_favourites->AddOrUpdate(GetOptions());
    EndDialog(IDOK);
}

void DAddInstrumentFancy::OnAddToMyInstruments()
{
    if (GetOptions().m_typeCode == kNoModel)
        return;
    m_favourites->AddOrUpdate(GetOptions());
    ChooseDefaultFilter();
    UpdateData(FALSE);
    BuildTree();
}

void DAddInstrumentFancy::OnFilterChanged()
{
    UpdateData(TRUE);
    BuildTree();
}

void DAddInstrumentFancy::OnOptions()
{
    // The options must belong to the model selected now, so the selection is collected before they
    // are copied into the dialog.
    CollectSelection();
    AddInstrumentOptions& current = m_favourites->m_current;
    DAddInstrumentFancyOptions options(m_models, this);
    options.m_standCode = short(current.m_modelCode);
    options.m_relativeToWorking = current.m_inWorkingFrame;
    options.m_axis = current.m_placementAxis;
    options.m_increment = current.m_spacing;
    options.m_runInterface = current.m_launchInterface;
    if (current.m_typeCode != kNoModel)
        options.m_programFile = Instrument::InterfaceProgramOf(current.m_typeCode);
    options.m_interfaceProgram = InterfaceProgramSetting::Get(options.m_programFile);
    DlgFontCode::PreModalWithFont(&options, DAddInstrumentFancyOptions::IDD);
    if (options.DoModal() != IDOK)
        return;
    current.m_modelCode = WORD(options.m_standCode);
    // Only index 1 means the working frame; any other value, including the -1 of a group with no
    // button checked, is stored as 0.
    current.m_inWorkingFrame = options.m_relativeToWorking == 1 ? 1 : 0;
    current.m_placementAxis = options.m_axis;
    current.m_spacing = options.m_increment;
    current.m_launchInterface = options.m_runInterface;
    InterfaceProgramSetting::Set(options.m_programFile, options.m_interfaceProgram);
    int favourite;
    // The edited options go back into the favourite as well, otherwise selecting the model again
    // would bring back the old ones through ChooseType.
    if (m_filter == FilterMyInstruments && m_favourites->Find(current.m_typeCode, favourite))
        m_favourites->m_favourites.GetAt(static_cast<unsigned long>(favourite))->m_options = current;
}

void DAddInstrumentFancy::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("Windows", "DAddInstrumentFancy", this, 9);
}

void DAddInstrumentFancy::OnDestroy()
{
    // Saving here covers every way of closing, so favourites added or removed are kept even when
    // the dialog is cancelled.
    m_favourites->Save();
    PersistentWnd::SaveWndRect("Windows", "DAddInstrumentFancy", this, 9);
    CDialog::OnDestroy();
}
