/*
 * Registers the bucket filter's point and list classes for serialization, and has the list build
 * and read its entries as KelvorFilteredPt when the base list asks.
 */
#include "hullbay/filter/KelvorFilteredPts.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(KelvorFilteredPt, StrakelFilteredPt, 0)
IMPLEMENT_SERIAL(KelvorPlaneFilteredPts, VectorArray, 0)

std::unique_ptr<StrakelFilteredPt> KelvorPlaneFilteredPts::MakePoint(const StrakelFilteredPt& point) const
{
    return std::make_unique<KelvorFilteredPt>(point);
}

std::unique_ptr<StrakelFilteredPt> KelvorPlaneFilteredPts::ReadPoint(CArchive& ar) const
{
    return ReadOwned<KelvorFilteredPt>(ar);
}
