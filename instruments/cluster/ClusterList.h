#pragma once
// The administrator's list of cluster files, one entry per file. Loaded, changed and saved again by
// each operation that marks an entry, so that entries others changed in between survive.
#include "instruments/cluster/ClusterEntry.h"
#include "platform/core/Arrays.h"

class ClusterList : public CObject
{
public:
    ClusterList() = default;
    ~ClusterList() override;
    ClusterList(const ClusterList&) = delete;
    ClusterList& operator=(const ClusterList&) = delete;
    void Serialize(CArchive& ar) override;

    // Drops the entries and reads the list from FilePath. A file that cannot be opened leaves the list
    // empty; a damaged one throws CArchiveException and leaves it empty too.
    bool Load();
    // Writes the list to FilePath; false when the file cannot be created or written.
    bool Save();
    // Index of the first entry with the id, or -1.
    int FindEntry(LONG id) const;
    void RemoveAll();

    CString m_FilePath;
    LONG m_Counter = 10000;
    CTypedPtrArray<CObArray, ClusterEntry*> m_Entries; // owned
};
