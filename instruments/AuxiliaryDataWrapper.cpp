/*
 * Keeps a point's readings as separately allocated copies and looks them up by name through
 * StringHelper::NameCompare. SetOrAdd keeps a name from being added twice, while AddCopy allows
 * repeats, which AverageDuplicates can later merge.
 */
#include "instruments/AuxiliaryDataWrapper.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/core/Exceptions.h"

#include <vector>

IMPLEMENT_SERIAL(AuxiliaryDataWrapper, CObject, 0)

int AuxiliaryDataWrapper::AddCopy(const AuxiliaryShotData& reading)
{
    auto* copy = new AuxiliaryShotData;
    copy->CopyFrom(reading);
    Add(copy);
    return 1;
}

int AuxiliaryDataWrapper::SetOrAdd(const AuxiliaryShotData& reading)
{
    int found = 0;
    if (FindByName(reading.m_name, 0, found))
        GetAt(static_cast<unsigned long>(found))->CopyFrom(reading);
    else
        Add(reading);
    return 1;
}

int AuxiliaryDataWrapper::FindByName(const CString& name, int start, int& found) const
{
    // A negative start searches from the beginning; without a match, found keeps its old value.
    for (unsigned long i = start < 0 ? 0 : unsigned(start); i < GetSize(); ++i) {
        if (StringHelper::NameCompare(GetAt(i)->m_name, name)) {
            found = int(i);
            return 1;
        }
    }
    return 0;
}

void AuxiliaryDataWrapper::AverageDuplicates()
{
    const unsigned long size = GetSize();
    if (size < 2)
        return;
    std::vector<bool> merged(size, false);
    BKWObArray<AuxiliaryShotData> averaged;
    for (unsigned long i = 0; i < size; ++i) {
        if (merged[i])
            continue;
        const AuxiliaryShotData& first = *GetAt(i);
        int n = 0;
        double sum = 0.0, sumOfSquares = 0.0;
        // The scan starts at i, so the first reading is counted too; the marks make the outer loop
        // skip readings already merged.
        for (unsigned long j = i; j < size; ++j) {
            if (merged[j] || !StringHelper::NameCompare(GetAt(j)->m_name, first.m_name))
                continue;
            merged[j] = true;
            const double value = GetAt(j)->m_value;
            ++n;
            sum += value;
            sumOfSquares += value * value;
        }
        auto* copy = new AuxiliaryShotData;
        copy->CopyFrom(first);
        if (n > 1) {
            const double mean = sum / n;
            // Sample variance from the running sums: values 1 and 3 give sums 4 and 10, mean 2,
            // (10 / 2 - 4) * 2 / 1 = 2 and a deviation of about 1.414. The test for n > 1 keeps
            // the divisor from being zero.
            const double variance = (sumOfSquares / n - mean * mean) * n / (n - 1);
            copy->m_value = mean;
            copy->m_notes.RemoveAll();
            CString note;
            note.Format(BKWLang.Get("Count: %d StdDev: %lf"), n, SafeSqrt(variance));
            copy->m_notes.Add(note);
        }
        averaged.Add(copy);
    }
    // The old readings go only now, because the loop above still reads from them.
    DeleteAll();
    averaged.MoveAllTo(*this);
}

bool AuxiliaryDataWrapper::CollectNames(CStringArray& names) const
{
    bool appended = false;
    for (unsigned long i = 0; i < GetSize(); ++i) {
        const CString& name = GetAt(i)->m_name;
        bool held = false;
        // Names appended during this call are compared too, so a name repeated among the readings
        // is added once.
        for (const CString& known : names)
            held = held || StringHelper::NameCompare(known, name);
        if (!held) {
            names.Add(name);
            appended = true;
        }
    }
    return appended;
}

void AuxiliaryDataWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    SerializeObArray(ar);
}
