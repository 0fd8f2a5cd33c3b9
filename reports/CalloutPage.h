#pragma once
// A page of callouts with its drawing settings: colours, line thicknesses, row lines and font.
// Only its subclass CalloutPageView is created.
#include "document/database/DatabaseItem.h"
#include "olmarek/BKWObArray.h"
#include "platform/ui/CFont.h"
#include "reports/Callout.h"

#include <functional>

class ArrayIndex;
class CDC;
class CollectionRef;
class MergeHelper;
class RenderContext2D;

class CalloutPage : public DatabaseItem
{
    DECLARE_SERIAL(CalloutPage)
public:
    CalloutPage() = default;
    CalloutPage(const CalloutPage& other) : DatabaseItem(other) { CopyFrom(other); }
    CalloutPage& operator=(const CalloutPage& other);
    ~CalloutPage() override = default;

    // Version byte 2: colours, border thickness, font name and size, the reserved value (from
    // version 1), leader thickness and row lines (from version 2), then the callouts with their
    // class identity. Nothing of the job item is stored.
    void Serialize(CArchive& ar) override;

    // Reference upkeep, passed on to every callout; the removals delete the callouts that showed
    // the removed item, the others keeping their order.
    virtual void ConvertCollectionRefs(MergeHelper& tables);
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    virtual void OnItemRemoved(const CollectionRef& removed);
    virtual void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to);
    virtual void OnVectorRemoved(const CollectionRef& removed);
    virtual void OnTargetRemoved(const CollectionRef& removed);
    virtual void OnTargetsSwapped(const CollectionRef& target, const ArrayIndex& other);
    virtual void OnRelationshipRemoved(const CollectionRef& removed);

    // Copies the settings and replaces the callouts by copies of the other's.
    void CopyFrom(const CalloutPage& other);
    void DeleteAllCallouts() { m_callouts.DeleteAll(); }

    // Draws the callouts in list order with the page's font, colours and line settings.
    void Draw(CDC* dc, const RenderContext2D* context);
    // The last drawn callout whose box holds the point; a callout never drawn is never hit.
    bool HitTest(const CPoint& point, int* index) const;

    // Automatic arrangement: only box positions move; box sizes come from the last drawing.
    void SavePositions();
    void RestorePositions();
    void ArrangeRadially();
    // Every callout's ResolvePendingReference in the job the page view's collection belongs to,
    // after the job was read.
    void ResolvePendingReferences();
    // Moves boxes apart and into the view by a pattern search with a halving step, redrawing the
    // view's overlay after every improving sweep; a stop request ends it between sweeps.
    void OptimizePlacement();
    // The pixels where boxes overlap, plus 1.5 for every pixel of a box outside the view.
    double PlacementCost() const;
    void ClearArrangeOffsets();
    // Adds each trial offset to its box position; a moved box lands on the middle of a pixel.
    void ApplyArrangeOffsets();

    BKWObArray<Callout> m_callouts; // in drawing order
    COLORREF m_borderColour = RGB(128, 128, 128);
    COLORREF m_fillColour = RGB(255, 255, 255);
    COLORREF m_textColour = RGB(0, 0, 0);
    int m_borderThickness = 1;
    int m_leaderThickness = 1;
    int m_divideTextWithLines = 0;
    CFont m_font; // made again at every drawing
    CString m_fontName = "Arial Unicode MS";
    int m_fontSize = 9;      // points
    int m_reservedValue = 3; // stored and copied; no operation uses it

protected:
    // Deletes the callouts for which the test answers true; the others keep their order.
    void DeleteCalloutsWhere(const std::function<bool(Callout&)>& gone);
};
