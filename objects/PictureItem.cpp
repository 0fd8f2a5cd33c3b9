/*
 * Shows a picture as a node in the job tree and stores it in the job archive. On storing, the
 * image passes through an archive of its own into a compressor and from there into a memory block,
 * which the outer archive receives as one record; loading runs the same chain backwards.
 */
#include "objects/PictureItem.h"

#include "olmarek/CFileCompressor.h"
#include "olmarek/CMemFileSer.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CTreeCtrl.h"

IMPLEMENT_SERIAL(PictureItem, DatabaseItem, 0)

namespace
{
constexpr UINT kImageArchiveBuffer = 4096;
constexpr int kPictureImage = 33;
} // namespace

int PictureItem::InsertIntoTree(HTREEITEM parent)
{
    if (GetTreeCtrl() && !m_treeItem)
        m_treeItem = InsertTreeItem(parent, TVI_LAST, m_name, kPictureImage, this, false);
    return 0;
}

void PictureItem::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (m_treeItem && tree)
        tree->SetItemText(m_treeItem, m_name);
    DatabaseItem::UpdateTreeLabel();
}

void PictureItem::Serialize(CArchive& ar)
{
    CMemFileSer block(1024);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
        CFileCompressor compressor(&block);
        CArchive image(&compressor, CArchive::store, kImageArchiveBuffer);
        m_image.Serialize(image);
        // The closing order matters: the archive must hand its buffered bytes to the compressor,
        // and the compressor must finish, before the block is rewound and written.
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
