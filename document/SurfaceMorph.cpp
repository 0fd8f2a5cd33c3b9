#include "document/SurfaceMorph.h"

#include "document/CTDoc.h"
#include "document/display/WorkingColorWrapper.h"
#include "kernel/IwMorph.h"
#include "objects/SurfaceFromObject.h"

#include <memory>

namespace
{
// How near (inches) the fitted surface passes to each point.
constexpr double kFitToleranceInches = 0.0001;
} // namespace

bool MorphSurfaceToPoints(CTDoc& doc, const IwBrep& nominal, int face, const std::vector<Vector>& points,
                          Collection& collection, const CString& name)
{
    std::vector<IwVector3d> through;
    for (const Vector& point : points)
        through.emplace_back(point.x, point.y, point.z);
    auto morphed = std::make_unique<IwBrep>();
    if (MorphFaceToPoints(nominal, face, through, kFitToleranceInches * doc.InchesToUnitsFactor(), *morphed) !=
        IW_SUCCESS)
        return false;
    AddSurfaceFromObject(morphed.release(), doc.m_pWorkingColor->GetNewObjectColor(), name, collection, true);
    return true;
}
