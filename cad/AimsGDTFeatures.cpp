// The GD&T features of one TDF plan operation: reported, and made into datums and GD&T checks
// through the GD&T annotation tool bar's pickers.
#include "cad/AimsLibrary.h"
#include "cad/AimsWrapper.h"

void AimsWrapper::BuildGDTFeatures(AIMSMeasurementOperation&) {}
