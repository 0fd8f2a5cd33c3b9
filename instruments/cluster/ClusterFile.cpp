#include "instruments/cluster/ClusterFile.h"

#include <memory>
#include <utility>

#include "instruments/cluster/ClusterList.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"
#include "platform/archive/OwnedObjects.h"
#include "platform/core/CFile.h"
#include "platform/ui/CWinApp.h"

IMPLEMENT_SERIAL(ClusterFile, CObject, 0)

namespace cluster_file
{
namespace
{

template <class T>
void DeleteAll(CTypedPtrArray<CObArray, T*>& array)
{
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        delete array[i];
    array.RemoveAll();
}

template <class T>
void WriteObjects(CArchive& ar, const CTypedPtrArray<CObArray, T*>& array)
{
    ar.WriteCount(DWORD(array.GetSize()));
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        ar << static_cast<const CObject*>(array[i]);
}

} // namespace
} // namespace cluster_file

using namespace cluster_file;

ClusterFile::~ClusterFile() { RemoveAll(); }

void ClusterFile::RemoveAll()
{
    DeleteAll(m_Measurements);
    DeleteAll(m_Adapters);
}

void ClusterFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_JobFile << m_CADFile << m_Processed << m_ListFile << m_EntryID << m_SpareText
           << m_JobFolder << m_CADImported;
        WriteObjects(ar, m_Adapters);
        WriteObjects(ar, m_Measurements);
        return;
    }
    // Read into a second object, so that a damaged file changes nothing here.
    ClusterFile read;
    BYTE version = 0;
    ar >> version >> read.m_JobFile >> read.m_CADFile >> read.m_Processed >> read.m_ListFile >> read.m_EntryID >>
        read.m_SpareText >> read.m_JobFolder;
    if (version >= 1) {
        ar >> read.m_CADImported;
        ReadOwnedObjects(ar, read.m_Adapters);
    }
    ReadOwnedObjects(ar, read.m_Measurements);

    RemoveAll();
    m_JobFile = std::move(read.m_JobFile);
    m_CADFile = std::move(read.m_CADFile);
    m_Processed = read.m_Processed;
    m_ListFile = std::move(read.m_ListFile);
    m_EntryID = read.m_EntryID;
    m_SpareText = std::move(read.m_SpareText);
    m_JobFolder = std::move(read.m_JobFolder);
    m_CADImported = read.m_CADImported;
    for (INT_PTR i = 0; i < read.m_Adapters.GetSize(); ++i)
        m_Adapters.Add(read.m_Adapters[i]);
    for (INT_PTR i = 0; i < read.m_Measurements.GetSize(); ++i)
        m_Measurements.Add(read.m_Measurements[i]);
    read.m_Adapters.RemoveAll();
    read.m_Measurements.RemoveAll();
}

bool ClusterFile::Load(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try {
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        return false;
    }
    file.Close();
    m_FilePath = path;
    return true;
}

bool ClusterFile::Save(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    try {
        CArchive ar(&file, CArchive::store, 4096);
        Serialize(ar);
        ar.Close();
        file.Close();
    } catch (const CException&) {
        return false;
    }
    if (!MarkInList(1, 0)) {
        AfxMessageBox("Unable to mark the cluster list file.\nContact Administrator");
        return false;
    }
    return true;
}

bool ClusterFile::MarkInList(BYTE completed, BYTE reviewed)
{
    ClusterList list;
    list.m_FilePath = m_ListFile;
    try {
        list.Load();
    } catch (const CException&) {
        return false; // a damaged list is not written over
    }
    const int index = list.FindEntry(m_EntryID);
    if (index < 0)
        return false;
    list.m_Entries[index]->m_Completed = completed;
    list.m_Entries[index]->m_Reviewed = reviewed;
    return list.Save();
}

TAdapters* ClusterFile::FindAdapter(const CString& name) const
{
    for (INT_PTR i = 0; i < m_Adapters.GetSize(); ++i) {
        if (StringHelper::NameCompare(m_Adapters[i]->m_AdapterID, name))
            return m_Adapters[i];
    }
    return nullptr;
}

bool ClusterFile::MoveTieInGroupFirst()
{
    for (INT_PTR i = 0; i < m_Measurements.GetSize(); ++i) {
        if (!m_Measurements[i]->HasTieIns())
            continue;
        if (i != 0) {
            TMeas* first = m_Measurements[0];
            m_Measurements[0] = m_Measurements[i];
            m_Measurements[i] = first;
        }
        return true;
    }
    return false;
}

bool ClusterFile::CheckTieIn() const
{
    const TMeas* tieInGroup = nullptr;
    int groups = 0;
    for (INT_PTR i = 0; i < m_Measurements.GetSize(); ++i) {
        if (m_Measurements[i]->HasTieIns()) {
            tieInGroup = m_Measurements[i];
            ++groups;
        }
    }
    if (groups == 0) {
        AfxMessageBox("No TieIn measurments in cluster file!\n\tContact Administrator");
        return false;
    }
    if (groups > 1) {
        AfxMessageBox("Too many TieIn measurement groups in cluster file!\n\tContact Administrator");
        return false;
    }
    int constraints = 0;
    int points = 0;
    for (INT_PTR i = 0; i < tieInGroup->m_points.GetSize(); ++i) {
        const int count = tieInGroup->m_points[i]->CountTieIns();
        if (count > 0) {
            constraints += count;
            ++points;
        }
    }
    if (constraints >= 6 && points >= 3)
        return true;
    AfxMessageBox("Insufficient constraints to uniquely TieIn to part!\n\tContact Administrator");
    return false;
}
