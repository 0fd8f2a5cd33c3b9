#pragma once
// The document's callout manager: which callout view is shown.
#include "reports/CalloutPageView.h"
#include "reports/CalloutViewRef.h"

class CMenu;
class RelationshipRef;

class CalloutWrapper : public CObject
{
    DECLARE_SERIAL(CalloutWrapper)
public:
    // No callout view is shown, and the reference designates none.
    CalloutWrapper()
    {
        m_activeViewRef.Invalidate();
        Reset();
    }
    ~CalloutWrapper() override = default;

    // Version byte 1, the on/off state as a DWORD, the default page view (not in version 0), then
    // the active view reference.
    void Serialize(CArchive& ar) override;

    // Notifications of the object database. A reference into the removed collection is forgotten
    // and the display switched off; one into a later collection moves down and stays shown.
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    // The shown page view removed: the display goes off; one behind it moves down and stays shown.
    virtual void OnCalloutViewRemoved(const CalloutViewRef& removed);
    // The moved page view, when shown, stays shown; a shown one behind it in its old collection
    // moves down.
    virtual void OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to);

    // No callout view shown, none remembered as shown, and the reference designates none; the
    // default page view keeps its settings.
    void Reset();

    const CalloutViewRef& GetCurrentViewRef() const { return m_activeViewRef; }
    void SetCurrentViewRef(const CalloutViewRef& view) { m_activeViewRef = view; }

    // Two page views of one collection exchanged places; true when the reference followed one.
    bool OnCalloutViewsSwapped(const CalloutViewRef& a, const CalloutViewRef& b, const CalloutViewIndex& indexOfA,
                               const CalloutViewIndex& indexOfB);
    // Shows the page view that was shown when the job was stored; false when there was none.
    bool OnDocumentOpened();
    // The page view of that name in the named collection (blank: the active one).
    bool FindCalloutView(const CString& collection, const CString& view, CalloutViewRef& found) const;
    // Whether a callout of the shown page shows the relationship.
    bool IsRelationshipInCallout(const RelationshipRef& relationship) const;

    bool IsCalloutViewActive() const { return m_active != 0; }
    // The page view the reference designates, shown or not; null when it designates none.
    CalloutPageView* GetActiveCalloutView() const;
    // On: shows the designated page view; off: clears its selection and forgets it.
    void SetCalloutViewActive(bool on);
    // Applies the page view's viewpoint, working frame and layer and makes it the designated one;
    // false when the reference designates no page view.
    bool ActivateCalloutView(CalloutViewRef view, bool redraw);
    bool ShowCalloutView(const CalloutViewRef& view);
    // Shows the designated page view, or makes a new one when there is none.
    void EnterCalloutView();
    void LeaveCalloutView();
    // Unselects every callout of the designated page; true when one was selected.
    bool ClearSelection();
    // Flips the selection of a callout of the designated page; false for an index outside it.
    bool ToggleSelected(int index);
    // The selected callouts of the designated page, ascending.
    void GetSelectedIndices(CDWordArray& indices) const;
    // A new page view named "Callout n" in the active collection, shown.
    bool NewCalloutView();
    // Asks for the new page view's name, proposing "Callout n"; false on cancel, true also when the
    // name came back empty and nothing was made.
    bool CreateNamedCalloutView(const CString& prompt);
    // Scrolls the job tree to the page view's node.
    void ShowInTree(const CalloutPageView& page) const;
    CalloutPageView* CreateCalloutView(const CString& name);
    bool MakeDefaultViewName(CString& name) const;
    void CaptureViewpoint(CalloutPageView& page) const;
    // A text callout with its box at a window point, on the shown page; its text is asked for at once.
    bool AddTextCallout(const CPoint& location);
    // The other kinds, from the picks of their selection modes; each returns whether it added one.
    bool AddPointCallout();
    bool AddPointCompareCallout();
    bool AddSPCCallout(const CPoint& location);
    bool AddRelationshipCallout();
    bool AddObjectCallout();
    // One callout per pick (per name match for the groups), laid out in the kind's dialog; cancel
    // deletes them again.
    bool AddPointLabelCallouts();
    bool AddGroupCompareCallouts();
    bool AddVectorCallouts();
    // The shown page's tree menu without "Add Callout", and its "Add Callout" popup.
    void ShowViewOptions();
    void ShowAddCalloutMenu();
    // The selected flag of a callout of the designated page; false for an index outside it.
    bool IsSelected(int index) const;
    bool SetSelected(int index, bool selected);
    // The number of selected callouts of the designated page.
    int GetSelectedCount() const;
    // Whether every selected callout is of exactly the class (or of the first selected one's class).
    bool AreSelectedOfOneClass(const CRuntimeClass* kind) const;
    // Context commands on the selected callouts of the designated page.
    void DeleteSelected();
    // The first selected callout, copied 20 pixels right of and below it.
    void CopySelected();
    void EditSelected();
    void ShowMultiSelectHelp();
    // With one relationship callout selected: its relationship's report options, or the
    // relationship's own job-tree menu at the cursor.
    void ShowRelationshipReportOptions();
    void ShowRelationshipMenu();
    // The right-button menu of a hit callout, taken from the loaded callout menu: the multi-selection
    // popup while callouts are selected, else the single popup with the hit callout selected.
    CMenu* BuildContextMenu(int hit, CMenu& menu);
    CalloutPageView& GetDefaultPageView() { return m_defaultPageView; }
    // Whether a callout view was shown when the job was last stored or read; reading a job keeps the
    // display off.
    bool WasCalloutViewActive() const { return m_savedActive != 0; }
    // The state an old job file keeps outside the record.
    void SetStoredState(bool active, const CalloutViewRef& view);

private:
    // The designated page view while it is shown, else null.
    CalloutPageView* GetShownCalloutPage() const;
    // Appends a new callout with the page's leader and row-line settings.
    void AppendCallout(CalloutPageView& page, Callout* callout) const;
    // The shown page after the mode is ended, or null when there are fewer picks than needed or no
    // page is shown.
    CalloutPageView* PageForPicks(int picked, int needed) const;

    CalloutViewRef m_activeViewRef;
    CalloutPageView m_defaultPageView;
    DWORD m_savedActive = 0;
    DWORD m_active = 0;
};
