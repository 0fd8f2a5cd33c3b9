// Cloud: thinned reading under the job's (or a command's) thinning settings.
#include "surfacing/Cloud.h"
#include "surfacing/CloudThinner.h"

CloudPoint* Cloud::GetNextPointThinned(const CloudThinner& thinner, CloudIndex& cursor)
{
    // Mode, stride and number of picks are fixed on a walk's first call and kept in the cursor, so
    // each new walk needs a fresh cursor.
    if (cursor.IsAtStart()) {
        const int total = CountPoints();
        if (total == 0)
            return nullptr;
        cursor.m_thinTotal = total;
        cursor.m_thinMode = thinner.GetEffectiveMode(total);
        cursor.SetStride(cursor.m_thinMode == CloudThinner::everyNth ? thinner.GetStride(total) : 1);
        if (cursor.m_thinMode == CloudThinner::randomSample)
            cursor.m_picksLeft = int(thinner.m_nMaximum);
    }
    if (cursor.m_thinMode == CloudThinner::randomSample) {
        if (cursor.m_picksLeft <= 0)
            return nullptr;
        // Picks are independent, so a point can come up twice. Splitting the index into block and
        // slot relies on the blocks before it being full.
        const int pick = int(m_random.Random() * double(cursor.m_thinTotal - 1));
        cursor.SetBlock(pick / CloudBlock::kCapacity);
        cursor.SetPoint(pick % CloudBlock::kCapacity);
        --cursor.m_picksLeft;
    }
    return GetNextPoint(cursor);
}
