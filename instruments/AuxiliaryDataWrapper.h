#pragma once
// The auxiliary sensor readings attached to one point.
#include "instruments/AuxiliaryShotData.h"
#include "olmarek/BKWObArray.h"

class AuxiliaryDataWrapper : public BKWObArray<AuxiliaryShotData>, public CObject
{
    DECLARE_SERIAL(AuxiliaryDataWrapper)
public:
    // Appends a new reading with the four fields of the given one; 1.
    int AddCopy(const AuxiliaryShotData& reading);
    // Overwrites the first reading of the same name with the reading's fields, or appends a copy; 1.
    int SetOrAdd(const AuxiliaryShotData& reading);
    // From the start index on, the first reading of the name: 1 and its index, else 0.
    int FindByName(const CString& name, int start, int& found) const;
    // Merges readings of the same name into one, in the order of each name's first reading: the value
    // becomes their mean and the notes the single line "Count: n StdDev: s". A name met once stays as is.
    void AverageDuplicates();
    // Appends the reading names that the array does not hold yet; true when it appended any.
    bool CollectNames(CStringArray& names) const;

    // Version byte 0 (read and not tested), then the readings.
    void Serialize(CArchive& ar) override;
};
