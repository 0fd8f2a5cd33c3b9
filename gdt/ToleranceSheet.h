#pragma once
// The steps the checks' own property sheets share: a sheet in the check's holder that starts with
// the copied entries of its parent sheet, entries under "Tolerance", and the sheet shown in a grid.
#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/MCM.h"
#include "gdt/ProjectedZone.h"
#include "gdt/Zone.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include <cstddef>
#include <utility>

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
    CBKWPropertyStore::AddValue(store, value, 1, BKWLang.Get("Tolerance"));
}

inline void AddDouble(CBKWPropertyStore& store, const char* name, const char* help, double* variable)
{
    AddValue(store, new CBKWPropertyValueDouble(BKWLang.Get(name), BKWLang.Get(help), variable));
}

// The zone kinds and the material modifiers a tolerance's sheet offers, with their stored values.
inline constexpr std::pair<const char*, int> kZoneChoices[] = {
    {"None", Zone::None},           {"Cylindrical", Zone::Cylindrical},   {"Planar", Zone::Planar},
    {"Spherical", Zone::Spherical}, {"RadialArc", Zone::RadialArc},       {"RadialPlanar", Zone::RadialPlanar},
    {"Boundary", Zone::Boundary},   {"PlanarMedian", Zone::PlanarMedian}, {"Surface", Zone::Surface}};
inline constexpr std::pair<const char*, int> kModifierChoices[] = {{"NoMCM", 0}, {"MMC", 1}, {"LMC", 2}, {"RFS", 4}};

template <std::size_t N>
void AddChoice(CBKWPropertyStore& store, const char* name, const char* help, int* variable,
               const std::pair<const char*, int> (&choices)[N])
{
    auto* choice = new CBKWPropertyValueEnumeration(BKWLang.Get(name), BKWLang.Get(help), variable);
    AddValue(store, choice);
    for (const auto& [text, value] : choices)
        choice->AddOption(BKWLang.Get(text), value);
}

// The zone, the tolerance and the material modifier of a zoned tolerance, in that order.
inline void AddZoneToleranceModifier(CBKWPropertyStore& store, Zone& zone, double& tolerance, MCM& modifier)
{
    AddChoice(store, "Zone", "The zone type applied to the tolerance", &zone.KindField(), kZoneChoices);
    AddDouble(store, "Tolerance", "Tolerance value", &tolerance);
    AddChoice(store, "MaterialModifier", "Material Modifier for the tolerance", &modifier.KindField(),
              kModifierChoices);
}

// Those, then whether a projected zone applies and its height.
inline void AddZonedTolerance(CBKWPropertyStore& store, Zone& zone, double& tolerance, MCM& modifier,
                              ProjectedZone& projected)
{
    AddZoneToleranceModifier(store, zone, tolerance, modifier);
    AddValue(store, new CBKWPropertyValueBoolean(BKWLang.Get("HasProjectedZone"),
                                                 BKWLang.Get("Whether or not a projected zone value should be applied"),
                                                 &projected.FlagField()));
    AddDouble(store, "ProjectedZoneValue", "If HasProjectZone is TRUE, this sets the value", &projected.HeightField());
}

inline bool Show(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid)
{
    store.UpdateValues();
    store.SetValueOwner(&grid);
    return grid.PropertyStoreSet(&store);
}
} // namespace ToleranceSheet
