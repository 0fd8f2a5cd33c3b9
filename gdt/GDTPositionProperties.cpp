// The property sheets of the position and concentricity checks: the base sheet copied, then the
// check's tolerance entries under "Tolerance".
#include "controls/properties/CBKWPropertyStore.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

#include <utility>

namespace
{
const std::pair<const char*, int> kPositionZoneChoices[] = {
    {"None", Zone::None},           {"Cylindrical", Zone::Cylindrical},   {"Planar", Zone::Planar},
    {"Spherical", Zone::Spherical}, {"RadialArc", Zone::RadialArc},       {"RadialPlanar", Zone::RadialPlanar},
    {"Boundary", Zone::Boundary},   {"PlanarMedian", Zone::PlanarMedian}, {"Surface", Zone::Surface}};
const std::pair<const char*, int> kModifierChoices[] = {{"NoMCM", 0}, {"MMC", 1}, {"LMC", 2}, {"RFS", 4}};

void AddPositionSheetValue(CBKWPropertyStore& store, CBKWPropertyValue* value)
{
    CBKWPropertyStore::AddValue(store, value, {BKWLang.Get("Tolerance")});
}

template <size_t N>
void AddPositionSheetChoice(CBKWPropertyStore& store, const char* name, const char* help, int* variable,
                            const std::pair<const char*, int> (&choices)[N])
{
    auto* choice = new CBKWPropertyValueEnumeration(BKWLang.Get(name), BKWLang.Get(help), variable);
    AddPositionSheetValue(store, choice);
    for (const auto& [text, value] : choices)
        choice->AddOption(BKWLang.Get(text), value);
}

void AddPositionSheetDouble(CBKWPropertyStore& store, const char* name, const char* help, double* variable)
{
    AddPositionSheetValue(store, new CBKWPropertyValueDouble(BKWLang.Get(name), BKWLang.Get(help), variable));
}

// A new store in `holder` holding copies of the entries of `parent`; null when the new store is
// already being built.
CBKWPropertyStore* StartPositionSheet(CBKWPropertyStore::CBKWPropertyStoreHolder& holder,
                                      const CBKWPropertyStore& parent)
{
    CBKWPropertyStore& store = holder.Recreate();
    if (store.m_filled)
        return nullptr;
    store.m_filled = TRUE;
    CBKWPropertyStore::AppendCopies(parent, store);
    return &store;
}

bool ShowPositionSheet(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid)
{
    store.UpdateValues();
    store.SetValueOwner(&grid);
    return grid.PropertyStoreSet(&store);
}
} // namespace

void GDTCheckTruePosition::BuildPropertyStore(int argument)
{
    FeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = StartPositionSheet(m_positionStore, *GetPropertyStore());
    if (!store)
        return;
    AddPositionSheetChoice(*store, "Zone", "The zone type applied to the tolerance", &m_zone.KindField(),
                           kPositionZoneChoices);
    AddPositionSheetDouble(*store, "Tolerance", "Tolerance value", &m_tolerance);
    AddPositionSheetChoice(*store, "MaterialModifier", "Material Modifier for the tolerance",
                           &m_materialModifier.KindField(), kModifierChoices);
    AddPositionSheetValue(
        *store, new CBKWPropertyValueBoolean(BKWLang.Get("HasProjectedZone"),
                                             BKWLang.Get("Whether or not a projected zone value should be applied"),
                                             &m_projectedZone.FlagField()));
    AddPositionSheetDouble(*store, "ProjectedZoneValue", "If HasProjectZone is TRUE, this sets the value",
                           &m_projectedZone.HeightField());
}

bool GDTCheckTruePosition::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowPositionSheet(*m_positionStore.Get(), grid);
}

void GDTCheckTruePositionComposite::BuildPropertyStore(int argument)
{
    GDTCheckTruePosition::BuildPropertyStore(argument);
    CBKWPropertyStore* store = StartPositionSheet(m_compositeStore, *GetPositionPropertyStore());
    if (!store)
        return;
    AddPositionSheetDouble(*store, "ToleranceLowerTier", "Tolerance value for the Lower Tier", &m_lowerTierTolerance);
    AddPositionSheetChoice(*store, "MaterialModifierLowerTier", "Material Modifier for the Lower Tier tolerance",
                           &m_lowerTierModifier.KindField(), kModifierChoices);
}

bool GDTCheckTruePositionComposite::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowPositionSheet(*m_compositeStore.Get(), grid);
}

void GDTCheckConcentricity::BuildPropertyStore(int argument)
{
    FeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = StartPositionSheet(m_concentricityStore, *GetPropertyStore());
    if (!store)
        return;
    AddPositionSheetDouble(*store, "Tolerance", "Tolerance value", &m_tolerance);
    AddPositionSheetChoice(*store, "MaterialModifier", "Material Modifier for the tolerance",
                           &m_materialModifier.KindField(), kModifierChoices);
}

bool GDTCheckConcentricity::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowPositionSheet(*m_concentricityStore.Get(), grid);
}
