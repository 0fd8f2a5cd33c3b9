// The property sheets of the position and concentricity checks: the base sheet copied, then the
// check's tolerance entries under "Tolerance".
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/ToleranceSheet.h"

#include <utility>

namespace
{
const std::pair<const char*, int> kPositionZoneChoices[] = {
    {"None", Zone::None},           {"Cylindrical", Zone::Cylindrical},   {"Planar", Zone::Planar},
    {"Spherical", Zone::Spherical}, {"RadialArc", Zone::RadialArc},       {"RadialPlanar", Zone::RadialPlanar},
    {"Boundary", Zone::Boundary},   {"PlanarMedian", Zone::PlanarMedian}, {"Surface", Zone::Surface}};
const std::pair<const char*, int> kModifierChoices[] = {{"NoMCM", 0}, {"MMC", 1}, {"LMC", 2}, {"RFS", 4}};

template <size_t N>
void AddPositionSheetChoice(CBKWPropertyStore& store, const char* name, const char* help, int* variable,
                            const std::pair<const char*, int> (&choices)[N])
{
    auto* choice = new CBKWPropertyValueEnumeration(BKWLang.Get(name), BKWLang.Get(help), variable);
    ToleranceSheet::AddValue(store, choice);
    for (const auto& [text, value] : choices)
        choice->AddOption(BKWLang.Get(text), value);
}
} // namespace

void GDTCheckTruePosition::BuildPropertyStore(int argument)
{
    FeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_positionStore, *GetPropertyStore());
    if (!store)
        return;
    AddPositionSheetChoice(*store, "Zone", "The zone type applied to the tolerance", &m_zone.KindField(),
                           kPositionZoneChoices);
    ToleranceSheet::AddDouble(*store, "Tolerance", "Tolerance value", &m_tolerance);
    AddPositionSheetChoice(*store, "MaterialModifier", "Material Modifier for the tolerance",
                           &m_materialModifier.KindField(), kModifierChoices);
    ToleranceSheet::AddValue(
        *store, new CBKWPropertyValueBoolean(BKWLang.Get("HasProjectedZone"),
                                             BKWLang.Get("Whether or not a projected zone value should be applied"),
                                             &m_projectedZone.FlagField()));
    ToleranceSheet::AddDouble(*store, "ProjectedZoneValue", "If HasProjectZone is TRUE, this sets the value",
                              &m_projectedZone.HeightField());
}

bool GDTCheckTruePosition::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_positionStore.Get(), grid);
}

void GDTCheckTruePositionComposite::BuildPropertyStore(int argument)
{
    GDTCheckTruePosition::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_compositeStore, *GetPositionPropertyStore());
    if (!store)
        return;
    ToleranceSheet::AddDouble(*store, "ToleranceLowerTier", "Tolerance value for the Lower Tier",
                              &m_lowerTierTolerance);
    AddPositionSheetChoice(*store, "MaterialModifierLowerTier", "Material Modifier for the Lower Tier tolerance",
                           &m_lowerTierModifier.KindField(), kModifierChoices);
}

bool GDTCheckTruePositionComposite::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_compositeStore.Get(), grid);
}

void GDTCheckConcentricity::BuildPropertyStore(int argument)
{
    FeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_concentricityStore, *GetPropertyStore());
    if (!store)
        return;
    ToleranceSheet::AddDouble(*store, "Tolerance", "Tolerance value", &m_tolerance);
    AddPositionSheetChoice(*store, "MaterialModifier", "Material Modifier for the tolerance",
                           &m_materialModifier.KindField(), kModifierChoices);
}

bool GDTCheckConcentricity::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_concentricityStore.Get(), grid);
}
