// The property sheets of the position and concentricity checks: the base sheet copied, then the
// check's tolerance entries under "Tolerance".
#include "gdt/GDTCheckConcentricity.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTCheckTruePositionComposite.h"
#include "gdt/ToleranceSheet.h"

void GDTCheckTruePosition::BuildPropertyStore(int argument)
{
    // The base sheet is built first because Start below takes it as its source.
    GDTCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_positionStore, *GetCheckPropertyStore());
    if (!store)
        return;
    ToleranceSheet::AddZonedTolerance(*store, m_zone, m_tolerance, m_materialModifier, m_projectedZone);
}

bool GDTCheckTruePosition::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    // The build comes first because the line below dereferences the holder that it fills.
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_positionStore.Get(), grid);
}

void GDTCheckTruePositionComposite::BuildPropertyStore(int argument)
{
    // The parent's build leaves the position sheet that Start copies next, so the sheets grow in
    // the order base, position, composite. The qualified name runs the parent's version instead of
    // calling this override again.
    GDTCheckTruePosition::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_compositeStore, *GetPositionPropertyStore());
    if (!store)
        return;
    // The entry is given the member's address and not its value, so it refers to this check's own
    // lower tier tolerance.
    ToleranceSheet::AddDouble(*store, "ToleranceLowerTier", "Tolerance value for the Lower Tier",
                              &m_lowerTierTolerance);
    ToleranceSheet::AddChoice(*store, "MaterialModifierLowerTier", "Material Modifier for the Lower Tier tolerance",
                           &m_lowerTierModifier.KindField(), ToleranceSheet::kModifierChoices);
}

bool GDTCheckTruePositionComposite::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    // The composite store is shown, since the position store lacks the lower tier entries.
    return ToleranceSheet::Show(*m_compositeStore.Get(), grid);
}

void GDTCheckConcentricity::BuildPropertyStore(int argument)
{
    GDTCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_concentricityStore, *GetCheckPropertyStore());
    if (!store)
        return;
    // Tolerance and modifier are added one by one; AddZonedTolerance would also need a zone and a
    // projected zone, which this sheet does not offer.
    ToleranceSheet::AddDouble(*store, "Tolerance", "Tolerance value", &m_tolerance);
    ToleranceSheet::AddChoice(*store, "MaterialModifier", "Material Modifier for the tolerance",
                           &m_materialModifier.KindField(), ToleranceSheet::kModifierChoices);
}

bool GDTCheckConcentricity::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_concentricityStore.Get(), grid);
}
