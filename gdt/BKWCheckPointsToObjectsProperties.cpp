// The points-to-objects check's property grid: the common rows of the own checks, then its 21
// tolerances, for each statistic the seven components in symmetric or low/high form.
#include "gdt/BKWCheckPointsToObjects.h"
#include "gdt/OwnCheckTolerances.h"
#include "olmarek/BKWLanguageSupport.h"

namespace
{
// Indexed by tolerance index divided by ComponentCount, so the order must match the tolerance
// array: Max block, Avg block, RMS block.
const char* const kPointsStatisticCategories[3] = {"Max", "Avg", "RMS"};
}

void BKWCheckPointsToObjects::BuildPropertyStore(int argument)
{
    CBKWPropertyStore& store = m_pointsCheckStore.Recreate();
    store.m_filled = TRUE;
    BKWFeatureCheckBase::BuildPropertyStore(argument);
    // Copied after the base build, so that the common rows come first and the tolerance rows
    // follow them.
    CBKWPropertyStore::AppendCopies(*m_ownCheckStore.Get(), store);
    DefineToleranceProperties();
}

bool BKWCheckPointsToObjects::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowStore(*m_pointsCheckStore.Get(), grid);
}

void BKWCheckPointsToObjects::DefineToleranceProperties()
{
    // Must precede the rows below, which read m_symmetric to choose between one symmetric row and
    // a low/high pair.
    own_check_tolerances::ApplySymmetricSwitch(m_symmetric, m_symmetricProperty, m_tolerances.data(),
                                               m_tolerances.size());
    CBKWPropertyStore& store = *m_pointsCheckStore.Get();
    own_check_tolerances::AddSymmetricSwitch(store, m_symmetricProperty);
    const CString tolerance = BKWLang.Get("Tolerance"), position = BKWLang.Get("Position");
    // Tolerance 9, for example, is component 9 % 7 = 2 in category 9 / 7 = 1, the third component
    // of "Avg".
    for (int i = 0; i < ToleranceCount; ++i)
        own_check_tolerances::AddRows(
            store, i % ComponentCount, m_tolerances[size_t(i)], m_symmetric != 0,
            {tolerance, position, BKWLang.Get(kPointsStatisticCategories[i / ComponentCount])});
}

int BKWCheckPointsToObjects::PropertiesOutOfDate()
{
    // Differing switches return before the tolerances are touched; their form is settled when the
    // grid is next built.
    if (FeatureCheckBase::PropertiesOutOfDate() || m_symmetric != m_symmetricProperty)
        return 1;
    return own_check_tolerances::Normalize(m_symmetric, m_tolerances.data(), m_tolerances.size()) ? 1 : 0;
}
