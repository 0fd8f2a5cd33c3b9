#pragma once
// The point list of the dialogs that measure a group of points one row at a time.
#include "olmarek/ui/BKWList.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/FancyList.h"

#include <functional>

class Collection;
class Container;
class CTDoc;
class Instrument;
class Target;

// The matched points of a deviation list: how many, and the sum and largest of their deviations' lengths.
struct DeviationTotals {
    int matched = 0;
    double sum = 0.0;
    double maximum = 0.0;
    // "AVG Mag: ..." and "MAX Mag: ...", or the words asking for more points when none matched.
    void Texts(CString& average, CString& maximumText) const;
};

// Tells the instrument's interface program the point of the list's first selected row, measured next
// into the group of the collection (none: no collection name); nothing without a selected row.
void AnnounceSelectedPoint(const CListCtrl& list, Instrument& instrument, const Collection* collection,
                           const CString& group);

// The point list of the locate dialog.
class MeasuringPointList : public FancyList
{
public:
    // The list keeps its default colours.
    int GetItemCustomDrawSpecs(int, int, COLORREF&, COLORREF&, CFont*&) override { return 0; }

    // Selects the row alone and scrolls it into view; false when there is no such row.
    bool SelectOnly(int row);
    void AnnounceSelected(Instrument& instrument, const Collection* collection, const CString& group)
    {
        AnnounceSelectedPoint(*this, instrument, collection, group);
    }
};

// The deviation list of the drift check and the closest-nominal correspondence: one row per reference
// point with the deviation of the measured point of the same name.
class DeviationList : public BKWList
{
public:
    // The title, the dialog as parent, the name column ("Point" unless given) and the deviation columns
    // dX, dY, dZ, dMag.
    void InsertDeviationColumns(const CString& title, CWnd* parent, const char* nameHeading = "Point");
    // One row per reference point; the measured point of the same name fills its row with the deviation
    // in the working frame (the job's decimal places), and is handed to matched with its world deviation.
    DeviationTotals FillDeviations(const CTDoc& document, const Container* reference, const Container* measured,
                                   const std::function<void(const Target& reference, const Vector& deviation)>&
                                       matched = {});
    void AnnounceSelected(Instrument& instrument, const Collection* collection, const CString& group)
    {
        AnnounceSelectedPoint(*this, instrument, collection, group);
    }
};

// The index of the group's first point of the name (point names compared), or -1; -1 without a group.
int FindPointByName(const Container* group, const CString& name);
