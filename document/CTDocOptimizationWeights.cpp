// The solvers' angle and distance weights, edited from the "Units" page of the user options.
#include "document/CTDoc.h"
#include "fitting/DWeightAngleDistance.h"
#include "olmarek/OptimizationParameters.h"

void CTDoc::EditAngleDistanceWeights()
{
    DWeightAngleDistance dialog;
    dialog.m_dAngleWeight = m_optimizationParameters->m_angleWeight;
    dialog.m_dDistanceWeight = m_optimizationParameters->m_distanceWeight;
    if (dialog.DoModal() != IDOK)
        return;
    m_optimizationParameters->m_angleWeight = dialog.m_dAngleWeight;
    m_optimizationParameters->m_distanceWeight = dialog.m_dDistanceWeight;
}
