#pragma once
// The point list of the dialogs that measure a group of points one row at a time.
#include "olmarek/ui/FancyList.h"

class Collection;
class Container;
class Instrument;

class MeasuringPointList : public FancyList
{
public:
    // The list keeps its default colours.
    int GetItemCustomDrawSpecs(int, int, COLORREF&, COLORREF&, CFont*&) override { return 0; }

    // Selects the row alone and scrolls it into view; false when there is no such row.
    bool SelectOnly(int row);
    // Tells the instrument's interface program the selected row's point, measured next into the group of
    // the collection (none: no collection name); nothing without a selected row.
    void AnnounceSelected(Instrument& instrument, const Collection* collection, const CString& group);
};

// The index of the group's first point of the name (point names compared), or -1; -1 without a group.
int FindPointByName(const Container* group, const CString& name);
