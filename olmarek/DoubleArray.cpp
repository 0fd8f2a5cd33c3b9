#include "olmarek/DoubleArray.h"

#include "olmarek/SeriesStatistics.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(DoubleArray, CObject, 0)

double DoubleArray::Average() const
{
    return olmarek::Average(m_items);
}
double DoubleArray::AverageAbs() const
{
    return olmarek::AverageAbs(m_items);
}
double DoubleArray::Min() const
{
    return olmarek::Min(m_items);
}
double DoubleArray::Max() const
{
    return olmarek::Max(m_items);
}
double DoubleArray::AbsMax() const
{
    return olmarek::AbsMax(m_items);
}
double DoubleArray::RMS() const
{
    return olmarek::RMS(m_items);
}
double DoubleArray::StandardDeviation() const
{
    return olmarek::StandardDeviation(m_items);
}

void DoubleArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_items.size()));
        for (double v : m_items)
            ar << v;
        return;
    }
    DWORD count = ar.ReadCount(sizeof(double));
    m_items.assign(count, 0.0);
    for (double& v : m_items)
        ar >> v;
}
