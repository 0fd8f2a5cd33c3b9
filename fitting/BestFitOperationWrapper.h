#pragma once
// The job's record of the last computed motion and of everything it moved, so that the move can be undone.
// Not stored with the job.
#include "document/database/BlobRef.h"
#include "instruments/InstrumentRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"

class BestFitOperationWrapper : public CObject
{
public:
    BestFitOperationWrapper() { Reset(); }

    // Identity, scale 1, no description, flags clear, both lists emptied.
    void Reset();
    // Drops later duplicates of the instrument list; the first of each stays.
    void RemoveDuplicateInstruments();
    bool HasMoves() const { return m_objects.GetSize() != 0 || m_instruments.GetSize() != 0; }

    // The rigid part of the motion in job coordinates, and its scale.
    Transform m_transform;
    double m_scale = 1.0;
    // Logged into each instrument whose scale factor the motion adjusts.
    CString m_description;
    BYTE m_objectsMoved = 0;
    BYTE m_instrumentsMoved = 0;
    BYTE m_adjustInstrumentScale = 0;
    BKWObArray<BlobRef> m_objects;
    BKWObArray<InstrumentRef> m_instruments;
};
