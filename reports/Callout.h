#pragma once
// A boxed table drawn over the 3-D view; the plain callout is the text callout, its table holding
// the user's text lines. Box positions are normalised: pixels divided by the callout scale.
#include "olmarek/Vector2D.h"
#include "platform/core/Arrays.h"
#include "reports/GReportTable.h"
#include "reports/callouts/CalloutTableGenerator.h"

class ArrayIndex;
class CDC;
class CTDoc;
class CollectionRef;
class MergeHelper;
class Ray;
class RenderContext2D;

class Callout : public CObject
{
    DECLARE_SERIAL(Callout)
public:
    Callout() = default;
    // A new callout with the other's settings, cells, position and lines (CopyFrom).
    Callout(const Callout& other) : CObject() { Callout::CopyFrom(other); }
    Callout& operator=(const Callout&) = delete;
    ~Callout() override = default;

    // Version byte 5, divide-lines flag, leader thickness, text lines, box position. Older versions
    // carry retired arrays; text callouts below version 3 kept their lines in the last of them.
    void Serialize(CArchive& ar) override;

    // Moves the box by a pixel delta.
    virtual void MoveBy(CDC* dc, const CPoint& delta);
    // Copies the settings, lines and position of another callout of the same kind.
    virtual void CopyFrom(const Callout& other);
    // Rebuilds the table, lays out the box, draws it and the leader lines to the anchors. The page
    // has selected its font, pen and brush and set the text colour.
    virtual void Draw(CDC* dc, const RenderContext2D* context);
    virtual CRect ComputeBoxRect(CDC* dc, const RenderContext2D* context);
    // The pixel point the leader line goes to; false without one.
    virtual bool GetAnchor(CPoint* anchor);
    virtual bool GetSecondAnchor(CPoint* anchor);
    // The text callout: one left-aligned row per text line.
    virtual void RebuildTable();
    // The corner of the last drawn box nearest to a point, and optionally a point 3 pixels inside it.
    virtual CPoint NearestCorner(const CPoint& point, CPoint* inset) const;
    // The middle of the box edge nearest to a point: where a leader line leaves the box.
    virtual CPoint NearestEdgeMidpoint(const CPoint& point) const;
    // "Callout Text" on the text lines; the caller redraws.
    virtual void EditProperties();
    // Reference upkeep: the query forms answer true when the callout showed the removed item (its
    // page then deletes it); references behind the removed item are renumbered.
    virtual void ConvertCollectionRefs(MergeHelper& tables);
    virtual bool AdjustForRemovedItem(const CollectionRef& removed);
    virtual bool AdjustForRemovedCollection(const CollectionRef& removed);
    virtual void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to);
    virtual bool AdjustForRemovedTarget(const CollectionRef& removed);
    virtual void AdjustForSwappedTargets(const CollectionRef& first, const ArrayIndex& second);
    virtual bool AdjustForRemovedVector(const CollectionRef& removed);
    virtual bool AdjustForRemovedRelationship(const CollectionRef& removed);
    // Moves the box to the view border on the ray from the view centre through the anchor.
    virtual void ArrangeRadially();
    // After a job was read: a point named by an old record is looked up in the job (nothing here).
    virtual void ResolvePendingReference(CTDoc& document);

    void PlaceAtViewBorder(const Ray& ray);
    void SavePosition() { m_savedPosition = m_boxPosition; }
    void RestorePosition() { m_boxPosition = m_savedPosition; }
    // The last drawn box, moved by the trial offset and grown by a pixel on every side.
    CRect GetArrangeRect() const;

    Vector2D m_boxPosition;
    GReportTable m_table; // rebuilt before every drawing
    CStringArray m_textLines;
    int m_divideTextWithLines = 0;
    int m_leaderThickness = 1;
    int m_selected = 0;   // not stored
    CRect m_screenRect;   // the box of the last drawing, in pixels
    Vector2D m_arrangeOffset;
    CalloutTableGenerator m_tableGenerator;
    Vector2D m_savedPosition;

protected:
    // Appends the text lines as rows spanning the table, aligned left, below its rows.
    void AppendTextRows(int span);
    // The version byte of a kind's own part; returns the stored version.
    static BYTE SerializeKindVersion(CArchive& ar, BYTE written);
};
