#pragma once

#include "gdtengine/numerics/ExtremeObjectives.h"

#include <cstddef>
#include <optional>

namespace GDTAnalysis
{

// The smallest enclosing or the largest empty shapes of a point set.
template <Extreme kind>
class CExtremeFits : public CStatistics
{
public:
    bool FitSphere(const Points& points, CSphere& sphere, bool keepRadius, bool keepCentre);
    bool FitCylinder(const Points& points, const CVector& startAxis, CCylinder& cylinder, bool keepRadius,
                     bool keepAxis);
    bool FitCylinder(const Points& points, CCylinder& cylinder);
    bool FitCircle(const Points& points, CCircle& circle, bool keepRadius, bool keepCentre);
    bool FitOpenSlot(const Points& points, const CVector& direction, COpenSlot& slot);
    bool FitOpenSlot2D(const Points& points, const CVector& direction, COpenSlot& slot);
    bool FitClosedSlot(const Points& points, const CClosedSlot& start, CClosedSlot& slot);
    bool FitClosedSlot3D(const Points& points, const CClosedSlot& start, CClosedSlot& slot);
    bool FitEllipse(const Points& points, CEllipse& ellipse);

private:
    // The minimiser's tolerance (0 keeps its own) and, for inscribed cylinders, the contacts that must hold the result.
    struct CylinderSearch {
        double tolerance = 0.0;
        double contactThreshold = 0.0;
        std::size_t contactsRequired = 0;
    };
    bool CylinderFrom(const Points& points, const CCylinder& leastSquares, CCylinder& cylinder, bool keepRadius,
                      bool keepAxis, const CylinderSearch& search);
    bool OpenSlotFrom(const Points& points, const COpenSlot& leastSquares, const CVector& x, const CVector& y,
                      bool planar, COpenSlot& slot);
    bool ClosedSlotFrom(const Points& points, const CClosedSlot& leastSquares, bool spatial, CClosedSlot& slot);
    static std::optional<CCircle> EnclosingCircle(const Points& points, const CCircle& start, bool keepCentre);
    static std::optional<CCircle> InscribedCircle(const Points& points, const CCircle& start, bool keepCentre);
};

// Minimum circumscribed fits, for the size of external features.
class CMinCircumscribe : public CExtremeFits<Extreme::Circumscribed>
{
};

// Maximum inscribed fits, for the size of internal features.
class CMaxInscribe : public CExtremeFits<Extreme::Inscribed>
{
};

} // namespace GDTAnalysis
