#include "objects/PictureItem.h"

#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PictureItem, DatabaseItem, 0)

namespace
{
constexpr UINT kImageArchiveBuffer = 4096;
} // namespace

void PictureItem::Serialize(CArchive& ar)
{
    CMemFileSer block(1024);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
        CFileCompressor compressor(&block);
        CArchive image(&compressor, CArchive::store, kImageArchiveBuffer);
        m_image.Serialize(image);
        image.Close();
        compressor.Close();
        block.SeekToBegin();
        block.Serialize(ar);
    } else {
        BYTE version;
        ar >> version >> m_name;
        block.Serialize(ar);
        block.SeekToBegin();
        CFileCompressor compressor(&block);
        CArchive image(&compressor, CArchive::load, kImageArchiveBuffer);
        m_image.Serialize(image);
        image.Close();
        compressor.Close();
    }
}
