// The job's angle and distance weights of the optimisation, edited in their dialog.
#include "document/CTDoc.h"
#include "fitting/DWeightAngleDistance.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWinApp.h"

// Lets the user edit the two optimisation weights on copies held by the dialog, and returns true
// only when they were accepted.
bool CTDoc::EditOptimizationWeights()
{
    DWeightAngleDistance dialog(AfxGetMainWnd());
    dialog.m_angleWeight = m_optimizationParameters.m_angleWeight;
    dialog.m_distanceWeight = m_optimizationParameters.m_distanceWeight;
    DlgFontCode::PreModalWithFont(&dialog, DWeightAngleDistance::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // Reached only after OK, so a cancel keeps both old weights and the caller sees false.
    m_optimizationParameters.m_angleWeight = dialog.m_angleWeight;
    m_optimizationParameters.m_distanceWeight = dialog.m_distanceWeight;
    return true;
}
