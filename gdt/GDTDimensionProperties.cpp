/*
 * Keeps the class of a dimension object in step with its tolerance type and offers its values for
 * editing. Editing the type entry changes just a number inside the object;
 * DimensionKindMatchesType then tells that class and type differ, and AlignDimensionKind puts an
 * object of the right kind in its place. The value entries are made for the members of one
 * particular object, so they have to be built again after such a swap.
 */
#include "gdt/GDTDimensionProperties.h"

#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Vector.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

namespace
{
// The caller takes ownership of the new object.
GDTDimension* NewDimensionOfType(int type)
{
    if (type == GDTDimension::Limit)
        return new GDTDimensionLimit;
    if (type == GDTDimension::PlusMinus)
        return new GDTDimensionPlusMinus;
    return new GDTDimensionExact;
}

void AddToleranceDouble(CBKWPropertyStore& store, const char* name, const char* help, double* value)
{
    store.AddValue(store, new CBKWPropertyValueDouble(BKWLang.Get(name), BKWLang.Get(help), value),
                   1, BKWLang.Get("Tolerance"));
}
} // namespace

// Compares the exact run-time class, so a class derived from one of the three kinds would not
// match.
bool DimensionKindMatchesType(const GDTDimension& dimension)
{
    switch (dimension.GetToleranceType()) {
    case GDTDimension::Limit:
        return dimension.GetRuntimeClass() == RUNTIME_CLASS(GDTDimensionLimit);
    case GDTDimension::PlusMinus:
        return dimension.GetRuntimeClass() == RUNTIME_CLASS(GDTDimensionPlusMinus);
    case GDTDimension::Exact:
        return dimension.GetRuntimeClass() == RUNTIME_CLASS(GDTDimensionExact);
    default:
        return false;
    }
}

// The holder must not be empty, as its object is dereferenced at once. If type and kind already
// agree, nothing changes, not even the quantity: `quantity` reaches only a new object.
void AlignDimensionKind(BKWObHolder<GDTDimension>& holder, int quantity)
{
    GDTDimension& current = *holder.Get();
    const int type = current.GetToleranceType();
    // Type None asks for an exact dimension, so a plain one is replaced and its type becomes 3.
    const int required = type == GDTDimension::Limit || type == GDTDimension::PlusMinus ? type : GDTDimension::Exact;
    if (current.GetToleranceType() == required && DimensionKindMatchesType(current))
        return;
    GDTDimension* replacement = NewDimensionOfType(required);
    // The values are read while the former object is still in the holder. A plain dimension passes
    // none on, and the new one keeps its zeros.
    replacement->CopyValuesFrom(current);
    replacement->SetQuantity(quantity);
    holder.Set(replacement);
}

void AddDimensionProperties(CBKWPropertyStore& store, GDTDimension& dimension)
{
    auto* type = new CBKWPropertyValueEnumeration(BKWLang.Get("ToleranceType"), BKWLang.Get("Type of Tolerance to use"),
                                                  &dimension.ToleranceTypeField());
    type->AddOption(BKWLang.Get("Limit"), GDTDimension::Limit);
    type->AddOption(BKWLang.Get("PlusMinus"), GDTDimension::PlusMinus);
    type->AddOption(BKWLang.Get("Exact"), GDTDimension::Exact);
    store.AddValue(store, type, 1, BKWLang.Get("Tolerance"));

    // The entries follow the object's class, not the type chosen above, so the old kind's values
    // stay on show until the object is swapped.
    if (auto* limit = dynamic_cast<GDTDimensionLimit*>(&dimension)) {
        AddToleranceDouble(store, "MinValue", "Minimum Value", &limit->m_minValue);
        AddToleranceDouble(store, "MaxValue", "Maximum Value", &limit->m_maxValue);
    } else if (auto* plusMinus = dynamic_cast<GDTDimensionPlusMinus*>(&dimension)) {
        AddToleranceDouble(store, "NominalValue", "Nominal Value", &plusMinus->m_nominalValue);
        AddToleranceDouble(store, "HighVariance", "High Variance", &plusMinus->m_highVariance);
        AddToleranceDouble(store, "LowVariance", "Low Variance", &plusMinus->m_lowVariance);
    } else if (auto* exact = dynamic_cast<GDTDimensionExact*>(&dimension)) {
        AddToleranceDouble(store, "NominalValue", "Nominal Value", &exact->m_nominalValue);
    }
}

// The entries receive the addresses of the caller's components, not copies of them.
void AddDirectionProperties(CBKWPropertyStore& store, Vector& direction)
{
    const CString tolerance = BKWLang.Get("Tolerance"), vector = BKWLang.Get("Direction Vector");
    store.AddValue(
        store,
        new CBKWPropertyValueDouble(BKWLang.Get("X"), BKWLang.Get("X component of the Direction Vector"), &direction.x),
        2, tolerance, vector);
    store.AddValue(
        store,
        new CBKWPropertyValueDouble(BKWLang.Get("Y"), BKWLang.Get("Y component of the Direction Vector"), &direction.y),
        2, tolerance, vector);
    store.AddValue(
        store,
        new CBKWPropertyValueDouble(BKWLang.Get("Z"), BKWLang.Get("Z component of the Direction Vector"), &direction.z),
        2, tolerance, vector);
}

bool ShowDimensionStore(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid)
{
    // Refreshes the values before the grid takes the store, so that it starts from the current
    // numbers.
    store.UpdateValues();
    store.SetValueOwner(&grid);
    return grid.PropertyStoreSet(&store);
}
