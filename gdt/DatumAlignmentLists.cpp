/*
 * Fills two list controls from the current document, one with feature checks that use datums and
 * one with datums, and tells the parent window when the user's choice changes. Each row carries as
 * item data an index into a vector of pointers filled alongside it. Those pointers belong to the
 * document's database, so the lists must not be used after the objects are gone. Notifications are
 * posted without details; the parent asks the list for the selection when the message arrives.
 */
#include "gdt/DatumAlignmentLists.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumBucket.h"
#include "gdt/FeatureCheckBase.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>

namespace
{

// The item's name, prefixed with its collection's name when the job has several.
CString RowName(const CollectionArray& collections, const Collection& collection, const CString& name)
{
    // With a single collection "Hole 1" stays as it is; with several it becomes "Part::Hole 1" for
    // a collection named Part, so equal names can be told apart.
    if (collections.GetSize() <= 1)
        return name;
    CString text;
    text.Format("%s::%s", collection.GetName().GetString(), name.GetString());
    return text;
}

} // namespace

// Checks.

CDACheckList::CDACheckList(UINT notifyMessage) : m_notifyMessage(notifyMessage)
{
    MapReflectNotify(LVN_ITEMCHANGED, &CDACheckList::OnRowChanged);
}

// Filling happens as the list is attached to its control, so the document must already be current
// by then; without one the list has columns and no rows.
void CDACheckList::PreSubclassWindow()
{
    FancyList::PreSubclassWindow();
    ModifyStyle(0, LVS_SINGLESEL);
    SetExtendedStyle(LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT);
    InsertColumn(0, BKWLang.Get("GD&T Feature Check Name"), LVCFMT_LEFT, 300);
    InsertColumn(1, BKWLang.Get("Primary"), LVCFMT_CENTER, 66);
    InsertColumn(2, BKWLang.Get("Secondary"), LVCFMT_CENTER, 66);
    InsertColumn(3, BKWLang.Get("Tertiary"), LVCFMT_CENTER, 66);
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& collections = document->GetDatabase();
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        Collection& collection = *collections.GetAt(c);
        CollectionFeatureChecks& checks = collection.GetFeatureChecks();
        for (unsigned long f = 0; f < checks.GetSize(); ++f) {
            FeatureCheckBase* check = checks.BKWObArray<FeatureCheckBase>::GetAt(f);
            const DatumBucket& datums = check->GetDatums();
            // Checks without datums get no row, so a row number does not match the check's
            // position in its collection. The vector below holds just the checks that were listed.
            if (datums.GetDatumCount() == 0)
                continue;
            const int row = InsertItem(GetItemCount(), RowName(collections, collection, check->GetName()));
            SetItemText(row, 1, datums.GetPrimary().GetNamesText());
            SetItemText(row, 2, datums.GetSecondary().GetNamesText());
            SetItemText(row, 3, datums.GetTertiary().GetNamesText());
            SetItemData(row, DWORD_PTR(m_checks.size()));
            m_checks.push_back(check);
        }
    }
}

// Gives null when nothing is selected or the index lies outside the vector, so callers must test
// the result.
FeatureCheckBase* CDACheckList::GetSelectedCheck() const
{
    const int item = GetSingleSelection();
    return item >= 0 && item < int(m_checks.size()) ? m_checks[size_t(item)] : nullptr;
}

void CDACheckList::OnRowChanged(NMHDR* header, LRESULT*)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    // A change of selection also reports the row that loses it; testing the new state lets through
    // just the row that is now selected. Posting instead of sending lets the list finish its own
    // update before the parent reacts.
    if (change->iItem != -1 && (change->uNewState & LVIS_SELECTED))
        if (CWnd* parent = GetParent())
            parent->PostMessage(m_notifyMessage);
}

// Datums.

CDADatumList::CDADatumList(UINT notifyMessage) : m_notifyMessage(notifyMessage) {}

// Adds columns, rows and pointers without clearing earlier ones, so it is meant to run once per
// list, after the control exists.
void CDADatumList::Populate()
{
    InsertColumn(0, BKWLang.Get("Datum Name"), LVCFMT_LEFT, 402);
    InsertColumn(1, BKWLang.Get("Selection"), LVCFMT_CENTER, 96);
    if (CTDoc* document = GetCurrentDoc()) {
        CollectionArray& collections = document->GetDatabase();
        for (unsigned long c = 0; c < collections.GetSize(); ++c) {
            Collection& collection = *collections.GetAt(c);
            CollectionGDTDatums& datums = collection.GetDatums();
            for (unsigned long d = 0; d < datums.GetSize(); ++d) {
                DatumBase* datum = datums.BKWObArray<DatumBase>::GetAt(d);
                const int row = InsertItem(GetItemCount(), RowName(collections, collection, datum->GetName()));
                SetItemData(row, DWORD_PTR(m_datums.size()));
                m_datums.push_back(datum);
            }
        }
    }
    // Set last, once the rows are in place, because OnCheckChange ignores changes while this is 0.
    m_notifyEnabled = 1;
}

void CDADatumList::SetDatumSelection(const DatumBase* datum, int level)
{
    const auto found = std::find(m_datums.begin(), m_datums.end(), datum);
    if (found == m_datums.end())
        return;
    // The position in m_datums is looked up through the item data, so the right row is found even
    // when the display order differs from the fill order.
    const int row = GetItemFromRow(DWORD_PTR(found - m_datums.begin()));
    if (row < 0)
        return;
    static const char* const levelNames[] = {"Primary", "Secondary", "Tertiary"};
    // Switched off around the update, so a tick set by the program is not reported to the parent
    // as a user's click. Level 2 ticks the box and shows "Secondary"; a level outside 1 to 3
    // clears both.
    m_notifyEnabled = 0;
    SetCheck(row, level >= 1 && level <= 3);
    SetItemText(row, 1, level >= 1 && level <= 3 ? BKWLang.Get(levelNames[level - 1]) : CString());
    m_notifyEnabled = 1;
}

int CDADatumList::SelectedRow() const
{
    return GetNextItem(-1, LVNI_SELECTED);
}

DatumBase* CDADatumList::GetSelectedDatum() const
{
    const int row = SelectedRow();
    if (row < 0)
        return nullptr;
    const DWORD_PTR item = GetItemData(row);
    return item < m_datums.size() ? m_datums[item] : nullptr;
}

// Reports the tick of the selected row, and FALSE also when no row is selected.
BOOL CDADatumList::GetSelectedCheck() const
{
    const int row = SelectedRow();
    return row >= 0 ? GetCheck(row) : FALSE;
}

void CDADatumList::OnCheckChange(int item, BOOL)
{
    if (!m_notifyEnabled)
        return;
    // The incoming number is matched against the item data, like the index in SetDatumSelection,
    // and has to be turned into a row first.
    const int row = GetItemFromRow(DWORD_PTR(item));
    if (row < 0)
        return;
    // The row of the clicked box becomes the selected row.
    if (!GetItemState(row, LVIS_SELECTED) || GetSelectedCount() > 1) {
        // The parent learns which datum was clicked through the selected row, and SelectedRow
        // returns the first one it finds. Another row left selected above this one would therefore
        // be taken for the clicked one.
        for (int other = 0; other < GetItemCount(); ++other)
            if (other != row && GetItemState(other, LVIS_SELECTED))
                SetItemState(other, 0, LVIS_SELECTED);
        SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (CWnd* parent = GetParent())
        parent->PostMessage(m_notifyMessage);
}
