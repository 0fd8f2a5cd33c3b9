#pragma once
// Base of every item of a job. It keeps the item's node in the job tree and declares the virtual
// operations through which the job tree, the reports and the commands act on any item without
// knowing its kind; the base behaviour of most of them is to do nothing.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;

class CArchive;
class CollectionRef;
class CStringArray;
class CTreeCtrl;
class CWnd;
class GReportTable;
class Measurement;
class ProjectorPoints;
template <class T> class BKWObArray;

class DatabaseItem : public CObject
{
    DECLARE_DYNAMIC(DatabaseItem)
public:
    ~DatabaseItem() override;
    void Serialize(CArchive& ar) override;

    // Tree commands and notifications, in the order of the virtual table.
    virtual void AddNew();
    virtual void RemoveFromTree();
    virtual void UpdateTreeLabel();
    virtual int InsertIntoTree(HTREEITEM parent);
    virtual void PopulateTreeChildren();
    virtual void RefreshTreeChildren();
    virtual void UpdateQuickReports();
    virtual int ShowContextMenu(POINT* screenPos, CWnd* tree);
    virtual void ShowProperties();
    virtual void ShowReportOptions();
    virtual void QuickReport();
    virtual void GetChildItems(BKWObArray<DatabaseItem>& out);
    virtual bool IsInCompositeReport();
    virtual void SetInCompositeReport(bool include);
    virtual void ToggleShow();
    virtual void MakeFeatureCheck();
    virtual void ToggleHighlight();
    virtual void ShowLayerInfo();
    virtual void SetPointProperties();
    virtual void SetAllMeasurementsActive(bool active);
    virtual void Delete();
    virtual void AssociatePoints(int choice);
    virtual void AssociateClouds(int choice);
    virtual void ClearAssociations();
    virtual void ShowHistory();
    virtual void CenterInView();
    virtual void AddWatchWindow();
    virtual void Subdivide();
    virtual void MakeSurface();
    virtual void MakeActive();
    virtual void EditTolerance();
    virtual void EditFitConstraints();
    virtual void EditOutlierRejection();
    virtual void TrapMeasurements(bool start, int choice);
    virtual void SimulateMotion();
    virtual bool CanSimulateMotion();
    virtual void JumpToNewLocation();
    virtual void PointAt();
    virtual void ToggleFieldOfView();
    virtual bool GetFieldOfViewShown(bool& shown);
    virtual int OnDoubleClick();
    virtual void AddAssociation(const CollectionRef& item);
    virtual bool HasReportTable();
    virtual bool GetReportTable(GReportTable& table);
    virtual bool HasDetailReportTable();
    virtual bool GetDetailReportTable(GReportTable& table);
    virtual bool GetNotes(CStringArray& lines);
    virtual void Move();
    virtual void Copy();
    virtual void ShowAll();
    virtual void HideAll();
    virtual void MoveToCollection();
    virtual void EditAssociation();
    virtual void SetTextScale();
    virtual void ExportToAscii();
    virtual void SortInDatabase();
    virtual void HandleCommand(int& commandId);
    virtual void ShowHideAllOfType(int& allCollections, int& show);
    virtual void Rename();
    virtual void MakeVectorGroup();
    virtual void ExpandAll(bool expand);
    virtual void EditReportingFrame();
    virtual void EditFitWeight();
    virtual void ChangeOrder(int code);
    virtual bool MakeVectorGroupNamed(const CString& collection, const CString& group, bool showProperties);
    virtual void Align();
    virtual void InspectionDesign();
    virtual void InspectionRehearse();
    virtual void Inspect();
    virtual void CreateAnnotationForDatum();
    virtual void CreateAnnotationForFeatureCheck();
    virtual void CreateAnnotationForBKWFeatureCheck();
    virtual void SetExpanded(bool expanded);
    virtual bool IsHidden();
    virtual bool IsHighlighted();
    virtual COLORREF GetTreeTextColor();
    virtual int HasProjectionPoints();
    virtual void GetProjectionPoints(BKWObArray<ProjectorPoints>& list);
    virtual void AddTrappedMeasurement(Measurement* measurement);
    virtual void OnTrapStart();
    virtual void OnTrapStop();
    virtual void OnTreeSelect();
    // A new heap reference of the item's kind for a drag from the tree; false when the kind has none.
    virtual bool NewRef(CollectionRef*& ref);

    // The job tree's control; null when there is no job tree, and then every tree service is a no-op.
    static CTreeCtrl* GetTreeCtrl();
    // Inserts a node with the item as its data; image -1 sets no image, hasChildren shows an expand
    // button before children exist. Null without a tree control.
    static HTREEITEM InsertTreeItem(HTREEITEM parent, HTREEITEM insertAfter, const CString& label, int image,
                                    DatabaseItem* itemData, bool hasChildren);
    // Expands the node when the item is expanded, collapses it otherwise; the tree's answer (false
    // without a node or a tree control).
    BOOL ApplyExpandedState();
    void SerializeExpanded(CArchive& ar);
    int ShowContextMenuAtCursor();
    // True when some instrument of the job traps its measurements into this item.
    bool IsTrapTarget();
    // Appends the item's report table as HTML.
    void WriteHtmlReportTable(CStringArray& lines);
    // Appends the other GD&T datums and feature checks of the job that use the same features.
    void GetReferencingGDTItems(BKWObArray<DatabaseItem>& out);
    void ToggleInCompositeReport();
    void SetChildrenInCompositeReport(bool include);
    void GenerateCompositeQuickReport();

    HTREEITEM GetTreeItem() const { return m_treeItem; }
    bool IsExpanded() const { return m_expanded; }

protected:
    DatabaseItem() = default;
    // A copy has no tree node of its own yet.
    DatabaseItem(const DatabaseItem& other);
    DatabaseItem& operator=(const DatabaseItem& other);
    // The operator gave the item a new name: its tree label follows and the current job is changed.
    void OnRenamed();

    // What few items have, kept apart so that items made by the million stay small: the report name,
    // and a derived item's own rarely used fields in a part derived from this one.
    struct RarePart {
        virtual ~RarePart() = default;
        CString reportName;
    };

    HTREEITEM m_treeItem = nullptr;
    // Made by a derived item that keeps its own part here (and is not copied through the base), or by
    // copying an item with a report name.
    std::unique_ptr<RarePart> m_rare;
    bool m_expanded = false;

private:
    const CString& GetReportName() const;
    void CopyReportName(const DatabaseItem& other);
};
