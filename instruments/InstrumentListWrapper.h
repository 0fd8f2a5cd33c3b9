#pragma once
// The instrument model list, read once at start-up from "Instrument Models/Instrument.lst" under the
// program folder; rows in file order, looked up by 16-bit code.
#include "instruments/InstrumentType.h"
#include "olmarek/BKWObArray.h"

class InstrumentListWrapper : public BKWObArray<InstrumentType>
{
public:
    InstrumentListWrapper() = default;

    // Reads the list of the program folder (ending with a separator). When the file cannot be opened the
    // rows stay as they were, and unless quiet the operator is told; false.
    bool Load(const CString& programDirectory, bool quiet);
    // Reads rows from the text of a list file, replacing the rows.
    void LoadFromText(const std::string& text);

    // Index of the first row of the code that is not a base model row, or -1.
    int FindType(WORD code) const;
    // Index of the first base model row of the code, or -1.
    int FindBaseModel(WORD code) const;
    // The code of the first row whose name matches by the name rules; false when none does.
    bool FindCodeByName(const CString& name, WORD& code) const;

    // The list file under a program folder.
    static CString ListPath(const CString& programDirectory);
    // The folder of the list and of the model files it names, ending with a separator.
    static CString ModelFolder(const CString& programDirectory);
};
