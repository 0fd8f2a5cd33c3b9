#include "testsupport/platform/StoredRecord.h"

#include "platform/core/CMemFile.h"

RecordBytes StoreRecord(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

ULONGLONG LoadRecord(const RecordBytes& bytes, const std::function<void(CArchive&)>& read)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    read(ar);
    return ar.BytesLeft();
}

testing::AssertionResult EveryPrefixThrows(const RecordBytes& bytes, const std::function<void(CArchive&)>& read)
{
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        RecordBytes prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
        try {
            LoadRecord(prefix, read);
            return testing::AssertionFailure()
                   << "a record cut to " << length << " of " << bytes.size() << " bytes was read without error";
        } catch (const CArchiveException&) {
        }
    }
    return testing::AssertionSuccess();
}

Golden& Golden::String(const std::string& text)
{
    Byte(0xFF).Word(0xFFFE).Byte(BYTE(text.size()));
    for (char c : text)
        Word(WORD(BYTE(c)));
    return *this;
}

Golden& Golden::NewClass(const std::string& name, WORD schema)
{
    Word(0xFFFF).Word(schema).Word(WORD(name.size()));
    return Raw(name.data(), name.size());
}

Golden& Golden::Bytes(const RecordBytes& more)
{
    m_bytes.insert(m_bytes.end(), more.begin(), more.end());
    return *this;
}

Golden& Golden::Raw(const void* p, std::size_t n)
{
    const BYTE* b = static_cast<const BYTE*>(p);
    m_bytes.insert(m_bytes.end(), b, b + n);
    return *this;
}
