/*
 * Computes statistics, searches and well-spread selections over an array of vectors, and archives
 * it. Average feeds both StandardDeviation and GetFarthestPoints, and Find2FarthestPoints supplies
 * the line from which Find3FarthestPoints measures. Searches and selections name vectors by index,
 * so their results hold only until the array is changed.
 */
#include "olmarek/VectorArray.h"

#include "olmarek/FarthestPair.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(VectorArray, CObject, 0)

Vector VectorArray::Average() const
{
    Vector sum;
    for (const Vector& v : m_items)
        sum += v;
    return m_items.empty() ? sum : sum / double(m_items.size());
}

Vector VectorArray::StandardDeviation() const
{
    // A single vector would make the divisor below zero, so fewer than two give the zero vector.
    if (m_items.size() < 2)
        return {};
    Vector mean = Average(), sum;
    for (const Vector& v : m_items) {
        Vector d = v - mean;
        sum += Vector(d.x * d.x, d.y * d.y, d.z * d.z);
    }
    // For x values 1 and 3 the mean is 2, the squares add up to 2, and dividing by 1 gives a
    // deviation of about 1.414.
    sum /= double(m_items.size() - 1);
    return {std::sqrt(sum.x), std::sqrt(sum.y), std::sqrt(sum.z)};
}

double VectorArray::RMSLength() const
{
    if (m_items.empty())
        return 0.0;
    double sum = 0.0;
    for (const Vector& v : m_items)
        sum += v.Dot(v);
    return std::sqrt(sum / double(m_items.size()));
}

void VectorArray::Scale(double factor)
{
    for (Vector& v : m_items)
        v.Scale(factor);
}

void VectorArray::TransformAll(const Transform& transform)
{
    for (Vector& v : m_items)
        v = transform.Multiply(v);
}

bool VectorArray::HasPointWithin(const Vector& point, double distance) const
{
    for (const Vector& v : m_items)
        if (v.Distance(point) < distance)
            return true;
    return false;
}

int VectorArray::Find(const Vector& point, double tolerance) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].Distance(point) <= tolerance)
            return int(i);
    return -1;
}

bool VectorArray::Find2FarthestPoints(int& first, int& second) const
{
    olmarek::FarthestPair pair;
    const bool found = olmarek::FindFarthestPair(m_items, pair);
    first = pair.first;
    second = pair.second;
    return found;
}

bool VectorArray::Find3FarthestPoints(int& first, int& second, int& third) const
{
    if (m_items.size() < 3 || !Find2FarthestPoints(first, second))
        return false;
    const Vector& a = m_items[std::size_t(first)];
    Vector axis = m_items[std::size_t(second)] - a;
    // Points off the line by no more than rounding count as on it.
    double farthest = 1e-12 * axis.Length();
    // Stays -1 when no vector clears the threshold; first and second have been written by then
    // even though the result is false.
    third = -1;
    for (std::size_t k = 0; k < m_items.size(); ++k) {
        double d = Vector::DistanceFromAxisToPoint(a, axis, m_items[k]);
        if (d > farthest) {
            farthest = d;
            third = int(k);
        }
    }
    return third >= 0;
}

void VectorArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_items.size()));
        for (Vector& v : m_items)
            v.Serialize(ar);
        return;
    }
    DWORD count = ar.ReadCount(3 * sizeof(double));
    m_items.assign(count, Vector());
    for (Vector& v : m_items)
        v.Serialize(ar);
}

bool VectorArray::GetFarthestPoints(int count, CDWordArray& indices) const
{
    indices.RemoveAll();
    const INT_PTR size = GetSize();
    if (count < 1 || count > size)
        return false;
    const Vector mean = Average();
    // Distance of every vector from the nearest chosen one; the next choice maximises it.
    std::vector<double> nearest(size_t(size), HUGE_VAL);
    INT_PTR next = 0;
    for (INT_PTR i = 1; i < size; ++i)
        if (GetAt(i).Distance(mean) > GetAt(next).Distance(mean))
            next = i;
    for (int chosen = 0; chosen < count; ++chosen) {
        indices.Add(DWORD(next));
        // Distances are never negative, so -1 marks a chosen vector and the scan below passes over
        // it; a duplicate of it stays eligible at distance 0.
        nearest[size_t(next)] = -1.0;
        INT_PTR farthest = -1;
        for (INT_PTR i = 0; i < size; ++i) {
            if (nearest[size_t(i)] < 0.0)
                continue;
            // Only the newest choice can lower a distance, so one pass per choice suffices. With x
            // at 0, 1 and 10 the mean is about 3.67: index 2 comes first, then index 0 at distance
            // 10 rather than index 1 at 9.
            nearest[size_t(i)] = std::min(nearest[size_t(i)], GetAt(i).Distance(GetAt(next)));
            if (farthest < 0 || nearest[size_t(i)] > nearest[size_t(farthest)])
                farthest = i;
        }
        // Becomes -1 once every vector is chosen, which happens only in the last round, before
        // next would be used again.
        next = farthest;
    }
    return true;
}
