#pragma once
// The operator's favourite instruments ("My Instruments") with the options of the instrument being
// chosen. At most one favourite per type code. Kept on this machine in "My Instruments.bin" in the
// persistence folder, not in a job.
#include "instruments/MyInstrumentsItem.h"
#include "olmarek/BKWObArray.h"

class MyInstrumentsWrapper : public CObject
{
    DECLARE_SERIAL(MyInstrumentsWrapper)
public:
    // The file lives in the given folder (ending with a separator).
    explicit MyInstrumentsWrapper(const CString& persistenceDir = "");
    MyInstrumentsWrapper(const MyInstrumentsWrapper&) = delete;
    MyInstrumentsWrapper& operator=(const MyInstrumentsWrapper&) = delete;

    // The index of the favourite of the code; false when there is none.
    bool Find(SHORT typeCode, int& index) const;
    // The favourite of the options' type code takes a copy of them, or a new favourite is appended.
    void AddOrUpdate(const AddInstrumentOptions& options);
    // False when the code has no favourite.
    bool Remove(SHORT typeCode);
    // No favourites, default current options.
    void Clear();
    // Clear, then read the file; a missing or unreadable file leaves the list cleared. Whether it read.
    bool Load();
    bool Save();
    CString GetFilePath() const;

    // Version byte 0, the favourites, the current options.
    void Serialize(CArchive& ar) override;

    BKWObArray<MyInstrumentsItem> m_favourites;
    AddInstrumentOptions m_current;

private:
    CString m_persistenceDir;
};
