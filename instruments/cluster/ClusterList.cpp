/*
 * Reads and writes the administrator's list through one archive routine that serves both
 * directions. Load empties the list, then lets Serialize fill it from the file; Save runs the same
 * routine the other way. The array holds plain pointers, so RemoveAll deletes the entries, and the
 * destructor relies on it.
 */
#include "instruments/cluster/ClusterList.h"

#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/CFile.h"

namespace
{

// The smallest stored entry: tag, version, four empty texts, two numbers, a time and three bytes.
constexpr UINT kMinEntryBytes = 2 + 1 + 4 * 1 + 4 + 4 + 8 + 3;

} // namespace

ClusterList::~ClusterList() { RemoveAll(); }

void ClusterList::RemoveAll()
{
    for (INT_PTR i = 0; i < m_Entries.GetSize(); ++i)
        delete m_Entries[i];
    m_Entries.RemoveAll();
}

void ClusterList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_Counter;
        ar.WriteCount(DWORD(m_Entries.GetSize()));
        for (INT_PTR i = 0; i < m_Entries.GetSize(); ++i)
            ar << static_cast<const CObject*>(m_Entries[i]);
        return;
    }
    BYTE version = 0; // read, not tested
    LONG counter = 0;
    ar >> version >> counter;
    // Entries are collected here first and handed over only when the last one has been read. If
    // reading throws halfway, those already read are deleted and the members keep what they had.
    CTypedPtrArray<CObArray, ClusterEntry*> entries;
    try {
        const DWORD count = ar.ReadCount(kMinEntryBytes);
        for (DWORD i = 0; i < count; ++i)
            entries.Add(ReadOwned<ClusterEntry>(ar).release());
    } catch (...) {
        for (INT_PTR i = 0; i < entries.GetSize(); ++i)
            delete entries[i];
        throw;
    }
    RemoveAll();
    m_Counter = counter;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i)
        m_Entries.Add(entries[i]);
}

bool ClusterList::Load()
{
    RemoveAll();
    CFile file;
    if (!file.Open(m_FilePath, CFile::modeRead | CFile::typeBinary))
        return true;
    CArchive ar(&file, CArchive::load, 4096);
    Serialize(ar);
    ar.Close();
    return true;
}

bool ClusterList::Save()
{
    CFile file;
    // modeCreate empties an existing file on opening, so a failure further down does not leave the
    // former list on disk.
    if (!file.Open(m_FilePath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
        // Closed inside the try, so that an error on the final write also gives false.
        file.Close();
    } catch (const CException&) {
        return false;
    }
    return true;
}

int ClusterList::FindEntry(LONG id) const
{
    for (INT_PTR i = 0; i < m_Entries.GetSize(); ++i) {
        if (m_Entries[i]->m_EntryID == id)
            return int(i);
    }
    return -1;
}
