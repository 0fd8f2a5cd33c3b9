#pragma once
// Point decimation while the view is dragged: the clouds count their points during a full frame,
// and while a mouse button is down they draw every GetStep()-th point, so that a dragged frame
// draws about m_nMaxPoints of them.
#include "platform/core/CObject.h"

class FastRenderModeWrapper : public CObject
{
public:
    void SetInteracting() { m_bInteracting = 1; }
    void ClearInteracting() { m_bInteracting = 0; }
    bool IsInteracting() const { return m_bInteracting != 0; }

    // At the start and the end of each scene; the counts of a dragged frame are not taken.
    void BeginFrame();
    void ComputeStep();
    // A cloud of that many points, drawn with its own display step.
    void AddCloud(int points, int ownStep);
    int GetStep() const { return m_nStep; }

private:
    BYTE m_bInteracting = 0;
    int m_nStep = 20;
    int m_nMaxPoints = 50000;
    int m_nTotalPoints = 0;
    int m_nMinStep = 1;
};
