#include "instruments/devices/robot/JointSet.h"

#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(JointSet, CObject, 0)

void JointSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2);
        m_values.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 2) {
        m_values.Serialize(ar);
        return;
    }
    GenVec values(6);
    for (int i = 0; i < 6; ++i)
        ar >> values[i];
    if (version == 0) {
        LONG dropped;
        ar >> dropped;
    }
    m_values = values;
}

void JointSet::SetAll(double value)
{
    for (int i = 0; i < m_values.GetSize(); ++i)
        m_values[i] = value;
}

void JointSet::Set(int i, double value)
{
    if (i >= m_values.GetSize()) {
        GenVec grown(i + 1);
        for (int k = 0; k < m_values.GetSize(); ++k)
            grown[k] = m_values[k];
        m_values = grown;
    }
    m_values[i] = value;
}

void JointSet::Add(const JointSet& other)
{
    for (int i = 0; i < m_values.GetSize() && i < other.GetSize(); ++i)
        m_values[i] += other.m_values[i];
}

void JointSet::Subtract(const JointSet& other)
{
    for (int i = 0; i < m_values.GetSize() && i < other.GetSize(); ++i)
        m_values[i] -= other.m_values[i];
}

void JointSet::Scale(double factor)
{
    for (int i = 0; i < m_values.GetSize(); ++i)
        m_values[i] *= factor;
}

double JointSet::GetMaxAbs() const
{
    double largest = 0.0;
    for (int i = 0; i < m_values.GetSize(); ++i)
        largest = std::fmax(largest, std::fabs(m_values[i]));
    return largest;
}

int JointSet::FindLargestExcess(const JointSet& limits) const
{
    int found = -1;
    double largest = 0.0;
    for (int i = 0; i < m_values.GetSize() && i < limits.GetSize(); ++i) {
        const double excess = std::fabs(m_values[i]) - limits.m_values[i];
        if (excess > largest) {
            largest = excess;
            found = i;
        }
    }
    return found;
}
