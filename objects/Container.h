#pragma once
// A point group: the object that holds a job's points, an ordered list of named targets with their
// world positions. It keeps the Blob's name, colour, flags, layers and history but not its
// placement or display model: target positions are world coordinates held by the targets.
#include "objects/Blob.h"
#include "objects/ContainerTargetArray.h"
#include "objects/WeightWrapper.h"
#include "reports/ReportOptionsXYZUncert.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class Container : public Blob
{
    DECLARE_SERIAL(Container)
public:
    // Version of the group's record in the job file.
    static constexpr BYTE kVersion = 7;

    // The saved state of one target while a move is in progress.
    class MovingStuff : public CObject
    {
        DECLARE_DYNAMIC(MovingStuff)
    public:
        Vector position;
        std::unique_ptr<TarvoUncertaintyField> uncertainty;
    };

    Container();

    void Serialize(CArchive& ar) override;
    int ExportToCAD(HwTSLibViaNlibExporter& exporter) override;

    // ---- Reports (ContainerReport.cpp) ----
    bool HasReportTable() override { return true; }
    // The points' rows after the group's XYZ report options, in the working frame.
    bool GetReportTable(GReportTable& table) override;
    // The object's heading and notes, then a Name, X, Y, Z table of the points.
    bool WriteTextReport(ReportWord& report) override;

    bool IsHidden() override;
    int HasProjectionPoints() override { return m_targets.GetSize() != 0; }
    // Each segment of each shown target's marker, at twice the job's target size.
    void GetProjectionPoints(BKWObArray<ProjectorPoints>& list) override;

    bool OnCollectionRemoved(const CollectionRef& removed) override;
    bool OnInstrumentRemoved(const InstrumentRef& removed) override;
    void OnBlobRemoved(const BlobRef& removed) override;
    void OnMeasurementRemoved(const MeasurementRef& removed) override;
    void OnTargetRemoved(const TargetRemoval& removed) override;
    void OnBlobMoved(const BlobRef& from, const BlobRef& to) override;
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to) override;
    bool RemapCollectionIndices(MergeHelper& tables) override;
    // A point group has no single location.
    bool GetLocation(Vector& location) override;
    // Grows the box by every target position mapped through the transform.
    void GetBounds(const Transform& transform, Vector& minimum, Vector& maximum) override;
    // The nearest target (the first of equally near ones) and the unit direction from it to the point.
    bool ProjectPoint(const Vector& point, Vector& closest, Vector& normal) override;
    CString GetTypeName() override { return "Point Group"; }
    // The group and every target.
    void SetHighlighted(bool highlighted) override;
    void BeginMove() override;
    void MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre) override;
    void EndMove() override;
    void CancelMove() override;
    Blob* Clone() override;
    // Nothing: no default name, no display model, no label refresh.
    void UpdateGeometry() override;
    void Scale(double factor) override;
    void Mirror(const Transform& plane) override;
    void SetVisible(bool visible, bool noLayerRefresh) override;
    // Every target computed again from its measurements; a target without usable ones keeps its place.
    void RecomputeTargets();
    // ---- Job tree (ContainerTree.cpp) ----
    // The group's node (with an expand button), then its points' nodes while it is expanded.
    int InsertIntoTree(HTREEITEM parent) override;
    void PopulateTreeChildren() override;
    // The group's own two virtual operations, in this order.
    // Every point makes or refreshes its node under the group's node.
    virtual void InsertTargetsIntoTree();
    // Every target position and uncertainty field mapped through the transform.
    virtual void TransformTargets(const Transform& transform);
    // The points' coordinate lines, while the group's node is expanded.
    void RefreshTreeChildren() override;
    // "Show": the group shown when hidden, hidden when shown; "Highlight": the group and every point
    // highlighted when the group is not, else none; then the job's tree and view are repainted.
    void ToggleShow() override;
    void ToggleHighlight() override;
    // The group's node goes, and with it every point's node.
    void RemoveFromTree() override;
    // "Add Watch Window": a closest-point watch of the first live instrument on this group.
    void AddWatchWindow() override;
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void ExpandAll(bool expand) override;
    // "Rename Group".
    void Rename() override;
    // While a step waits for one point group or several, the group is highlighted and becomes a pick
    // (one group: then the next step) (view/selection/ObjectTreePick.cpp).
    int OnDoubleClick() override;
    // "Sort in Database": the operator's sort order from the "Sort Point Group" dialog, then the
    // points' nodes again in the new order.
    void SortInDatabase() override;
    // "Set Point Properties": the multi-point properties dialog on every point of the group.
    void SetPointProperties() override;
    // Tree "Export to ASCII File": every point of the group, after a save dialog, through the
    // document's points text export (objects/ContainerAsciiExport.cpp).
    void ExportToAscii() override;
    // "Subdivide Group (split)": the second half of the points (the larger half of an odd count) move
    // to a new group named after this one with " - 2nd half" in the active collection.
    void Subdivide() override;
    // ---- end of job tree ----

    // ---- Dialogs (ContainerProperties.cpp, ContainerEditPointList.cpp) ----
    // "Properties": the group's one "Group" dialog, brought forward when it is open already.
    void OpenPropertiesDialog() override;
    // The open "Group" dialog shows the group again.
    void RefreshPropertiesDialog();
    // "Edit Point List": the points in the group edit grid; what the operator applied there renames,
    // annotates, moves, adds and deletes points. False when the operator lacks the right to edit
    // points or did not apply the grid.
    bool EditPointList();
    // ---- end of dialogs ----

    // ---- Drawing in the 3-D view (view/render/items/ContainerDraw.cpp) ----
    // Each shown target as a marker along the working frame's axes: a cross for a nominal point,
    // an octahedron around a half-size cross for a measured and computed one.
    void Draw(CTView* view) override;
    // ---- end of drawing ----

    ContainerTargetArray& GetTargets() { return m_targets; }
    const ContainerTargetArray& GetTargets() const { return m_targets; }

    // The world positions of the group's shown points, packed in index order, with their indices.
    struct ShownPositions {
        std::vector<Vector> positions;
        // Empty when every point shows, the indices then being 0, 1, 2 ..., or when none does.
        std::vector<int> indices;
        int IndexOf(std::size_t slot) const { return indices.empty() ? int(slot) : indices[slot]; }
    };
    // The shown positions, made on the second call running with no point of the job changed
    // (Target::GetEditCount) and kept until one changes; null on the first call after a change, when
    // the caller walks the points itself. For repeated walks over many points (picking), from the
    // thread that owns the job.
    const ShownPositions* GetShownPositions() const;
    WeightWrapper& GetWeights() { return m_weights; }
    // Keeps the group's one Point List dialog.
    ModelessDialogTracker& GetPointListTracker() { return m_pointListTracker; }
    // Brings the open Point List to the front, or opens one; keepPlacement keeps it from its saved
    // place (ContainerPointList.cpp).
    void ShowPointList(int keepPlacement);
    ReportOptionsXYZUncert& GetReportOptions() { return m_reportOptions; }
    // The tree command "Report Options": the options' dialog on this item's options.
    void ShowReportOptions() override { m_reportOptions.ShowDialog(); }
    // The report sheets list every point of the group past the job's row limit ("-More-"); clear for a
    // new group, not stored.
    bool IsShowAll() const { return m_showAll; }
    void SetShowAll(bool showAll) { m_showAll = showAll; }

    // Appends a nominal target; no uniqueness check.
    TargetIndex AddTarget(const Vector& position, const CString& name, double offset);
    TargetIndex AddTargetWithUniqueName(const Vector& position, const CString& name);
    // Appends a target with the source's name, position, notes and offsets, then the given name.
    TargetIndex AddTargetCopy(const Target& source, const CString& name);
    // Moves the named target there (no longer measured) or appends a new one.
    TargetIndex SetOrAddTarget(const Vector& position, const CString& name);
    // Renames the target and the target name kept by its measurements; false for a bad index.
    bool RenameTarget(const TargetIndex& index, const CString& name);
    // Tells the job's relationships that the target changed.
    void NotifyTargetChanged(const TargetIndex& index);
    void ClearMeasurementLinks();
    void ClearUncertaintyFields();
    void ClearMeasuredFlags(bool keepMeasurements);
    // Appends count points named "r" and their index at random places of the box between the corners,
    // given in working-frame coordinates.
    void AddRandomTargets(int count, const Vector& corner1, const Vector& corner2);
    // For each target, how many others lie closer than half the spacing: the most and the fewest.
    bool CountNeighbours(double spacing, int& maximum, int& minimum) const;

    // The group's tree label and its open point list.
    void RefreshTargetDisplay(const TargetIndex* index);
    // RefreshTargetDisplay of every point group of the current document.
    static void RefreshAllGroups();
    // RefreshTargetDisplay on the referenced group of the current document.
    static void RefreshTargetDisplayByRef(const TargetRef& ref);

private:
    ContainerTargetArray m_targets;
    ModelessDialogTracker m_pointListTracker;
    WeightWrapper m_weights;
    ReportOptionsXYZUncert m_reportOptions;
    bool m_showAll = false;
    BKWObArray<MovingStuff> m_moveStates;
    struct ShownPositionCache {
        ShownPositions shown;
        std::uint64_t madeAt = 0;
        std::uint64_t askedAt = 0;
        bool made = false;
    };
    mutable ShownPositionCache m_shownCache;
};
