/*
 * Keeps a uniform scale inside the 3 x 3 block of a Transform instead of in a field of its own.
 * The scale is therefore recomputed on demand, and work that needs a rigid matrix takes it out
 * first and puts it back afterwards.
 */
#include "olmarek/ScalingTransform.h"

#include <cmath>

IMPLEMENT_SERIAL(ScalingTransform, Transform, 0)

namespace
{
void ScaleBlock(Transform& t, double factor)
{
    double m[4][4];
    t.Get(m);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m[r][c] *= factor;
    t.Set(m);
}
} // namespace

double ScalingTransform::GetScale() const
{
    double a = Get(0, 0), b = Get(0, 1), c = Get(0, 2);
    double d = Get(1, 0), e = Get(1, 1), f = Get(1, 2);
    double g = Get(2, 0), h = Get(2, 1), i = Get(2, 2);
    // The determinant of s R is s cubed, so a block of 2 R gives 8 and a scale of 2.
    return std::cbrt(a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g));
}

double ScalingTransform::RemoveScale()
{
    double scale = GetScale();
    if (scale != 0.0 && std::isfinite(scale))
        ScaleBlock(*this, 1.0 / scale);
    return scale;
}

void ScalingTransform::InsertScale(double scale)
{
    ScaleBlock(*this, scale);
}

void ScalingTransform::Normalize()
{
    double scale = RemoveScale();
    Transform::Normalize();
    InsertScale(scale);
}

ScalingTransform ScalingTransform::GetInverseST() const
{
    ScalingTransform rigid(*this);
    double scale = rigid.RemoveScale();
    ScalingTransform inverse(rigid.GetInverse());
    double m[4][4];
    inverse.Get(m);
    // The fourth column is divided too: with s = 2, R = identity and t = (4, 0, 0) the inverse
    // translation is (-2, 0, 0).
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] /= scale;
    inverse.Set(m);
    return inverse;
}

ScalingTransform ScalingTransform::GetMotionInAltFrameST(const Transform& frame) const
{
    return ScalingTransform(frame.GetInverse() * Transform(*this) * frame);
}
