#pragma once
// The cluster file of a measurement-cluster session: the groups to measure with their points and
// tolerances, the adapters the points name, the job and CAD model to use and the cluster list entry
// to mark. The application keeps the one loaded at start-up for the whole process.
#include "platform/core/Arrays.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "reports/outputs/database/TAdapters.h"
#include "reports/outputs/database/TMeas.h"

class ClusterFile : public CObject
{
    DECLARE_SERIAL(ClusterFile)
public:
    static constexpr BYTE kVersion = 1;

    ClusterFile() = default;
    ~ClusterFile() override;
    ClusterFile(const ClusterFile&) = delete;
    ClusterFile& operator=(const ClusterFile&) = delete;
    // Reading replaces the content only when the whole file was read; a damaged file throws
    // CArchiveException and leaves the object as it was.
    void Serialize(CArchive& ar) override;

    // Reads the file at path; false, with nothing changed, when it cannot be opened or is damaged.
    bool Load(const CString& path);
    // Writes the file to path and marks this file's entry of the cluster list completed; false when
    // the file cannot be written or the list cannot be marked (which shows a message).
    bool Save(const CString& path);
    // Sets the completed and reviewed bytes of this file's entry in the cluster list, re-read just
    // before and written just after; false when the list cannot be read or written or lacks the entry.
    bool MarkInList(BYTE completed, BYTE reviewed);
    TAdapters* FindAdapter(const CString& name) const;
    // Puts the first group with tie-in points in place 0; false when there is none.
    bool MoveTieInGroupFirst();
    // Whether the one tie-in group constrains the tracker's location; otherwise shows why not.
    bool CheckTieIn() const;
    void RemoveAll();

    CString m_FilePath;
    BYTE m_Processed = 0;
    LONG m_EntryID = -1;
    CString m_ListFile;
    CString m_JobFile;
    CString m_JobFolder;
    CString m_CADFile;
    LONG m_CADImported = 0;
    CString m_SpareText;
    CTypedPtrArray<CObArray, TMeas*> m_Measurements; // owned
    CTypedPtrArray<CObArray, TAdapters*> m_Adapters;  // owned
};
