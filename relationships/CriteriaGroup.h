#pragma once
// The criteria of one geometry relationship kind in report order, and whether the report shows
// the tolerance columns.
#include "olmarek/BKWObArray.h"
#include "relationships/Criteria.h"

class CriteriaGroup : public CObject, public BKWObArray<Criteria>
{
    DECLARE_SERIAL(CriteriaGroup)
public:
    CriteriaGroup() = default;
    CriteriaGroup(const CriteriaGroup&) = delete;
    CriteriaGroup& operator=(const CriteriaGroup&) = delete;
    ~CriteriaGroup() override = default;

    // Version byte 1, the tolerance-columns flag (from version 1), then the criteria with their
    // class identity.
    void Serialize(CArchive& ar) override;

    // The first criterion of exactly that name (case counts).
    bool FindByName(const CString& name, unsigned long& index) const;
    // Finds the criterion or appends a new real-valued one; it is reported unless hidden.
    Criteria& Declare(const CString& name, bool hidden);
    // The named criterion takes the source's values and set flags; a criterion of that name that
    // is not real-valued is replaced by one that is, and a missing one is appended.
    void SetValues(const CString& name, const Criteria& source);
    // Swaps the criterion with the one above (up) or below; false, unchanged, without a neighbour.
    bool Move(unsigned long index, bool up);
    // One residual per optimised delta and one per optimised amount out.
    int CountResiduals() const;
    // Replaces the criteria by new ones of the other's classes with its settings, no values.
    void CopyFrom(const CriteriaGroup& other);
    // The other's list, order and settings, keeping the values of criteria of the same name.
    void CopySettingsFrom(const CriteriaGroup& other);
    int Scale(double factor);

    BOOL m_bShowToleranceColumns = 0;
};
