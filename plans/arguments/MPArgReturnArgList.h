#pragma once
// The value of reference-list arguments: an owned list of step arguments, each attached to the same
// plan and step as the list's argument, with a preset object type for new entries.
#include "olmarek/BKWObArray.h"
#include "olmarek/DoubleArray.h"
#include "olmarek/IntArray.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"


class MPArgReturnArgList : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnArgList)
public:
    static MPArgReturnArgList* Create(const CString& presetType, int presetFlag);
    // Version byte 0, then the entries as an object list; the preset is not stored.
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;
    virtual void Assign(const MPArgReturnArgList& other);
    // The value each entry stands for now holds finite numbers only.
    bool HoldsFiniteNumbers() const override;

    void RemoveAll() { m_entries.DeleteAll(); }
    // Appends copies of the source's entries, keeping their references, owners and present values.
    void Append(const MPArgReturnArgList& source);
    // The text of each entry's present value; entries without a value add nothing.
    int GetStringList(CStringArray& lines) const;
    // The same walk over the entries' reals and integers.
    int GetDoubleList(DoubleArray& values) const;
    int GetIntList(IntArray& values) const;

    BKWObArray<MPArguement> m_entries;
    LONG m_presetFlag = 0;
    CString m_presetType;

private:
    mutable bool m_checking = false; // an entry that refers back to the list adds nothing new
};
