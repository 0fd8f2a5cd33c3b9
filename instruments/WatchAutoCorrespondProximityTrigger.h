#pragma once
// The watch of the auto-correspond mode with proximity trigger: the live reading against the nominal the
// mode's request matches it with, and that nominal's name. It reads only while the mode runs.
#include "instruments/WatchPointBase.h"

class WatchAutoCorrespondProximityTrigger : public WatchPointBase
{
    DECLARE_SERIAL(WatchAutoCorrespondProximityTrigger)
public:
    WatchAutoCorrespondProximityTrigger() { SetupColumns(); }
    ~WatchAutoCorrespondProximityTrigger() override = default;

    // The base's part, then version byte 0.
    void Serialize(CArchive& ar) override;
    // Three components, the distance, and the matched name.
    void SetupColumns() override;
    // The live reading as the request places it, and the nominal it matches (job units and frame).
    void TakeLiveReading(const Instrument& instrument) override;
    void Refresh() override;
    bool GetArrow(Vector& tail, Vector& head, int states[4]) const override
    {
        return ArrowTo(m_nominal, tail, head, states);
    }

    Vector m_nominal;
    CString m_status;
};
