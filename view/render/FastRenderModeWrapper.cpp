/*
 * Derives the drawing step from the points counted between BeginFrame and ComputeStep; while
 * interacting all three return early, so the last full frame's step stays in force.
 */
#include "view/render/FastRenderModeWrapper.h"

#include <algorithm>

void FastRenderModeWrapper::BeginFrame()
{
    if (IsInteracting())
        return;
    m_nTotalPoints = 0;
    m_nMinStep = 1;
}

void FastRenderModeWrapper::AddCloud(int points, int ownStep)
{
    if (IsInteracting())
        return;
    m_nTotalPoints += points;
    m_nMinStep = ownStep;
}

void FastRenderModeWrapper::ComputeStep()
{
    if (IsInteracting())
        return;
    m_nStep = m_nMinStep;
    // With 120000 points and a step of 1, the step becomes 120000 / 50000 + 1 = 3, so about 40000
    // are drawn.
    if (m_nTotalPoints / m_nMinStep > m_nMaxPoints)
        m_nStep = m_nTotalPoints / m_nMaxPoints + 1;
    m_nStep = std::max({m_nStep, 1, m_nMinStep});
}
