#include "document/files/EmbeddedFile.h"

#include "olmarek/CFileCompressor.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(EmbeddedFile, DatabaseItem, 0)

namespace
{
constexpr int ArchiveBuffer = 4096;
}

EmbeddedFile::EmbeddedFile(const EmbeddedFile& other)
    : DatabaseItem(other), m_name(other.m_name), m_notes(other.m_notes), m_ownerList(other.m_ownerList),
      m_index(other.m_index)
{
    m_content.Attach(other.m_content.Data());
}

EmbeddedFile& EmbeddedFile::operator=(const EmbeddedFile& other)
{
    DatabaseItem::operator=(other);
    m_name = other.m_name;
    m_notes = other.m_notes;
    m_ownerList = other.m_ownerList;
    m_index = other.m_index;
    m_content.Attach(other.m_content.Data());
    return *this;
}

void EmbeddedFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name;
        m_notes.Serialize(ar);
        m_content.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    if (version >= 1)
        m_notes.Serialize(ar);
    m_content.Serialize(ar);
}

void EmbeddedFile::SetContent(const std::vector<BYTE>& bytes)
{
    CMemFileSer raw;
    raw.Attach(bytes);
    CMemFileSer compressed;
    {
        CFileCompressor compressor(&compressed);
        CArchive ar(&compressor, CArchive::store, ArchiveBuffer);
        raw.Serialize(ar);
        ar.Close();
        compressor.Close();
    }
    m_content.Attach(compressed.Detach());
}

std::vector<BYTE> EmbeddedFile::GetContent() const
{
    m_content.SeekToBegin();
    CFileCompressor compressor(&m_content);
    CArchive ar(&compressor, CArchive::load, ArchiveBuffer);
    CMemFileSer raw;
    raw.Serialize(ar);
    return raw.Data();
}
