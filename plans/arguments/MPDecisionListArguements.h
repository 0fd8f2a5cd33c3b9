#pragma once
// Arguments whose value is a list of pairs: the answers of a user decision with the step each one
// jumps to (153), and the keywords of a custom HTML report with their values (250). The list is
// defined in place ("Define Values") or taken from an argument of the same kind ("Reference").
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"
#include "plans/values/MPListElement.h"

// Version byte 0, then the list's record.
class MPArgReturnDecisionList : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnDecisionList)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnDecisionList& other) { m_value.CopyFrom(other.m_value); }
    bool HoldsFiniteNumbers() const override { return m_value.HoldsFiniteNumbers(); }

    MPDecisionList m_value;
};

class MPArgReturnHTMLAssocList : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnHTMLAssocList)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnHTMLAssocList& other) { m_value.CopyFrom(other.m_value); }
    bool HoldsFiniteNumbers() const override { return m_value.HoldsFiniteNumbers(); }

    MPHTMLAssocList m_value;
};

// What both share: a value cell that is never typed into, the entry count as the value text, and
// copies that hold the list in use.
class MPPairListArguement : public MPArguement
{
public:
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // The reference text in mode "Reference", else the value text.
    CString GetDisplayText() override;
    // " 3 Entries" for the list in use, "Empty" without entries (or without a list).
    CString GetValueText() override;

protected:
    // The list in use: the referenced one with owners, else the own one.
    MPArgReturn* GetValueInUse();
    virtual unsigned long CountEntries(MPArgReturn& value) const = 0;
};

class MPDecisionListArguement : public MPPairListArguement
{
    DECLARE_SERIAL(MPDecisionListArguement)
public:
    MPDecisionListArguement();
    // In mode "Define Values" the list dialog on a copy of the own list, taken back on OK.
    void Edit() override;
    MPArguement* Clone() override;
    MPArgReturnDecisionList& Own() const;

protected:
    unsigned long CountEntries(MPArgReturn& value) const override;
};

class MPHTMLAssocListArguement : public MPPairListArguement
{
    DECLARE_SERIAL(MPHTMLAssocListArguement)
public:
    MPHTMLAssocListArguement();
    // In mode "Define Values" the list dialog on a copy of the own list, taken back on OK.
    void Edit() override;
    MPArguement* Clone() override;
    MPArgReturnHTMLAssocList& Own() const;

protected:
    unsigned long CountEntries(MPArgReturn& value) const override;
};
