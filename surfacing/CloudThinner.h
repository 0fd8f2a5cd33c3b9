#pragma once
// The job's cloud thinning settings: how many and which points of a large cloud a command reads.
#include "platform/core/CObject.h"

class Cloud;

class CloudThinner : public CObject
{
    DECLARE_SERIAL(CloudThinner)
public:
    enum Mode { noThinning = 1, randomSample = 2, everyNth = 3 };

    CloudThinner() = default;
    CloudThinner(const CloudThinner& other) : CObject() { *this = other; }
    CloudThinner& operator=(const CloudThinner& other);
    ~CloudThinner() override = default;
    bool operator==(const CloudThinner& other) const;

    // Every 5th point, clouds of at most 100 points untouched, at most 20000 points kept.
    void SetDefaults();
    void SetNoThinning();

    // The mode a cloud of count points is read with: a cloud above the maximum is always thinned
    // (at random when asked, else every n-th point); a random sample needs a cloud above the maximum;
    // a cloud of at most the minimum is not thinned.
    int GetEffectiveMode(int count) const;
    // n of every n-th point for a cloud of count points: max(increment, count / maximum).
    int GetStride(int count) const;
    // How many points a thinned reading of the cloud returns.
    int GetPointsKept(const Cloud& cloud) const;

    // Version byte 0 (ignored), the mode as its low byte, increment, minimum, maximum.
    void Serialize(CArchive& ar) override;

    int m_nMode = everyNth; // other values act as no thinning
    DWORD m_nIncrement = 5;
    DWORD m_nMinimum = 100;   // 0: no minimum
    DWORD m_nMaximum = 20000; // 0: no maximum
};
