/*
 * Edits a list of layer ids through two modal dialogs. The first works on its own copy of the ids
 * and rebuilds its rows from that copy after each change; the second offers all layers and hands
 * back the ids of those picked. Their rows carry different numbers: a position in the id list in
 * the first, an index into the layer manager's array in the second. Ids are looked up again at
 * each use, so one that names no layer is passed over.
 */
#include "document/settings/DLayerList.h"

#include "document/settings/LayerManager.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

#include <algorithm>
#include <vector>

namespace
{
// Constructed during static initialization, so the layout is registered under its IDD before a
// dialog can be opened.
const platform::DialogRegistration layerListDialog([] {
    return platform::DialogTemplate(DLayerList::IDD, "Layer List", CRect(0, 0, 230, 160))
        .ListView(IDC_LAYER_LIST)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel")
        .Button(IDC_LAYER_REMOVE, "Remove From Layer")
        .Button(IDC_LIST_ADD, "Add to Layer");
});

const platform::DialogRegistration addToLayersDialog([] {
    return platform::DialogTemplate(DLayerAddToLayers::IDD, "Add to Layers", CRect(0, 0, 230, 160))
        .Static(-1, "Add Object to Layers:")
        .ListView(IDC_LAYER_LIST)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// Attaches the list object to a control that must already exist, so both dialogs call this after
// CDialog::OnInitDialog. New style bits are added to those already set.
void PrepareLayerColumn(FancyList& list, CWnd& dialog)
{
    list.SubclassDlgItem(IDC_LAYER_LIST, &dialog);
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FLATSB | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    list.InsertColumn(0, BKWLang.Get("Layer Name"), LVCFMT_LEFT, 400);
}
} // namespace

// ---- DLayerList ----

DLayerList::DLayerList(LayerManager& layers, const CDWordArray& ids) : CDialog(IDD), m_layers(layers)
{
    // The caller's array is left alone; a cancelled edit is dropped simply by not reading m_ids
    // back.
    m_ids.Copy(ids);
    MapCommand(IDC_LAYER_REMOVE, &DLayerList::OnRemove);
    MapCommand(IDC_LIST_ADD, &DLayerList::OnAdd);
}

BOOL DLayerList::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    PrepareLayerColumn(m_list, *this);
    FillLayers();
    return TRUE;
}

void DLayerList::FillLayers()
{
    // Painting is off while the rows are rebuilt and must be turned on again at the end, or the
    // list would stay blank or stale.
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    for (INT_PTR position = 0; position < m_ids.GetSize(); ++position) {
        unsigned long index = 0;
        if (!m_layers.FindLayerIndex(int(m_ids[position]), index))
            continue;
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_layers.m_layers[index].m_strName);
        // Row and position part ways once an id is skipped: for ids 3, 99 and 5 with no layer 99,
        // the rows carry 0 and 2.
        m_list.SetItemData(row, DWORD_PTR(position));
    }
    m_list.SetRedraw(TRUE);
}

void DLayerList::OnRemove()
{
    CDWordArray selected;
    m_list.GetSelectedRows(selected);
    if (selected.GetSize() == 0) {
        AfxMessageBox(BKWLang.Get("Highlight Layers to remove first"), MB_OK);
        return;
    }
    // From the last position to the first, so that the positions not yet handled stay valid.
    std::vector<DWORD> positions(selected.GetData(), selected.GetData() + selected.GetSize());
    // Sorting through reverse iterators gives descending order. Removing positions 0 and 2 from
    // ids 3, 7, 5 takes out 5 and then 3, leaving 7.
    std::sort(positions.rbegin(), positions.rend());
    for (DWORD position : positions) {
        unsigned long index = 0;
        // The range is tested on each pass because the array shrinks inside the loop.
        if (position >= DWORD(m_ids.GetSize()) || !m_layers.FindLayerIndex(int(m_ids[position]), index))
            continue;
        m_ids.RemoveAt(position);
        ObArrayHelper::RemoveDuplicates(m_ids);
    }
    // Id 0 stands in when the last layer is removed, so the list handed back is not left empty by
    // this command.
    if (m_ids.GetSize() == 0)
        m_ids.Add(0);
    FillLayers();
}

// A layer the object is already on can be chosen again: the repeated id is dropped at once.
// Cancelling the chooser leaves m_ids as it was.
void DLayerList::OnAdd()
{
    DLayerAddToLayers chooser(m_layers);
    DlgFontCode::PreModalWithFont(&chooser, DLayerAddToLayers::IDD);
    if (chooser.DoModal() == IDOK) {
        for (INT_PTR i = 0; i < chooser.m_chosenIds.GetSize(); ++i) {
            unsigned long index = 0;
            if (!m_layers.FindLayerIndex(int(chooser.m_chosenIds[i]), index))
                continue;
            m_ids.Add(chooser.m_chosenIds[i]);
            ObArrayHelper::RemoveDuplicates(m_ids);
        }
    }
    FillLayers();
}

// ---- DLayerAddToLayers ----

DLayerAddToLayers::DLayerAddToLayers(LayerManager& layers) : CDialog(IDD), m_layers(layers) {}

BOOL DLayerAddToLayers::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    CRect placed;
    GetWindowRect(&placed);
    // Opens 200 pixels right of and 20 below its usual place, at the same size. Both calls use
    // screen coordinates, as the dialog is not a child window.
    MoveWindow(placed.left + 200, placed.top + 20, placed.Width(), placed.Height());
    PrepareLayerColumn(m_list, *this);
    for (unsigned long i = 0; i < m_layers.m_layers.GetSize(); ++i) {
        const int row = m_list.InsertItem(m_list.GetItemCount(), m_layers.m_layers[i].m_strName);
        m_list.SetItemData(row, DWORD_PTR(i));
    }
    return TRUE;
}

// Turns selected indices into layer ids before the base class ends the dialog, while the list
// control still exists. With nothing selected, m_chosenIds stays empty and OnAdd adds nothing.
void DLayerAddToLayers::OnOK()
{
    CDWordArray selected;
    m_list.GetSelectedRows(selected);
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
        if (m_layers.m_layers.IsValidIndex(selected[i]))
            m_chosenIds.Add(DWORD(m_layers.m_layers[selected[i]].m_nId));
    CDialog::OnOK();
}
