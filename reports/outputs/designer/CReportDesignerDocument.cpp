#include "reports/outputs/designer/CReportDesignerDocument.h"

#include "document/database/BlobRef.h"
#include "document/files/MergeHelper.h"
#include "objects/PictureRef.h"
#include "olmarek/SerializeLOGFONT.h"
#include "platform/archive/CArchive.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPageSetupDialog.h"
#include "platform/ui/StockFont.h"
#include "relationships/RelationshipRef.h"
#include "reports/outputs/designer/ReportDatabaseItem.h"

#include <algorithm>
#include <cmath>
#include <cstring>

IMPLEMENT_DYNCREATE(CReportDesignerDocument, CDocument)

CReportDesignerDocument::CReportDesignerDocument()
{
    std::strcpy(m_tabularFont.lfFaceName, "Arial Unicode MS");
    std::strcpy(m_textFont.lfFaceName, "Arial Unicode MS");
}

void CReportDesignerDocument::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2);
        SerializeLOGFONT(ar, m_tabularFont);
        ar << LONG(m_nTabularPointSize) << DWORD(m_tabularColor);
        SerializeLOGFONT(ar, m_textFont);
        ar << LONG(m_nTextPointSize) << DWORD(m_textColor) << LONG(m_bHorizontalLines);
        m_items.SerializeObArray(ar);
        return;
    }
    BYTE version = 0;
    if (!m_bHeaderless)
        ar >> version;
    if (version >= 1) {
        LONG size;
        DWORD color;
        SerializeLOGFONT(ar, m_tabularFont);
        ar >> size >> color;
        m_nTabularPointSize = size;
        m_tabularColor = color;
        SerializeLOGFONT(ar, m_textFont);
        ar >> size >> color;
        m_nTextPointSize = size;
        m_textColor = color;
    }
    if (version > 1) {
        LONG lines;
        ar >> lines;
        m_bHorizontalLines = lines != 0;
    }
    m_items.SerializeObArray(ar);
}

void CReportDesignerDocument::UpdatePageGeometry(bool takeDefaultMargins)
{
    if (takeDefaultMargins) {
        CPageSetupDialog setup(CPageSetupDialog::PSD_MARGINS | CPageSetupDialog::PSD_INTHOUSANDTHSOFINCHES |
                               CPageSetupDialog::PSD_RETURNDEFAULT);
        if (setup.DoModal() == IDOK)
            m_margins = setup.GetMargins();
    }
    CPrinterNames names;
    CPrinterMode mode;
    if (!GetPrinterDeviceDefaults(names, mode)) {
        m_nPageWidth = 800;
        m_nPageHeight = 1000;
        return;
    }
    const CPrinterInfoDC printer(names, mode);
    constexpr double kUnitsPerInch = 100.0;
    const auto hundredths = [](int pixels, int perInch) {
        return WORD(std::floor(double(pixels) / double(std::max(perInch, 1)) * kUnitsPerInch + 0.5));
    };
    m_nPageWidth = hundredths(printer.GetDeviceCaps(CPrintDC::HORZRES), printer.GetDeviceCaps(CPrintDC::LOGPIXELSX));
    m_nPageHeight = hundredths(printer.GetDeviceCaps(CPrintDC::VERTRES), printer.GetDeviceCaps(CPrintDC::LOGPIXELSY));
    // The printable offsets as a size in the low-English mapping.
    m_printableOffset = CPoint(LONG(std::lround(printer.GetDeviceCaps(CPrintDC::PHYSICALOFFSETX) * kUnitsPerInch /
                                                std::max(printer.GetDeviceCaps(CPrintDC::LOGPIXELSX), 1))),
                               LONG(std::lround(printer.GetDeviceCaps(CPrintDC::PHYSICALOFFSETY) * kUnitsPerInch /
                                                std::max(printer.GetDeviceCaps(CPrintDC::LOGPIXELSY), 1))));
}

void CReportDesignerDocument::MakeFont(const CDC& dc, const LOGFONT& description, int pointSize, CFont& font) const
{
    LOGFONT sized = description;
    CSize height(0, MulDiv(pointSize, dc.GetDeviceCaps(LOGPIXELSY), 72));
    dc.DPtoLP(&height);
    sized.lfHeight = -height.cy;
    font.DeleteObject();
    font.CreateFontIndirect(&sized);
}

bool CReportDesignerDocument::HitTest(const CPoint& point, unsigned long& index, ReportLayoutItem*& item) const
{
    item = nullptr;
    for (unsigned long i = m_items.GetSize(); i-- > 0;) {
        if (m_items[i].Contains(point)) {
            index = i;
            item = m_items.GetAt(i);
            return true;
        }
    }
    return false;
}

int CReportDesignerDocument::RemoveItem(unsigned long index)
{
    if (!m_items.IsValidIndex(index))
        return 0;
    m_items.DeleteAt(index);
    return 1;
}

int CReportDesignerDocument::GetPageCount() const
{
    LONG lowest = 0;
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        lowest = std::min(lowest, m_items[i].LowestBottom());
    return int(-lowest / LONG(std::max<WORD>(m_nPageHeight, 1))) + 1;
}

void CReportDesignerDocument::GetMargins(CRect& margins) const
{
    auto inside = [](LONG thousandths, LONG offset) {
        return std::max(LONG(0), LONG(std::floor(double(thousandths) / 10.0 + 0.5)) - offset);
    };
    margins = CRect(inside(m_margins.left, m_printableOffset.x), inside(m_margins.top, m_printableOffset.y),
                    inside(m_margins.right, m_printableOffset.x), inside(m_margins.bottom, m_printableOffset.y));
}

template <class Test> bool CReportDesignerDocument::RemoveDatabaseItems(Test drop)
{
    bool removed = false;
    for (unsigned long i = 0; i < m_items.GetSize();) {
        auto* item = dynamic_cast<ReportDatabaseItem*>(m_items.GetAt(i));
        if (item && drop(*item->GetReference())) {
            m_items.DeleteAt(i);
            UpdateAllViews(nullptr);
            removed = true;
        } else {
            ++i;
        }
    }
    return removed;
}

bool CReportDesignerDocument::OnCollectionRemoved(const CollectionRef& removed)
{
    return RemoveDatabaseItems([&](CollectionRef& ref) { return ref.AdjustForRemovedCollection(removed); });
}

bool CReportDesignerDocument::OnBlobRemoved(const BlobRef& removed)
{
    return RemoveDatabaseItems([&](CollectionRef& ref) {
        auto* blob = dynamic_cast<BlobRef*>(&ref);
        return blob && blob->AdjustForRemovedItem(removed);
    });
}

bool CReportDesignerDocument::OnRelationshipRemoved(const RelationshipRef& removed)
{
    return RemoveDatabaseItems([&](CollectionRef& ref) {
        auto* relationship = dynamic_cast<RelationshipRef*>(&ref);
        return relationship && relationship->AdjustForRemovedRelationship(removed);
    });
}

bool CReportDesignerDocument::OnPictureRemoved(const PictureRef& removed)
{
    return RemoveDatabaseItems([&](CollectionRef& ref) {
        auto* picture = dynamic_cast<PictureRef*>(&ref);
        return picture && picture->AdjustForRemovedPicture(removed);
    });
}

void CReportDesignerDocument::OnBlobReplaced(const BlobRef& from, const BlobRef& to)
{
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        if (auto* item = dynamic_cast<ReportDatabaseItem*>(m_items.GetAt(i)))
            if (auto* blob = dynamic_cast<BlobRef*>(item->GetReference()))
                blob->Replace(from, to);
}

void CReportDesignerDocument::OnBlobChanged(const BlobRef& changed)
{
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        if (auto* item = dynamic_cast<ReportDatabaseItem*>(m_items.GetAt(i)))
            if (auto* blob = dynamic_cast<BlobRef*>(item->GetReference()); blob && *blob == changed)
                UpdateAllViews(nullptr, 0, item);
}

void CReportDesignerDocument::RemapCollectionIndices(const MergeHelper& tables)
{
    for (unsigned long i = 0; i < m_items.GetSize(); ++i)
        if (auto* item = dynamic_cast<ReportDatabaseItem*>(m_items.GetAt(i)))
            tables.ConvertCollectionRef(*item->GetReference());
}
