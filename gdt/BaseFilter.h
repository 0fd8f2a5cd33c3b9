#pragma once
// The stored base of the probing filter of a feature check: it owns the property store the filter
// shows and knows the check whose properties are being edited.
#include "controls/properties/CBKWPropertyStore.h"
#include "platform/core/CObject.h"

class CExtPropertyGridCtrl;
class FeatureCheckBase;

class BaseFilter : public CObject
{
    DECLARE_SERIAL(BaseFilter)
public:
    BaseFilter() = default;
    ~BaseFilter() override = default;

    // A version byte 0; loading reads it and ignores it. Neither the store nor the owner is stored.
    void Serialize(CArchive& ar) override;
    // Multiplies every stored length by a unit-change factor; the base has none.
    virtual void ScaleLengths(double factor);
    // Builds the store (the subclass's, through the virtual), shows every value, makes the grid the
    // owner of the values and shows the store in the grid.
    virtual bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument);
    // Replaces the store by a new one and marks it filled; the base defines no entries. An override
    // defines its entries only when the new store was not yet marked.
    virtual void BuildPropertyStore(int argument);
    // The bitmap resource that explains the grid entry `value`, 0 when none.
    virtual UINT GetPropertyPicture(const CObject* value) const;
    // Sets the filter's settings to the defaults derived from `source`; the base has none.
    virtual void ResetToDefaults(const CObject* source);

    // The check whose properties are edited (not owned); returns this filter.
    BaseFilter* SetOwner(FeatureCheckBase* owner)
    {
        m_owner = owner;
        return this;
    }
    FeatureCheckBase* GetOwner() const { return m_owner; }
    CBKWPropertyStore* GetPropertyStore() const { return m_propertyStore.Get(); }

protected:
    CBKWPropertyStore::CBKWPropertyStoreHolder m_propertyStore;

private:
    FeatureCheckBase* m_owner = nullptr;
};
