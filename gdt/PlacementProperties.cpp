/*
 * Fills a property store with the rows for an annotation's view, text and cylinder mode, and hands
 * the store to a grid. The view row is built from the preset views, and viewNames records the
 * names it offered. ViewRowsOutOfDate later compares that record with the current views to tell
 * whether the rows must be built again.
 */
#include "gdt/PlacementProperties.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "document/display/PresetView.h"
#include "document/display/PresetViewArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/propertygrid/CExtPropertyGridCtrl.h"

namespace PlacementProperties
{
void AddViewAndTextRows(CBKWPropertyStore& store, const PresetViewArray* views, int& viewChoice,
                        CStringArray& viewNames, double& textHeight, double& textRotation)
{
    // Without a view array the current view is the one choice left.
    const int viewCount = views ? int(views->GetSize()) : 0;
    // Choice 0 is the current view and i + 1 is view i, so three views allow 0 to 3. A choice of
    // 4, perhaps of a view since removed, falls back to 0 before the row is bound to it.
    if (viewChoice < 0 || viewChoice >= viewCount + 1)
        viewChoice = 0;
    auto* view = new CBKWPropertyValueEnumeration(
        BKWLang.Get("View"), BKWLang.Get("The VX Preset View to use when orienting the annotation"), &viewChoice);
    // The list is rebuilt in step with the options, so a name's index equals its choice value.
    viewNames.RemoveAll();
    CString current;
    current.Format("<%s>", BKWLang.Get("current view").GetString());
    view->AddOption(current, 0);
    viewNames.Add(current);
    for (int i = 0; i < viewCount; ++i) {
        view->AddOption(views->GetAt(i)->m_strName, i + 1);
        viewNames.Add(views->GetAt(i)->m_strName);
    }
    const CString placement = BKWLang.Get("Placement");
    store.AddValue(store, view, 1, placement);
    store.AddValue(store,
                   new CBKWPropertyValueDouble(BKWLang.Get("TextHeight"),
                                               BKWLang.Get("Text Height used when rendering the annotation"), &textHeight),
                   1, placement);
    store.AddValue(store,
                   new CBKWPropertyValueDouble(
                       BKWLang.Get("TextRotation"),
                       BKWLang.Get("Rotation to apply when rendering the annotation, positive is clockwise (degs)"),
                       &textRotation),
                   1, placement);
}

void AddCylinderModeRow(CBKWPropertyStore& store, int& cylinderMode)
{
    auto* mode = new CBKWPropertyValueEnumeration(BKWLang.Get("Cylinder Mode"),
                                                  BKWLang.Get("How to interpret cylindrical features"), &cylinderMode);
    mode->AddOption(BKWLang.Get("PIN"), 0);
    mode->AddOption(BKWLang.Get("HOLE"), 1);
    store.AddValue(store, mode, 1, BKWLang.Get("Cylinder"));
}

int ViewRowsOutOfDate(const PresetViewArray* views, int viewChoice, const CStringArray& viewNames)
{
    const int viewCount = views ? int(views->GetSize()) : 0;
    // The extra entry is the current view's: two views need three recorded names.
    if (viewChoice < 0 || viewChoice >= viewCount + 1 || viewNames.GetSize() != viewCount + 1)
        return 1;
    // Names are compared by position, so a rename or a new order counts as out of date. Entry 0 is
    // not compared because it names no preset view.
    for (int i = 0; i < viewCount; ++i)
        if (viewNames[i + 1] != views->GetAt(i)->m_strName)
            return 1;
    return 0;
}

bool ShowInGrid(CBKWPropertyStore& store, CExtPropertyGridCtrl& grid)
{
    // The values are updated and the owner set before the grid takes the store; the result is the
    // grid's own answer.
    store.UpdateValues();
    store.SetValueOwner(&grid);
    return grid.PropertyStoreSet(&store);
}
} // namespace PlacementProperties
