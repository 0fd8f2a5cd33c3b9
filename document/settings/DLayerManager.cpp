/*
 * Shows the layers with their object counts in a modeless window and passes its buttons on to the
 * LayerManager. Most buttons act on the selected rows, whose indices are collected first; with
 * none selected they do nothing. The list is filled when the window opens, and the button handlers
 * do not refill it themselves. The window's place is restored when it is shown and saved when it
 * is destroyed, after which the object deletes itself.
 */
#include "document/settings/DLayerManager.h"

#include "document/settings/LayerManager.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration layerManagerDialog([] {
    return platform::DialogTemplate(DLayerManager::IDD, "Layer Manager", CRect(0, 0, 320, 200))
        .ListView(IDC_LAYER_LIST)
        .Button(IDC_LAYER_HIDE, "Hide")
        .Button(IDC_LAYER_HIDE_ONLY, "Hide Only")
        .Button(IDC_LAYER_HIDE_ALL, "Hide All")
        .Button(IDC_LAYER_SHOW, "Show")
        .Button(IDC_LAYER_SHOW_ONLY, "Show Only")
        .Button(IDC_LAYER_SHOW_ALL, "Show All")
        .Button(IDC_LAYER_RENAME, "Rename")
        .Button(IDC_LAYER_NEW, "Make New Layer")
        .Button(IDC_LAYER_DELETE_WITH_ENTITIES, "Delete Layers and Entities")
        .Button(IDC_LAYER_DELETE_LEAVE_ENTITIES, "Delete Layers - Leave Entities");
});

// Saving and restoring must use the same section, key and kind, or the stored place is not found
// again.
constexpr const char* kPlacementSection = "Windows";
constexpr const char* kPlacementKey = "DLayerManager";
constexpr int kPlacementKind = 9;
} // namespace

// Keeps a reference to the layer manager, which must outlive the window. Each button is bound here
// once, before the window exists.
DLayerManager::DLayerManager(ModelessDialogTracker* tracker, LayerManager& layers)
    : CDialog(IDD), ModelessDialogHelper(tracker, this), m_layers(layers)
{
    MapCommand(IDC_LAYER_HIDE, [this] { OnSelection(&LayerManager::HideLayers); });
    // "Hide Only" leaves everything visible except the selected layers, hence the operation's
    // opposite-sounding name.
    MapCommand(IDC_LAYER_HIDE_ONLY, [this] { OnSelection(&LayerManager::ShowAllButLayers); });
    MapCommand(IDC_LAYER_HIDE_ALL, [this] { m_layers.HideAllObjects(); });
    MapCommand(IDC_LAYER_SHOW, [this] { OnSelection(&LayerManager::ShowLayers); });
    // Spelled out because ShowOnlyLayers takes a second argument and so does not fit the pointer
    // type OnSelection expects.
    MapCommand(IDC_LAYER_SHOW_ONLY, [this] {
        CDWordArray indices;
        if (Selected(indices))
            m_layers.ShowOnlyLayers(indices, true);
    });
    MapCommand(IDC_LAYER_SHOW_ALL, [this] { m_layers.ShowAllObjects(); });
    MapCommand(IDC_LAYER_RENAME, [this] { OnSelection(&LayerManager::RenameLayers); });
    MapCommand(IDC_LAYER_NEW, [this] { m_layers.AskNewLayer(); });
    MapCommand(IDC_LAYER_DELETE_WITH_ENTITIES, [this] { OnSelection(&LayerManager::DeleteObjectsOnLayers); });
    MapCommand(IDC_LAYER_DELETE_LEAVE_ENTITIES, [this] { OnSelection(&LayerManager::MoveObjectsToLayer); });
}

// The list control can be attached only after the base class call, and the columns must exist
// before FillLayers writes to them.
BOOL DLayerManager::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_LAYER_LIST, this);
    m_list.SetExtendedStyle(m_list.GetExtendedStyle() | LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    m_list.InsertColumn(0, BKWLang.Get("Layer Name"), LVCFMT_LEFT, 100);
    m_list.InsertColumn(1, BKWLang.Get("# Objects"), LVCFMT_RIGHT, 80);
    m_list.InsertColumn(2, BKWLang.Get("# Visible"), LVCFMT_RIGHT, 80);
    FillLayers();
    // Sizes the name column to its widest text, so it has to follow the filling.
    m_list.SetColumnWidth(0, LVSCW_AUTOSIZE_USEHEADER);
    m_list.SetColumnWidth(1, 80);
    m_list.SetColumnWidth(2, 80);
    return TRUE;
}

// Rebuilds all rows from the layer array, which also drops the selection. Row data is the layer's
// index, good only until layers are added, removed or reordered, so the list must be filled again
// after that.
void DLayerManager::FillLayers()
{
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (unsigned long i = 0; i < m_layers.m_layers.GetSize(); ++i) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_layers.m_layers[i].m_strName);
        m_list.SetItemData(row, DWORD_PTR(i));
        int count = 0, visible = 0;
        m_layers.CountLayerObjects(i, count, visible);
        CString text;
        text.Format("%d", count);
        m_list.SetItemText(row, 1, text);
        text.Format("%d", visible);
        m_list.SetItemText(row, 2, text);
    }
    m_list.SetRedraw(TRUE);
}

// Fills indices and returns false when there are none, which lets the callers skip the operation
// without a message.
bool DLayerManager::Selected(CDWordArray& indices) const
{
    m_list.GetSelectedRows(indices);
    return indices.GetSize() != 0;
}

// The operation gets a local array, so it may change the list or its selection without disturbing
// the indices it is working through.
void DLayerManager::OnSelection(void (LayerManager::*operation)(const CDWordArray&))
{
    CDWordArray indices;
    if (Selected(indices))
        (m_layers.*operation)(indices);
}

// The base version calls EndDialog, which only hides a modeless dialog; destroying the window is
// what leads on to PostNcDestroy and frees the object.
void DLayerManager::OnCancel()
{
    DestroyWindow();
}

void DLayerManager::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    // Hiding sends this message too, and the place is restored only on showing.
    if (show)
        PersistentWnd::RestoreWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
}

void DLayerManager::OnDestroy()
{
    // Saved before the base class call, while the window still has its rectangle.
    PersistentWnd::SaveWndRect(kPlacementSection, kPlacementKey, this, kPlacementKind);
    CDialog::OnDestroy();
}

// Last call the window receives. The object must therefore have been created with new, and nothing
// may use it after this.
void DLayerManager::PostNcDestroy()
{
    delete this;
}
