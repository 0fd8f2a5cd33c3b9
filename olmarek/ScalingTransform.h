#pragma once
// A motion with one uniform scale factor: p' = s R p + t, held as a Transform whose 3 x 3 block is s R.
// Products with other transforms and the point mapping work on the whole matrix; the rigid services of
// Transform (inverse, angles, Normalize) assume s = 1, so remove the scale before using them.
#include "olmarek/Transform.h"

class ScalingTransform : public Transform
{
    DECLARE_SERIAL(ScalingTransform)
public:
    ScalingTransform() = default;
    explicit ScalingTransform(const Transform& rigid) : Transform(rigid) {}
    ScalingTransform(const Transform& rigid, double scale) : Transform(rigid) { InsertScale(scale); }

    // The scale factor: the cube root of the determinant of the 3 x 3 block (negative when mirrored).
    double GetScale() const;
    // Divides the 3 x 3 block by the scale and returns the scale; the rigid rest stays.
    double RemoveScale();
    // Multiplies the 3 x 3 block by the factor.
    void InsertScale(double scale);
    // Makes the rotation the nearest orthonormal one and keeps the scale.
    void Normalize();
    // The inverse motion: p = R^T (p' - t) / s.
    ScalingTransform GetInverseST() const;
    // This motion re-expressed about a rigid frame, frame^-1 x this x frame; the scale is kept.
    ScalingTransform GetMotionInAltFrameST(const Transform& frame) const;
};
