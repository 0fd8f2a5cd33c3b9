#pragma once
// The steps the checks' own property sheets share: a sheet in the check's holder that starts with
// the copied entries of its parent sheet, entries under "Tolerance", and the sheet shown in a grid.
#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

namespace ToleranceSheet
{
// A new store in `holder` holding copies of the entries of `parent`; null when the new store is
// already being built.
inline CBKWPropertyStore* Start(CBKWPropertyStore::CBKWPropertyStoreHolder& holder, const CBKWPropertyStore& parent)
{
    CBKWPropertyStore& store = holder.Recreate();
    if (store.m_filled)
        return nullptr;
    store.m_filled = TRUE;
    CBKWPropertyStore::AppendCopies(parent, store);
    return &store;
}

inline void AddValue(CBKWPropertyStore& store, CBKWPropertyValue* value)
{
    CBKWPropertyStore::AddValue(store, value, {BKWLang.Get("Tolerance")});
}

inline void AddDouble(CBKWPropertyStore& store, const char* name, const char* help, double* variable)
{
    AddValue(store, new CBKWPropertyValueDouble(BKWLang.Get(name), BKWLang.Get(help), variable));
}

inline bool Show(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid)
{
    store.UpdateValues();
    store.SetValueOwner(&grid);
    return grid.PropertyStoreSet(&store);
}
} // namespace ToleranceSheet
