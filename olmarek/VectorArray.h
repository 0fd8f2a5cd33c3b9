#pragma once
// A serialisable array of Vectors, with the point-set services the geometry code asks of it.
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"
#include "platform/core/CArray.h"

class Transform;

class VectorArray : public CArray<Vector, const Vector&>
{
    DECLARE_SERIAL(VectorArray)
public:
    // The mean of the vectors; the zero vector for an empty array.
    Vector Average() const;
    // The sample standard deviation of each coordinate about its mean.
    Vector StandardDeviation() const;
    // The root mean square of the vectors' lengths.
    double RMSLength() const;

    void Scale(double factor);
    void TransformAll(const Transform& transform);

    // True when a vector lies strictly closer than the distance to the point.
    bool HasPointWithin(const Vector& point, double distance) const;
    // The index of the first vector within the tolerance of the point, or -1.
    int Find(const Vector& point, double tolerance) const;
    // The two vectors farthest apart, of equally far pairs the one of smallest indices (the smaller first),
    // in about n log n (see FarthestPair.h); a single vector pairs with itself. Vectors with a coordinate
    // that is not finite are passed over. False for an empty array.
    bool Find2FarthestPoints(int& first, int& second) const;
    // The two vectors farthest apart and the one farthest from the line through them; false with fewer than
    // three vectors or when all lie on one line.
    bool Find3FarthestPoints(int& first, int& second, int& third) const;

    // The indices of count vectors spread as far apart as possible: from the vector farthest from the
    // mean, each next one the farthest from those chosen. False when count is not 1 to the size.
    bool GetFarthestPoints(int count, CDWordArray& indices) const;

    // The record: the count, then each vector's record.
    void Serialize(CArchive& ar) override;
};
