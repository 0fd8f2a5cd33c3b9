#pragma once
// The layout of a designed report: its items in drawing order (last on top), the default fonts
// of tables and text, and the page geometry of the printer. Kept inside its designed report item,
// which passes it the job's reference upkeep.
#include "olmarek/BKWObArray.h"
#include "platform/doc/CDocument.h"
#include "platform/ui/CFont.h"
#include "platform/ui/LogFont.h"
#include "reports/outputs/designer/ReportLayoutItem.h"

class BlobRef;
class CDC;
class CollectionRef;
class MergeHelper;
class PictureRef;
class RelationshipRef;

class CReportDesignerDocument : public CDocument
{
    DECLARE_DYNCREATE(CReportDesignerDocument)
public:
    CReportDesignerDocument();
    ~CReportDesignerDocument() override = default;

    // Version 2: the two default fonts, the horizontal-lines flag and the items with their
    // classes. When headerless is set the record is the oldest one: no version byte, items only.
    void Serialize(CArchive& ar) override;
    void SetHeaderless(bool headerless) { m_bHeaderless = headerless; }

    // The printable page of the application's printer in designer units, and its offset from the
    // sheet's edge; with takeDefaultMargins the page setup's default margins too. Without a
    // printer the page is 8 x 10 inches and offsets and margins stay.
    void UpdatePageGeometry(bool takeDefaultMargins);
    // A font of the description at the point size for the device context: the size in the
    // device's pixels, then in its logical units.
    void MakeFont(const CDC& dc, const LOGFONT& description, int pointSize, CFont& font) const;

    // The topmost item under the point; false and a null item without one.
    bool HitTest(const CPoint& point, unsigned long& index, ReportLayoutItem*& item) const;
    // Deletes the item at the index: 1, or 0 for an index outside the list.
    int RemoveItem(unsigned long index);
    // The pages the items reach, 1 for an empty layout.
    int GetPageCount() const;
    // The margins in designer units inside the printable area.
    void GetMargins(CRect& margins) const;

    // Reference upkeep of the database items; removed items are deleted and the views updated.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnBlobRemoved(const BlobRef& removed);
    virtual void OnBlobReplaced(const BlobRef& from, const BlobRef& to);
    virtual void OnBlobChanged(const BlobRef& changed);
    virtual void RemapCollectionIndices(const MergeHelper& tables);
    virtual bool OnRelationshipRemoved(const RelationshipRef& removed);
    virtual bool OnPictureRemoved(const PictureRef& removed);

    BKWObArray<ReportLayoutItem> m_items;
    LONG m_nCanvasWidth = 800;
    LONG m_nCanvasHeight = 32000;
    CPoint m_printableOffset{0, 0};
    // Thousandths of an inch.
    CRect m_margins{0, 0, 0, 0};
    WORD m_nPageHeight = 1000;
    WORD m_nPageWidth = 800;
    BOOL m_bHorizontalLines = 0;
    LOGFONT m_tabularFont;
    int m_nTabularPointSize = 9;
    COLORREF m_tabularColor = 0;
    // Made from the description at every paint.
    CFont m_tabularFontObject;
    LOGFONT m_textFont;
    int m_nTextPointSize = 9;
    COLORREF m_textColor = 0;
    CFont m_textFontObject;

private:
    // Deletes the database items whose reference the test says to drop; true when any went.
    template <class Test> bool RemoveDatabaseItems(Test drop);

    bool m_bHeaderless = false;
};
