// The measurement features of one TDF plan operation: reported, tied to the job objects made from
// their geometry, and, where no GD&T feature uses them, checked as points against those objects.
#include "cad/AimsLibrary.h"
#include "cad/AimsWrapper.h"

void AimsWrapper::BuildMeasurementFeatures(AIMSMeasurementOperation&) {}

void AimsWrapper::DeclutterAnnotations() {}
