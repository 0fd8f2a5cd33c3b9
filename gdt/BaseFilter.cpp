/*
 * Shows a filter's settings in a property grid: the virtual builder makes a new store, which is
 * then refreshed, tied to the grid and handed to it.
 */
#include "gdt/BaseFilter.h"

#include "platform/archive/CArchive.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

IMPLEMENT_SERIAL(BaseFilter, CObject, 0)

void BaseFilter::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

void BaseFilter::ScaleLengths(double) {}

bool BaseFilter::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    // Fetched only after the build, because the build replaces the store and an earlier pointer
    // would refer to the old one.
    CBKWPropertyStore* store = m_propertyStore.Get();
    store->UpdateValues();
    store->SetValueOwner(&grid);
    return grid.PropertyStoreSet(store);
}

void BaseFilter::BuildPropertyStore(int)
{
    CBKWPropertyStore& store = m_propertyStore.Recreate();
    if (!store.m_filled)
        store.m_filled = TRUE;
}

UINT BaseFilter::GetPropertyPicture(const CObject*) const
{
    return 0;
}

void BaseFilter::ResetToDefaults(const CObject*) {}
