// The property sheets of the surface profile checks: the parent sheet copied, then the zone widths
// under "Tolerance". Nothing keeps an outer tolerance within its zone.
#include "gdt/GDTCheckSurfaceProfile.h"
#include "gdt/GDTCheckSurfaceProfileComposite.h"
#include "gdt/ToleranceSheet.h"

void GDTCheckSurfaceProfile::BuildPropertyStore(int argument)
{
    // Must run before Start, which copies the sheet that this call builds.
    GDTCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_profileStore, *GetCheckPropertyStore());
    if (!store)
        return;
    ToleranceSheet::AddDouble(*store, "Tolerance", "Tolerance value", &m_tolerance);
    // With a Tolerance of 0.2, an outer value of 0.1 puts half of the zone outside the surface,
    // and 0.2 puts the whole zone there.
    ToleranceSheet::AddDouble(*store, "OuterTolerance",
                              "For symmetric tolerance this should be 1/2 Tolerance otherwise this should be the "
                              "amount of the tolerance outside the surface.",
                              &m_outerTolerance);
}

bool GDTCheckSurfaceProfile::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ToleranceSheet::Show(*m_profileStore.Get(), grid);
}

void GDTCheckSurfaceProfileComposite::BuildPropertyStore(int argument)
{
    // Called by its qualified name so that the upper tier's widths are entered by the parent
    // class. The sheet it builds is the source for Start, so the lower tier entries come after the
    // parent's.
    GDTCheckSurfaceProfile::BuildPropertyStore(argument);
    CBKWPropertyStore* store = ToleranceSheet::Start(m_compositeStore, *GetProfilePropertyStore());
    if (!store)
        return;
    ToleranceSheet::AddDouble(*store, "ToleranceLowerTier", "Tolerance value for the Lower Tier",
                              &m_lowerTierTolerance);
    // The lower tier has its own pair of widths; this entry is not derived from the upper tier's
    // outer tolerance.
    ToleranceSheet::AddDouble(*store, "OuterToleranceLowerTier",
                              "For symmetric tolerance this should be 1/2 ToleranceLowerTier otherwise this should be "
                              "the amount of the tolerance outside the surface.",
                              &m_lowerTierOuterTolerance);
}

bool GDTCheckSurfaceProfileComposite::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    // Only this store holds both tiers; the parent's profile store ends with the upper one.
    return ToleranceSheet::Show(*m_compositeStore.Get(), grid);
}
