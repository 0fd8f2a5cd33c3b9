#pragma once
// A named page of callouts of a collection: the page, a stored viewpoint (which carries the name),
// a lock on that viewpoint, a working frame to recall and a layer to show alone.
#include "document/database/BlobRef.h"
#include "document/database/CalloutViewIndex.h"
#include "document/display/PresetView.h"
#include "reports/CalloutPage.h"

class CalloutViewRef;
class CollectionCallouts;
class MergeHelper;

class CalloutPageView : public CalloutPage
{
    DECLARE_SERIAL(CalloutPageView)
public:
    // A new stored view that restores the zoom fitted to the window.
    CalloutPageView() { m_viewpoint.m_bRestoreZoom = 1; }
    // A page view of no list with the other's page, settings and viewpoint (CopyFrom).
    CalloutPageView(const CalloutPageView& other) : CalloutPage(other) { CopyViewFields(other); }
    CalloutPageView& operator=(const CalloutPageView& other);
    ~CalloutPageView() override = default;

    // The page's part, then version byte 4: lock, recall flag, working frame, show-only-layer flag
    // and layer name, then the viewpoint. Version 2 stored the working frame as an object index of
    // collection 0.
    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_viewpoint.m_strName; }
    const CString& GetLayerName() const { return m_layerName; }
    void SetLayerName(const CString& name) { m_layerName = name; }
    void SetName(const CString& name) { m_viewpoint.m_strName = name; }
    CollectionCallouts* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionCallouts* list) { m_ownerList = list; }
    CalloutViewIndex GetIndex() const { return m_viewIndex; }
    void SetIndex(const CalloutViewIndex& index) { m_viewIndex = index; }

    // The page, then the lock, recall flag, working frame, layer settings and viewpoint; the list
    // and the index stay.
    void CopyFrom(const CalloutPageView& other);
    bool HasOwnerList() const { return m_ownerList != nullptr; }
    // The owner collection and the index; the document that owns the collection (null for the
    // default page).
    CalloutViewRef MakeRef() const;
    CTDoc* GetDocument() const;

    // Whether the callout manager shows this page view now.
    bool IsShown() const;
    // Leaves the shown page view and shows this one.
    void Show();
    // The tree's "Callout View" popup at a screen point; withoutAdd drops its "Add Callout" entry.
    void ShowViewMenu(const CPoint& screen, CWnd* owner, bool withoutAdd);
    // The "Add Callout" popup at the last message position, for the view.
    void ShowAddCalloutMenu(bool withoutLastTwo);
    // Exchanges places with the page view at the index of its list.
    void MoveToIndex(const CalloutViewIndex& target);

    // The job tree's commands on the page view.
    void AddNew() override;
    void UpdateTreeLabel() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ToggleShow() override;
    void Delete() override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable&) override { return true; }
    void Copy() override;
    void MoveToCollection() override;
    // "Callout Page Properties"; after OK a page view of a collection repaints the tree and view.
    void ShowProperties() override;
    // "Auto-Arrange Callouts": anything but OK puts every box back where it was.
    void Move() override;
    void Rename() override;
    void ChangeOrder(int code) override;
    bool IsHighlighted() override { return IsShown(); }

    // The page's upkeep, then that of the working frame to recall: when the recalled frame is
    // removed, the recall is switched off.
    void ConvertCollectionRefs(MergeHelper& tables) override;
    void OnCollectionRemoved(const CollectionRef& removed) override;
    void OnItemRemoved(const CollectionRef& removed) override;
    void ReplaceItemRef(const CollectionRef& from, const CollectionRef& to) override;
    // A page view behind the removed one in the same collection moves down.
    virtual void AdjustForRemovedView(const CalloutViewRef& removed);
    // Adds the node as the folder's last child once.
    virtual void InsertIntoBranch(DatabaseItem* folder);
    void ConvertLayerName(MergeHelper& tables);
    // Zoom divided and centre multiplied by the factor of a scaled job.
    void ScaleViewpoint(double factor) { m_viewpoint.ScaleUnits(factor); }
    void UpgradeCallouts();

    PresetView m_viewpoint;
    BOOL m_lockViewpoint = 0;
    BOOL m_recallWorkingFrame = 0;
    BlobRef m_workingFrame;
    BOOL m_showOnlyLayer = 0;

protected:
    void CopyViewFields(const CalloutPageView& other);
    // The layer whose objects the page shows.
    CString m_layerName;
    CollectionCallouts* m_ownerList = nullptr;
    CalloutViewIndex m_viewIndex;
};
