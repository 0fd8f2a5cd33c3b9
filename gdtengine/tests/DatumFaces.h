#pragma once
// A datum plane that is the same in design and as measured, with its label.

#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"

namespace DatumFaces
{

struct DatumFace {
    GDTAnalysis::CGDTPlane face;
    GDTAnalysis::CGDTDatum label;

    // The plane through the origin with the normal, named and labelled `name`.
    DatumFace(const char* name, const GDTAnalysis::CVector& normal)
    {
        face.SetName(name);
        face.SetNominalPlane(GDTAnalysis::CPlane(GDTAnalysis::CPoint(), normal));
        face.SetActualPlane(GDTAnalysis::CPlane(GDTAnalysis::CPoint(), normal));
        label.SetLabel(name);
        label.SetFeature(&face);
    }
};
} // namespace DatumFaces
