#pragma once
// Thinning of a point list before a fit: every i-th point, or at most n points evenly spread. The counts
// describe the last thinning only and are not stored.
#include "olmarek/BKWObArray.h"
#include "platform/core/CObject.h"

class TargetRef;

class SubSampler : public CObject
{
    DECLARE_SERIAL(SubSampler)
public:
    enum Choice { everyIth = 0, atMostN = 1 };

    SubSampler() = default;
    SubSampler(const SubSampler& other) : CObject() { CopyFrom(other); }
    SubSampler& operator=(const SubSampler& other)
    {
        CopyFrom(other);
        return *this;
    }

    // Copies the settings, not the counts.
    void CopyFrom(const SubSampler& other);
    void Set(int choice, int i, int n);
    void SetCounts(int total, int kept) { m_total = total, m_kept = kept; }
    bool GetCounts(int& total, int& kept) const
    {
        total = m_total, kept = m_kept;
        return true;
    }
    bool IsOn() const { return m_choice == atMostN || m_i != 1; }
    bool IsEveryIth() const { return m_choice == everyIth; }
    bool IsAtMostN() const { return m_choice == atMostN; }
    int GetI() const { return m_i; }
    unsigned GetN() const { return m_n; }
    // count / n when n is below count, else 1.
    double GetStep(unsigned count) const;
    // Copies the references kept from input into output (emptied first).
    void Thin(const BKWObArray<TargetRef>& input, BKWObArray<TargetRef>& output);
    CString GetDescription() const;
    // "SubSampling Options" on copies of the settings; OK writes them back.
    virtual bool Edit();

    // Version byte 1, i, n, the choice; version 0 holds i alone.
    void Serialize(CArchive& ar) override;

private:
    int m_i = 1;
    unsigned m_n = 200;
    int m_choice = everyIth;
    int m_total = 0;
    int m_kept = 0;
};
