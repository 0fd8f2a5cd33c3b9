// The hole position check's property grid: the common rows of the own checks, then its nine
// tolerances in symmetric or low/high form.
#include "gdt/BKWCheckHole.h"
#include "gdt/OwnCheckTolerances.h"
#include "olmarek/BKWLanguageSupport.h"

// The common rows go into this kind's own store ahead of the tolerance rows. The base call comes
// before the copy, which reads m_ownCheckStore, and DefineToleranceProperties comes last because
// it appends to the store recreated here.
void BKWCheckHole::BuildPropertyStore(int argument)
{
    CBKWPropertyStore& store = m_holeCheckStore.Recreate();
    store.m_filled = TRUE;
    BKWFeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore::AppendCopies(*m_ownCheckStore.Get(), store);
    DefineToleranceProperties();
}

bool BKWCheckHole::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowStore(*m_holeCheckStore.Get(), grid);
}

void BKWCheckHole::DefineToleranceProperties()
{
    // The pending switch is applied before a row is added, because the rows below are laid out by
    // m_symmetric and not by the grid's m_symmetricProperty.
    own_check_tolerances::ApplySymmetricSwitch(m_symmetric, m_symmetricProperty, m_tolerances.data(),
                                               m_tolerances.size());
    CBKWPropertyStore& store = *m_holeCheckStore.Get();
    own_check_tolerances::AddSymmetricSwitch(store, m_symmetricProperty);
    const CString tolerance = BKWLang.Get("Tolerance"), position = BKWLang.Get("Position");
    for (int c = 0; c < CharacteristicCount; ++c) {
        Tolerance& limits = m_tolerances[size_t(c)];
        if (own_check_tolerances::IsPosition(c))
            own_check_tolerances::AddRows(store, c, limits, m_symmetric != 0, {tolerance, position});
        else
            own_check_tolerances::AddRows(store, c, limits, m_symmetric != 0, {tolerance});
    }
}

int BKWCheckHole::PropertiesOutOfDate()
{
    if (FeatureCheckBase::PropertiesOutOfDate() || m_symmetric != m_symmetricProperty)
        return 1;
    // Normalize can change the tolerances, so this query has a side effect. It is skipped when the
    // test above already answers 1.
    return own_check_tolerances::Normalize(m_symmetric, m_tolerances.data(), m_tolerances.size()) ? 1 : 0;
}
