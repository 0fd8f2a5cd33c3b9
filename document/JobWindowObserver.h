#pragma once
// A window that shows the job beside the views: the job tree, the main frame with its bars. It
// registers once its window is made and leaves the registry when the window or the object goes;
// documents tell every registered observer what changed.
#include "platform/core/CString.h"

#include <functional>
#include <vector>

class CollectionArray;
class CollectionRef;
class DGDTAnnotationTools;
class DatabaseItem;
template <class T> class BKWObArray;

class JobWindowObserver
{
public:
    // The job tree re-synchronises its nodes with the job, or only repaints.
    virtual void OnTreeRefresh(bool /*repaintOnly*/) {}
    // The item is about to be deleted: nothing may keep it.
    virtual void OnItemReleased(DatabaseItem* /*item*/) {}
    // The working frame changed: what shows its name is refreshed, and with refreshTree the job tree
    // re-synchronises its nodes.
    virtual void OnWorkingFrameChanged(bool /*refreshTree*/) {}
    // The job's contents are being deleted: the bars that show parts of it let go.
    virtual void OnJobContentsDeleted() {}
    // The job was closed.
    virtual void OnJobClosed() {}
    // The quick report bar: whether it shows (visible or hidden at the frame's edge); a page for
    // an item, replacing the selected page and selected as asked (false when none was opened).
    virtual bool IsQuickReportBarShown() const { return false; }
    virtual bool ShowQuickReport(DatabaseItem& /*item*/, bool /*replaceSelected*/, bool /*select*/) { return false; }
    // The pages that show the item refill, resp. every page (all marked stale with reread).
    virtual void RefreshQuickReportsOfItem(DatabaseItem& /*item*/) {}
    virtual bool RefreshAllQuickReports(bool /*reread*/) { return false; }
    // The pages that show the item close; true when any did.
    virtual bool CloseQuickReportsOfItem(DatabaseItem& /*item*/) { return false; }
    // The pages of the items of a collection just removed from the database close; true when any did.
    virtual bool CloseQuickReportsOfRemovedCollection(const CollectionRef& /*removed*/,
                                                      const CollectionArray& /*database*/)
    {
        return false;
    }
    // The items of the open pages in tab order and the selected page (-1 for none); false when
    // this window has no report bar.
    virtual bool CollectQuickReportPages(BKWObArray<CollectionRef>& /*items*/, int& /*selected*/) { return false; }
    // Opens the pages of the items again and selects the page of that index (-1: none).
    virtual void RestoreQuickReportPages(const BKWObArray<CollectionRef>& /*items*/, int /*selected*/) {}
    // Speaks a warning aloud; false when this window has no voice.
    virtual bool Speak(const CString& /*text*/) { return false; }
    // The job's preset views changed, or another job is open: lists of them are refilled.
    virtual void OnPresetViewsChanged() {}
    // The GD&T annotation tool bar of the main frame; null for another window.
    virtual DGDTAnnotationTools* GetGDTAnnotationTools() { return nullptr; }

    // Tells every registered observer, in the order they registered; one that leaves the registry
    // meanwhile is not told.
    static void NotifyAll(const std::function<void(JobWindowObserver&)>& tell);
    static const std::vector<JobWindowObserver*>& GetRegistered();

protected:
    JobWindowObserver() = default;
    JobWindowObserver(const JobWindowObserver&) = delete;
    JobWindowObserver& operator=(const JobWindowObserver&) = delete;
    virtual ~JobWindowObserver();

    // Joins the registry (once, however often called) and leaves it.
    void RegisterJobWindow();
    void UnregisterJobWindow();
};
