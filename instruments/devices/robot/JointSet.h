#pragma once
// A robot's joint values (degrees) with a few element-wise operations.
#include "olmarek/GenVec.h"
#include "platform/core/CObject.h"

class JointSet : public CObject
{
    DECLARE_SERIAL(JointSet)
public:
    JointSet() = default;
    JointSet(const JointSet& other) : CObject(), m_values(other.m_values) {}
    JointSet& operator=(const JointSet& other)
    {
        m_values = other.m_values;
        return *this;
    }
    explicit JointSet(const GenVec& values) : m_values(values) {}

    // Version byte 2 and the values; versions 0 and 1 hold six doubles (0 then an int that is dropped).
    void Serialize(CArchive& ar) override;
    void SetAll(double value);
    virtual void CopyFrom(const JointSet& other) { m_values = other.m_values; }
    // Element-wise over the common length.
    void Add(const JointSet& other);
    void Subtract(const JointSet& other);
    void Scale(double factor);
    // The largest absolute value, 0 for an empty set.
    double GetMaxAbs() const;
    // The index with the largest |value| - limit above zero; -1 when every value is within its limit.
    int FindLargestExcess(const JointSet& limits) const;
    virtual void Update() {}

    int GetSize() const { return m_values.GetSize(); }
    double Get(int i) const { return m_values[i]; }
    void Set(int i, double value);
    const GenVec& GetValues() const { return m_values; }
    GenVec& GetValues() { return m_values; }

private:
    GenVec m_values;
};
