/*
 * Stores a hole group check and rescales its lengths: both paths run the base class first and then
 * go through the nominal holes, the measured holes and the filters.
 */
#include "gdt/BKWFeatureHoleGroupCheck.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BKWFeatureHoleGroupCheck, BKWFeatureCheckBase, 0)

BKWFeatureHoleGroupCheck::BKWFeatureHoleGroupCheck()
    : m_pointBuckets(std::make_unique<BKWObArray<PointBucket>>()), m_pointBucket(std::make_unique<PointBucket>())
{
}

BKWFeatureHoleGroupCheck::~BKWFeatureHoleGroupCheck()
{
    m_pointBucket.reset();
    m_pointBuckets.reset();
}

void BKWFeatureHoleGroupCheck::Serialize(CArchive& ar)
{
    BKWFeatureCheckBase::Serialize(ar);
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    // Saving and loading share these three calls, so their order is the stored format; swapping
    // two of them would load existing jobs into the wrong lists.
    m_nominalHoles.SerializeObArray(ar);
    m_measuredHoles.SerializeObArray(ar);
    m_filters.SerializeObArray(ar);
}

void BKWFeatureHoleGroupCheck::ScaleLengths(double factor)
{
    BKWFeatureCheckBase::ScaleLengths(factor);
    for (unsigned long i = 0; i < m_nominalHoles.GetSize(); ++i)
        m_nominalHoles[i].ScaleLengths(factor);
    for (unsigned long i = 0; i < m_measuredHoles.GetSize(); ++i)
        m_measuredHoles[i].ScaleLengths(factor);
    for (unsigned long i = 0; i < m_filters.GetSize(); ++i)
        m_filters[i].ScaleLengths(factor);
}
