#pragma once

#include <vector>

namespace GDTAnalysis
{

class CProfileObjectiveFunction;

// Ends a minimax fit of the objective's selected group on the contact configuration of its
// optimum: when the group's zones share one width, the fit is the smallest largest |residual|
// over the free parameters, whose linearisation is a linear program on the residuals and their
// negatives (slopes by central differences, along the motions that move some residual); its
// programs are chained from `parameters` until the contacts repeat, and the contacts' equations
// end it. `parameters` is replaced only when the objective's value does not grow.
void PolishProfileContacts(CProfileObjectiveFunction& objective, const std::vector<int>& kinds,
                           std::vector<double>& parameters);

} // namespace GDTAnalysis
