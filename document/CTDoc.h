#pragma once
// The job document: it owns the object database and the job-wide services through which commands
// reach the job, and it is told of every change to the database's items so that the references it
// keeps stay right.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "document/database/BlobRef.h"
#include "document/database/CollectionRef.h"
#include "document/display/Light.h"
#include "document/display/PresetViewArray.h"
#include "gdt/InspAutoFilter.h"
#include "instruments/WatchItemList.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/ProcessLock.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "olmarek/packets/VXIPWeatherWrap.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/doc/CDocument.h"
#include "platform/ui/LogFont.h"

class AddInstrumentOptions;
class CDWordArray;
class CObject;
class CStringArray;
class DatumBucket;
class AnnotationRef;
class DTransCopyObjectsHandler;
class DTransMoveObjectsHandler;
class CDWordArray;
class CWordArray;
class CWnd;
struct CadFace;
struct ThicknessRay;
struct CADFlags;
class GDTEditorMgr;
class FeatureCheckBlobSelectionHandler;
class GDTFeatureSelectionHandler;
class GDTAnnotationSelectionHandler;
class GenVec;
class MPObjectName;
class ObjectCluster;
class CloudsToObjectsRel;
class PointToObjectRel;
class PointToPointRel;
class FrameToFrameRel;
class GroupToGroupRel;
class ObjectToObjectDirectionRel;
class PointsToObjectsRel;
class ReportOptionsABDelta;
class ReportOptionsAxis;
class ReportOptionsFrame;
class ReportOptionsInstrument;
class ReportOptionsXYZUncert;
class SubSampler;
struct CloudPoint;
struct CRuntimeClass;
class CalloutWrapper;
class CollectionReports;
class CCmdUI;
class CloudDisplayProps;
class CloudThinner;
class CTESettings;
class CTView;
class ColorObOpt;
class FileLock;
class FitReportItem;
class FitSummary;
class GeomFit;
class GeomRelTypeBase;
class GFitProfileWrapper;
class GLBackground;
class GridOptions;
class CGXPrintDevice;
class HiddenPointBar;
class Relationship;
class WhereIsThePoint;
class IMeasWrap;
class TarvoUncertaintyField;
class UncertaintyStatistics;
class PresetView;
class ProjectorCommandItem;
class ProjectorRouter;
class ScaleBarWrapper;
class PlanWorkbooks;
class ShotGraphicsOptions;
class StrakelModuleWrapper;
class KelvorModuleWrapper;
class GenFitModuleWrapper;
class SurfProjOpts;
class ShapeManager;
class FramesByPointsAndVectors;
class Guide;
class TessOptions;
class TextBox;
class ToleranceColorZones;
class UserDefaultParameters;
class VectorContainer;
class VectorContainerDisplayOpt;
class VectorRef;
class WatchConfiguration;
class WorkingColorWrapper;
class SurfAnalysisShape;
class Ball;
class Cylinder;
class AutoCorrespondVectors;
class Blob;
class Collection;
class VectorTolerance;
class CollectionArray;
class CollectionFolder;
class BestFitOperationWrapper;
class ScalingTransform;
class Container;
class Circle;
class BSCurve;
class IwBSplineCurve;
struct IwVector3d;
class TrimmedSurf;
class IwBrep;
class SurfAnalysisShape;
class ObjectColor;
class Line;
class DMCF;
class Plane;
class DBestFitPoints;
class DPts2SurfFitOptions;
class GSIPt2SurfFitTest;
class DStreamAutoMeas;
class DStreamAutoMeasListPts;
class StreamAutoMeasDialog;
class DSyncMeas;
class DQuickAlign;
class DSyncMeasPoll;
class DMultiMeasure;
class BuildWrapper;
class CribSheetProcessHandler;
class DTheoMonitor;
class DBig;
class BigEntry;
class WatchArrowWrapper;
class WatchItem;
class VXIPInfo;
class CTEMaterialList;
class DatabaseItem;
class GDTFeatureBase;
class DatumBucket;
class FeatureCheckRef;
class GDTCheckBase;
class GDTDatumAlignmentCheck;
class Instrument;
class LaserProjector;
class InstrumentRef;
class RelationshipRef;
class CalloutViewRef;
class MeasurementRef;
class MergeHelper;
class EmbeddedFile;
class MPStep;
class MPVectorName;
class MPPointName;
class SelectionWrapper;
class VXRobotWrapper;
class Target;
class PolySurf;
class TargetIndex;
class TargetRef;
class VectorArray;
class TargetRemoval;
class VereRivoz;
class Vector2D;
class CMapPtrToPtr;
class VXLayerManager;
class WeatherMan;

class CTDoc : public CDocument {
    DECLARE_DYNCREATE(CTDoc)
public:
    // A workbook a plan step opened, and a value a step writes into it (plans/PlanWorkbooks.h).
    class MPExcelWorkbook;
    struct MPWorkbookValue;
    CTDoc();
    ~CTDoc() override;

    // Refresh requests: the job tree re-synchronises its nodes (UpdateTree) or only repaints
    // (RepaintTree); the 3-D view redraws (UpdateView).
    void UpdateTree();
    void UpdateView();
    void UpdateTreeAndView();
    void RepaintTree();
    void RepaintTreeAndUpdateView();
    void RefreshMainFrameCaption(bool refreshTreeBar);

    // Asks for the name of a new collection (proposing the next free one) and whether it becomes the
    // active collection; on OK adds it as the last collection without filing it in a folder.
    bool NewCollection();
    // The objects or instruments moved to the collection the operator picks ("Select Collection",
    // opened on the active one); those already there stay. False on Cancel (CTDocRelocate.cpp).
    bool RelocateObjectsCommand(const BKWObArray<BlobRef>& objects);
    bool RelocateInstrumentsCommand(const BKWObArray<InstrumentRef>& instruments);
    // The modal collection fit of the picked collections.
    void MoveCollectionsByRelationships(const BKWObArray<CollectionRef>& collections);
    // Quick report of one item; false when the item has no report table or it could not be generated.
    bool QuickReportItem(DatabaseItem* item, int first, int second);
    // "First Group", "Second Group": the quick report of a group-to-group comparison of the two
    // picked groups; the comparison is not part of the job (CTDocQuickReportGroups.cpp).
    void QuickReportGroupToGroup();
    // An object by collection name (blank: the active collection), object name and kind.
    bool FindObject(const CString& collection, const CString& name, const CRuntimeClass* kind, BlobRef& found);

    // Told by the object database before an item is deleted and after items were removed or moved.
    void OnItemDeleting(DatabaseItem* item);
    void OnCollectionRemoved(const CollectionRef& removed);
    // An instrument left the job; true when a crib sheet was bound to it.
    bool OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnMeasurementRemoved(const MeasurementRef& removed);
    void OnObjectRemoved(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);
    void OnObjectChanged(const BlobRef& changed);
    void OnTargetRemoved(const TargetRemoval& removed);
    void OnTargetsReordered(const TargetRef& first, const TargetIndex& second);
    // Collections of another job were merged in: references follow the merge's conversion tables.
    void OnJobMerged(MergeHelper& tables);
    // The callout pages follow a removed or moved callout view.
    void OnCalloutViewRemoved(const CalloutViewRef& removed);
    void OnCalloutViewMoved(const CalloutViewRef& from, const CalloutViewRef& to);

    CollectionArray& GetDatabase() const { return *m_pCollections; }
    CalloutWrapper& GetCalloutManager() const { return *m_pCallouts; }
    // ---- Report services (CTDocReports.cpp) ----
    // The report documents of temporary reports; emptied with the job's contents.
    CollectionReports& GetTemporaryReports() const { return *m_pJobReports; }
    // Adds a copy of the file to the collection's embedded files under a name made unique there and,
    // unless noOpen, opens the new item; false when the file cannot be read.
    bool EmbedFileAs(Collection* collection, const CString& name, const CString& path, bool noOpen);
    // "File as Embedded File": a file the operator chooses, embedded in the collection.
    bool EmbedFile(Collection* collection);
    // ---- end of report services ----
    // The top of the job tree's collection folders.
    CollectionFolder& GetRootFolder() const { return *m_pCollectionFolders; }
    // The folder a path of names separated by ":" leads to from the root (CTDocFolderPaths.cpp): each
    // name is searched from the current folder itself down through the folders below it, and a
    // folder named without its outer blanks is made inside the current one when none matches. Empty
    // names are skipped; false for an empty path.
    bool FindOrCreateFolderPath(const CString& path, CollectionFolder*& folder);
    VXLayerManager& GetLayerManager() const { return *m_pLayerManager; }
    // View > "Layer Manager": the modeless layer manager, then the tree repainted and the view redrawn.
    void ShowLayerManager();
    bool GetShowPoints() const { return m_bShowPoints != 0; }
    void SetShowPoints(bool show) { m_bShowPoints = show ? 1 : 0; }
    bool GetHideEmptyCategories() const { return m_bHideEmptyCategories; }
    void SetHideEmptyCategories(bool hide) { m_bHideEmptyCategories = hide; }
    // While set, the job tree leaves out the embedded plans that are subroutines.
    bool GetHideSubroutines() const { return m_bEmbeddedPlanOption; }
    void SetHideSubroutines(bool hide) { m_bEmbeddedPlanOption = hide; }
    bool GetMeasurementsChanged() const { return m_bMeasurementsChanged != 0; }
    void SetMeasurementsChanged(bool changed) { m_bMeasurementsChanged = changed ? 1 : 0; }
    const BlobRef& GetWorkingFrameRef() const { return *m_pWorkingFrameRef; }
    // The working frame's placement (working to world).
    const Transform& GetWorkingTransform() const { return m_workingTransform; }
    // Its inverse, kept beside it (world to working).
    const Transform& GetWorkingTransformInverse() const { return m_workingTransformInverse; }

    // ---- Working frame and coordinate services (CTDocWorkingFrame.cpp) ----
    // Conversions between world coordinates and those of the working frame.
    void ToWorking(const Vector& world, Vector& working) const;
    void ToWorkingRot(const Vector& world, Vector& working) const;
    void FromWorking(const Vector& working, Vector& world) const;
    void FromWorkingRot(const Vector& working, Vector& world) const;
    void ToWorkingTransform(const Transform& world, Transform& working) const;
    void FromWorkingTransform(const Transform& working, Transform& world) const;
    // A motion's translation and fixed-angle rotation seen in the working frame.
    void GetMotionInWorkingFrame(const Transform& motion, Vector& translation, Vector& rotation) const;
    // The same against a frame of the job, never mirrored; false, outputs untouched, when the
    // reference designates no frame.
    bool ToFrame(const Vector& world, Vector& local, const CollectionRef& frame) const;
    bool ToFrameRot(const Vector& world, Vector& local, const CollectionRef& frame) const;
    bool GetMotionInFrame(const Transform& motion, const CollectionRef& frame, Vector& translation,
                          Vector& rotation) const;
    bool ToFrameTransform(const Transform& world, Transform& local, const CollectionRef& frame) const;
    bool IsWorkingLeftHanded() const { return m_bWorkingLeftHanded != 0; }
    // The object the working-frame reference designates, or null.
    Blob* GetWorkingFrameObject() const;
    // The frame becomes the working frame (mirrored when left-handed); false, nothing changed, when
    // the reference designates no frame. A change of frame is logged.
    bool ApplyWorkingFrame(const BlobRef& frame);
    // ApplyWorkingFrame, then what shows working coordinates is refreshed.
    bool SetWorkingFrame(const BlobRef& frame);
    // After the working frame changed: the caption, the tree's category folders, watches, point groups,
    // object dialogs and quick reports.
    void RefreshAfterWorkingFrameChange();
    // The first pick of the selection becomes the working frame.
    void SetWorkingFrameFromSelection();
    // The names of the active collection's frames, in list order.
    void GetFrameNames(CStringArray& names) const;
    // A new frame of the active collection with the transform, the name and the new-object colour.
    BlobRef& AddNamedFrame(BlobRef& added, const Transform& transform, const CString& name);
    // The working frame was removed: a new identity frame "Default WORLD" becomes the working frame.
    void ReplaceRemovedWorkingFrame();
    // ---- end of working frame and coordinate services ----

    // ---- Geometry fits (CTDocGeomFit.cpp) ----
    // Fits a shape of the fit type (0 sphere, 1 circle, 2 plane, 3 paraboloid, 4 cylinder, 5 cone,
    // 6 line, 7 ellipse) to the points and makes what its profile asks; true when a shape was fitted.
    bool FitGeometry(Collection* target, int fitType, BKWObArray<TargetRef>& points, BlobRef& result, int showDialog,
                     CString profileName, CString objectName, double tolerance, Blob* refitObject,
                     bool* ignoreOutOfTolerance, FitSummary* summary);
    // Refits the object's shape to the points, started from the object, into a new object.
    bool RefitGeometry(Blob* object, BKWObArray<TargetRef>& points, int showDialog);
    bool ShowGeometryFitResults(Collection* target, GeomFit* fit, CString& objectName, BKWObArray<TargetRef>& points,
                                BlobRef& result, bool& bypassDialog, bool& ignoreOutOfTolerance, double tolerance);
    // The job object of the fit's profile kind, set from the fit and added to the collection.
    bool CreateObjectFromFit(Collection* target, GeomFit* fit, BlobRef& result, bool newColour);
    // Copies the asked number of the points, spread as far apart as possible, into a group.
    void ExtractSpacedPoints(BKWObArray<TargetRef>& points);
    // Appends the stored position of each referenced point, in list order and job coordinates;
    // a reference to no point adds nothing. Returns the number of references in the list.
    unsigned CollectTargetPositions(const BKWObArray<TargetRef>& points, VectorArray& positions) const;
    // The normalised average probing direction of the point's active measurements; false without.
    bool GetAverageShotDirection(const TargetRef& point, Vector& direction) const;

    // ---- Point constructions from points and planes (CTDocPointConstructions.cpp) ----
    // Points where the polyline of the picked group's points crosses the picked plane.
    void ConstructPlaneSectionCrossing();
    // Copies of the picked points moved along the picked object's direction.
    void ShiftPointsInDirection();
    // Copies of the picked points moved radially and along Z in the picked object's frame.
    void ShiftPointsCylindric();
    // Copies of the picked points in a new group, named after their groups.
    void CopyPointsToNewGroup();
    // A grid of points in the frame's XY plane (counts below 1 count as 1).
    void LayoutPointGrid(const Transform& frame, const CString& group, const CString& prefix, double xMin, double xMax,
                         int xCount, double yMin, double yMax, int yCount);
    // One group per point with an uncertainty field: the point and its field's samples.
    void CreateUncertaintyFieldPoints(const BKWObArray<TargetRef>& points);

    // ---- Vector group merge and points-to-circle deviations (CTDocPointsToCircle.cpp) ----
    // A new vector group with copies of the vectors of the picked vector groups.
    void MergeVectorGroups();
    // Asks for the deviation groups to make, then makes them.
    void QueryPointsToCircle(const BlobRef& circle, const BKWObArray<TargetRef>& points);
    // The radial, planar and combined deviations of the points from the circle as vector groups (a
    // blank name makes no group), scaled so the largest is the percentage of the radius (0: none).
    bool ComputePointsToCircle(const BlobRef& circle, const BKWObArray<TargetRef>& points, bool inside,
                               double scalePercentage, const CString& radialName, const CString& planarName,
                               const CString& combinedName);

    // ---- Object colours (CTDocObjectColors.cpp) ----
    // Gives each existing object of the list the colour; the caller refreshes the view.
    void SetObjectsColor(const BKWObArray<BlobRef>& objects, const ObjectColor& color);
    // Body of "Select Objects (ENTER when done)" of Set Objects to Working Color: the picked objects
    // take the working colour as it stands.
    void ApplyWorkingColorToSelection();

    // ---- Scaled copies about a frame (CTDocScalePoints.cpp, CTDocScaleVectorGroups.cpp) ----
    // Picks: the frame, the point group; "Scale Points" gives the factors and the new group's name.
    void ScalePointsCommand();
    // A new group of the active collection with the source's points scaled per frame axis; false when
    // the name is taken.
    bool ScaleGroupCopy(const Blob& frame, const Container& source, const Vector& factors, const CString& name);
    // Scaled copies of the vector groups after "Scale Vector Groups"; false on Cancel or without groups.
    bool ScaleVectorGroupsCopy(const BlobRef& frame, const BKWObArray<BlobRef>& groups);
    // ---- Scaling objects in place (CTDocScaleObjects.cpp) ----
    // The factor comes from the temperature compensation dialog; the objects grow about the working
    // frame's origin.
    void ScaleObjects(const BKWObArray<BlobRef>& objects);
    // Each object's placement and dimensions scaled by the factor about the centre; logged.
    bool ScaleObjectsAbout(const BKWObArray<BlobRef>& objects, double factor, const Vector& centre,
                           const CString& description);

    // ---- Vector deletion (CTDocDeleteVectors.cpp) ----
    // Deletes the vectors (after the operator confirms, when asked), each once, and logs the count.
    void DeleteVectors(const BKWObArray<VectorRef>& vectors, bool confirm);

    // ---- Vector group comparisons (CTDocVectorGroupCompare.cpp) ----
    // A new vector group of the active collection ("*" appended to the name while a vector group has
    // it): one vector per pair of a point of A and a point of B of matching names, from A's point to
    // B's. Opens its properties when asked; true.
    bool MakeGroupToGroupVectors(const BlobRef& groupA, const BlobRef& groupB, const CString& name,
                                 bool openProperties);
    // Query "whiskers" from the picks (relationships/QueryVectorGroups.cpp), each a new vector group
    // of the active collection in the next working colour; missing picks or an empty group do nothing.
    // From the picked reference point to each point of the point list, named after the points.
    void MakePointsToSinglePointVectors();
    // From the picked point to each point of the picked group.
    void MakeGroupToPointVectors();
    // Between the two picked groups' like-named points, as a group named "A-B"; opens its properties.
    void MakeGroupToGroupVectorsCommand();
    // Vector groups built from the picks (document/constructions/CTDocVectorGroupsFromPicks.cpp).
    // Copies of the picked vectors in a new group named by the operator; false when none is picked.
    bool MakeVectorGroupFromVectors(const BKWObArray<VectorRef>& vectors);
    // Each point of the picked group measured along the picked vector group's like-named vector,
    // from its base point, into a new group named by the operator.
    void ProjectGroupOntoVectors();
    // A new group "ProbingDirections": one vector per point along its average shot direction.
    void VectorsFromProbingDirections(const BKWObArray<TargetRef>& points);
    // Each object among the picks takes a default name from its type, unique in its collection;
    // other picks are skipped.
    void AssignUniqueNames(const BKWObArray<CollectionRef>& picks);
    // "Pattern for Rename", then RenamePoints with its pattern and starting value.
    void RenamePointsByPattern(const BKWObArray<TargetRef>& points);
    // Point i of the list (from 0) is renamed to the pattern with every "%d" and "%D" replaced by
    // start + i; a pattern without either gets "-%d" appended. An entry that is no point keeps its
    // number unused. An empty list or pattern renames nothing.
    void RenamePoints(const BKWObArray<TargetRef>& points, const CString& pattern, int start);
    // A new vector group of the named collection (found or made; blank: the active one) holding, for
    // each reference vector and each vector of the groups whose base lies within the radius of the
    // reference's base, the vector's deviation relative to the reference's, coloured against the
    // tolerance. Named resultName, or after the first group without one. False when a list is empty.
    bool AreaProfileCheck(const BKWObArray<VectorRef>& references, const BKWObArray<BlobRef>& groups, double radius,
                          double tolerance, const CString& collection, const CString* resultName);

    // ---- Projection options (CTDocProjectionOptions.cpp) ----
    // Edits the options in "Query Point To Surface Options"; 1 on OK (copied back), 0 on Cancel. The
    // mode (one output, no results prefix: the plan form) is kept in the job's own options.
    int EditProjectionOptions(SurfProjOpts& options, bool singleChoice);
    // Queries of the picks against objects (surfacing/QueryPointsToObjects.cpp): the job's options are
    // prepared and edited, then the deviations are recorded as the groups they choose; Cancel or no
    // picked point (cloud, object) does nothing.
    void QueryPointsToObjects();
    void QueryPointsToCurves();
    void QueryCloudsToObjects();

    // ---- Frame constructions (CTDocFrames.cpp) ----
    // A new frame of the active collection named "Frame <position>" (made unique); its property
    // dialog opens for every caller.
    BlobRef AddNumberedFrame(const Transform& placement, BYTE leftHanded, const CStringArray* notes);
    // A new frame of the collection (null: the active one). An empty name becomes "Frame"; the name
    // is made unique among the collection's frames.
    BlobRef AddFrame(const Transform& placement, CString& name, int openProperties, const CStringArray* notes,
                     BYTE advanceColour, Collection* collection = nullptr);
    // Frames from the first three point picks: origin, axis point, plane point. A blank name
    // becomes "Frame". Coincident or collinear picks are refused with a message; true when made.
    bool FrameFrom3PointsXY(CString& name, int openProperties);
    bool FrameFrom3PointsXZ(CString& name, int openProperties);
    bool FrameFrom3PointsYX(CString& name, int openProperties);
    bool FrameFrom3PointsYZ(CString& name, int openProperties);
    bool FrameFrom3PointsZX(CString& name, int openProperties);
    bool FrameFrom3PointsZY(CString& name, int openProperties);
    // Origin and X axis from two picks, Z turned about X towards the working frame's Z.
    void FrameFrom2PointsZVertical();
    // The frames of the Y, YX, the Z, ZX and the Z, ZY orders from origin, axis point, plane point;
    // false, transform untouched, when the points do not span a plane.
    static bool TransformFrom3PointsYX(const Vector points[3], Transform& transform);
    static bool TransformFrom3PointsZX(const Vector points[3], Transform& transform);
    static bool TransformFrom3PointsZY(const Vector points[3], Transform& transform);
    // ---- end of frame constructions ----

    // ---- Moving, copying and mirroring objects (CTDocMoveObjects.cpp) ----
    // Picks: two points, then the objects, moved or copied by the second point minus the first.
    void TranslateObjectsByPointDelta(bool copy);
    // Applies the motion to the objects or to copies of them in the collection (null: the active
    // one); 0 for an empty list.
    int TransformObjects(bool copy, const BKWObArray<BlobRef>& objects, const Transform& motion,
                         Collection* target);
    // Copies keep their placement and get names unique in the named collection, made when missing.
    void CopyObjectsToCollection(const BKWObArray<BlobRef>& objects, const CString& collection);
    // A copy of the object added to its own collection; copy designates it (left invalid when the
    // object cannot be copied).
    BlobRef& CopyObject(BlobRef& copy, const BlobRef& object);
    // A copy of the object added to the collection; copy designates it (left invalid when the object
    // or the collection is missing, or the object cannot be copied).
    BlobRef& CopyObjectToCollection(BlobRef& copy, const BlobRef& object, const CollectionRef& collection);
    // Body of "Select Object to Copy": a copy of the first pick, its properties opened at once.
    void CopySelectedObject();
    // Picks: a frame, then the objects; the operator chooses the frame's mirror plane.
    void MirrorObjectsMove();
    void MirrorObjectsCopy();
    // Reflects the objects (or copies of them) through the frame's XY (0), XZ (1) or YZ (other)
    // plane. Copies get unique names; kinds that cannot be mirrored are named to the operator.
    void MirrorObjects(Blob& frame, bool copy, int plane, const BKWObArray<BlobRef>& objects);
    // Staged picks: the source and destination frames; picks: the objects, carried from their pose
    // relative to the source to the same pose relative to the destination in animated steps, then
    // kept or restored as the operator answers.
    void MoveObjectsFrameToFrame();
    // Picks: the objects (or fresh copies of them), moved live by the transforms the operator
    // applies in the "Move Objects" / "Copy Objects" transform dialog.
    void MoveObjects();
    void CopyObjects();
    DTransMoveObjectsHandler& GetMoveObjectsHandler() const { return *m_pMoveHandler; }
    DTransCopyObjectsHandler& GetCopyObjectsHandler() const { return *m_pCopyHandler; }
    // ---- end of moving, copying and mirroring ----

    // ---- best fit of point groups (CTDocBestFit.cpp) ----
    // Hook before commands that change the job; saves nothing.
    int AutoSaveBeforeAction() { return 0; }
    // Picks: the nominal group, then the actual group. The dialog fits them; the options dialog then
    // chooses what the motion moves (the actual group, picked objects and instruments) or creates.
    void BestFitPointsToPoints();
    // Pairs the groups' points by name into the dialog, in working-frame coordinates, with weights
    // recalled from the groups; false for a left-handed working frame or fewer than 3 pairs.
    bool BuildBestFitPairs(DBestFitPoints& dialog, Container* nominals, Container* actuals,
                           bool announceRecalledWeights);
    // After an accepted fit: the nominal copy group and the stored weights the dialog's options ask for.
    void StoreBestFitNominalsAndWeights(DBestFitPoints& dialog, Container* nominals, Container* actuals);
    // The pairs of a relocation fit: the same-named points of the groups whose nominal carries the anchor
    // mark; false for a left-handed working frame or 2 pairs or fewer.
    bool PrepareBestFitPoints(DBestFitPoints& dialog, Container* nominals, Container* measured,
                              bool announceRecalledWeights);
    // After the dialog was accepted: its deviations and statistics, and what its options store with the groups.
    void ComputeBestFitPoints(DBestFitPoints& dialog, Container* nominals, Container* measured);
    // Applies the best-fit record's motion to the picked objects, then starts instrument picking when the
    // record moves instruments.
    void TransformSelectedObjects();
    // Applies the record's motion (and scale factor, when asked) to the picked instruments.
    void TransformSelectedInstruments();
    // Restores every object and instrument of the record to the placement saved when its move began.
    void UndoLastBestFit();
    BestFitOperationWrapper& GetBestFitOperation() { return *m_pLastBestFit; }
    // Best fit of one point group onto another without picks (BestFitGroups.cpp), in the best-fit dialog or
    // directly; the groups do not move and the best-fit record is left alone. A positive incoming
    // *toleranceInMaxOut is the fit's tolerance; afterwards it holds the largest deviation of the used pairs.
    // The motion in job coordinates and its scale, and (when asked) the working-frame rigid motion.
    bool BestFitGroupToGroup(Blob* nominalGroup, Blob* actualGroup, int showDialog, Transform* worldMotion,
                             double* scale, double* toleranceInMaxOut, double* rms, int allowScale,
                             Transform* workingMotion);
    // The same with the scale kept in the motions: in job coordinates, and (when asked) about the working frame.
    bool BestFitGroupToGroupScaled(Blob* nominalGroup, Blob* actualGroup, int showDialog,
                                   ScalingTransform* worldMotion, double* toleranceInMaxOut, double* rms,
                                   int allowScale, Transform* workingMotion);
    // ---- end of best fit of point groups ----

    // ---- Fits of points and clouds onto objects (fitting/CTDocPointsToObjectsFit.cpp) ----
    // The picked points onto the picked objects, interactively with the results shown.
    void FitPointsToObjectsFromSelection();
    // The offset and options dialogs (interactive), the chosen points as fit points, then the fit.
    void FitPointsToObjects(const BKWObArray<BlobRef>& objects, const BKWObArray<TargetRef>& points,
                            int interactive, int showResults, Transform* outTransform, double* outMax,
                            double* outRms);
    // The clouds' displayed points, thinned as the options say, onto the objects; false when no fit ran
    // or its results were not accepted.
    bool FitCloudsToObjects(const BKWObArray<BlobRef>& clouds, const BKWObArray<BlobRef>& objects,
                            int interactive, int showResults, Transform* outTransform, double* outMax,
                            double* outRms);
    // The fit over a nearest-object index of the objects; the motion becomes the job's last best fit,
    // is logged and shown, and (interactive) the operator picks what it moves.
    bool RunPointsToObjectsFit(GSIPt2SurfFitTest& fit, DPts2SurfFitOptions& options,
                               const BKWObArray<BlobRef>& objects, int interactive, int showResults,
                               Transform* outTransform, double* outMax, double* outRms);
    // RunPointsToObjectsFit, or with surfaceFit the second half of FitPointsToSurfaces: neither timed
    // nor logged, its results titled for surfaces.
    bool RunPointsToObjectsOrSurfacesFit(GSIPt2SurfFitTest& fit, DPts2SurfFitOptions& options,
                                         const BKWObArray<BlobRef>& objects, int interactive, int showResults,
                                         Transform* outTransform, double* outMax, double* outRms, bool surfaceFit);
    // The plan commands' fit of points onto surfaces: as FitPointsToObjects, with "SurfFit.txt" as
    // the proposed output file; false when no fit ran or its results were not accepted.
    bool FitPointsToSurfaces(const BKWObArray<BlobRef>& objects, const BKWObArray<TargetRef>& points,
                             int interactive, int showResults, Transform* outTransform, double* outMax,
                             double* outRms);
    // The clouds' point counts at the job's display stride, summed.
    // Pre-fits the points onto their paired surface points, then fits them onto the surfaces from there;
    // the motion, the RMS and largest absolute deviation. Nothing is stored or logged.
    bool FitPointsToPairedSurfacePoints(const BKWObArray<TargetRef>& points, const VectorArray& surfacePoints,
                                        const BKWObArray<BlobRef>& surfaces, Transform* outTransform, int askOffsets,
                                        double* outRms, double* outMax);
    int CountVisibleCloudPoints(const BKWObArray<BlobRef>& clouds) const;
    // Each object's text report into the job's Word report (asked for when none is open); 0 without
    // a report (fitting/CTDocWordReportObjects.cpp).
    int AppendObjectsToWordReport(const BKWObArray<BlobRef>& objects);

    // ---- Locating instruments (CTDocLocate.cpp) ----
    // Every locate records the located instrument before moving it; only the last one can be undone.
    void RecordLastLocated(const InstrumentRef& instrument);
    const InstrumentRef& GetLastLocatedInstrument() const { return *m_pUndoInstrument; }
    // Picks: the instrument, then the nominal group. Opens the locate-by-nominals dialog with a new group name.
    void LocateInstrumentByNominals();
    // Opens the modeless locate-by-nominals dialog for the instrument (the collection of the measured group
    // may be null: the active one); false, bringing the open one forward, when the instrument is already
    // being located.
    bool OpenLocateByNominals(const InstrumentRef& instrument, const BlobRef& nominals, const CString& groupName,
                              double tolerance, int resultTag, int autoMeasure, const CollectionRef* collection);
    // Picks: the instrument, the reference group. Opens the drift check with a new group name.
    void DriftCheckFromSelection();
    // Opens the modeless drift check of the instrument against the reference group (the collection of the
    // drift group may be null: the active one); false, bringing the open one forward, when the instrument
    // is already being checked.
    bool StartDriftCheck(const InstrumentRef& instrument, const BlobRef& reference, const CString& groupName,
                         double tolerance, int resultTag, const CollectionRef* collection);
    // Picks: the instrument, the nominal group. Opens the auto-correspond-to-closest window with a new group
    // name.
    void AutoCorrespondClosestFromSelection();
    // Opens the instrument's modeless window that names every new measurement after the closest point of
    // the nominal group and files it in the actuals group (the collection may be null: the active one);
    // false, bringing the open one forward, when the instrument has one open.
    bool StartAutoCorrespondClosest(const InstrumentRef& instrument, const BlobRef& nominals, const CString& groupName,
                                    int resultTag, const CollectionRef* collection);
    // The instrument and the nominal point or vector group it picked: resets the instrument's proximity settings,
    // asks for the mode's settings and starts the auto-correspond mode with proximity trigger; false when refused
    // or cancelled.
    bool AutoCorrespondProximityFromSelection(const InstrumentRef& instrumentRef, const BlobRef& nominalsRef);
    // Starts the instrument's auto-correspond mode with proximity trigger on a nominal point or vector group
    // (lengths in job units; a blank vector group name makes none; the collection may be null: the active
    // one); false when the object is neither.
    bool StartAutoCorrespondProximity(const InstrumentRef& instrument, const BlobRef& nominals,
                                      const CString& resultsGroup, double pointThreshold, double axisThreshold,
                                      bool project, double rampZone, bool showWatch, const CString& vectorGroup,
                                      bool makeUnmeasured, const CollectionRef* collection);
    // Picks: the instrument, the source frame, the destination frame.
    void LocateInstrumentFrameToFrame();
    // Moves the instrument so that what stood at the source object's placement stands at the destination's.
    bool MoveInstrumentFrameToFrame(Instrument& instrument, const Blob& source, const Blob& destination);
    // The world transform expressed in the frame's coordinates, inverse(frame placement) x world; false
    // when the reference is not a frame.
    bool ExpressTransformInFrame(const Transform& world, Transform& inFrame, const BlobRef& frame) const;
    // Picks: the instrument, the nominal group, the measured group. Best-fits them and moves the instrument.
    void LocateInstrumentByBestFit();
    // ---- The plane, line and point (3-2-1) frame (CTDocPlaneLinePoint.cpp) ----
    // The frame (to world) whose plane axis is the normal of the plane fitted to the plane points (each at
    // its value along that axis), whose line axis is the fitted line projected into the plane, and in which
    // the locator point reads its values on the two other axes; with the report lines. False, nothing
    // written, when the axes are equal or a fit fails.
    bool ComputePlaneLinePointTransform(int planeAxis, const VectorArray& planePoints, const GenVec& planeValues,
                                        int planeReverse, int lineAxis, const VectorArray& linePoints,
                                        int lineReverse, const Vector& locator, const Vector& locatorValues,
                                        Transform& result, CStringArray& report) const;
    // Picks: the locator point, the line points, the plane points. A new frame from the dialog's result.
    void ConstructPlaneLinePointFrame();
    // Picks: the instrument, the measured locator point, line and plane points. Moves the instrument so that
    // the frame they define is the working frame.
    void LocateInstrumentPlaneLinePoint();
    // ---- The frame from three planes (CTDocThreePlaneFrame.cpp) ----
    // The frame (to world) whose axis of the primary's role (0 X, 1 Y, 2 Z) is the primary plane's normal,
    // whose axis of the secondary's role is the secondary normal made perpendicular to it, and whose origin
    // lies, along each axis, at that role's value from the plane of that role. Always 1.
    int ComputeFrameFrom3Planes(Blob& primary, int primaryRole, double primaryValue, Blob& secondary,
                                int secondaryRole, double secondaryValue, Blob& tertiary, int tertiaryRole,
                                double tertiaryValue, Transform& result);
    // Picks: the X, Y and Z planes. A new frame from the dialog's values and priorities.
    void ConstructFrameFrom3Planes();
    // Picks: the instrument, the X, Y and Z planes. Moves the instrument so that their frame is the working
    // frame.
    void LocateInstrumentBy3Planes();
    // ---- Streamlined automatic measurement (CTDocMeasureStream.cpp) ----
    // Opens the modeless walk of the instrument through the group's points into the measured group (of
    // the collection, or the active one when null); stepIndex is a waiting plan step or -1.
    DStreamAutoMeas* StartStreamAutoMeasure(const InstrumentRef& instrument, const BlobRef& group,
                                            const CString& measuredGroup, int stepIndex = -1,
                                            Collection* collection = nullptr);
    // Picks: the instrument and the group; the operator names the measured group ("_meas" offered).
    void StreamAutoMeasureFromSelection();
    // The same walk through a list of points.
    DStreamAutoMeasListPts* StartStreamAutoMeasurePoints(const InstrumentRef& instrument,
                                                         const BKWObArray<TargetRef>& points,
                                                         const CString& measuredGroup, int stepIndex = -1);
    // The open streamlined window of either kind.
    StreamAutoMeasDialog* GetStreamAutoMeas() const { return m_pStreamAutoMeasDialog; }
    void SetStreamAutoMeas(StreamAutoMeasDialog* dialog) { m_pStreamAutoMeasDialog = dialog; }
    // The document's modeless windows (master-slave, polling, theodolite monitor, "Big Text",
    // multi-measure, streamlined, time-lapse) work on the job: they close when the job goes or is replaced.
    void CloseMeasurementWindows();
    // The fit/query report, composite-core, multi-instrument and quick-align dialogs close with the job.
    void CloseDialogTrackers();

    // ---- Instrument services (CTDocInstrumentServices.cpp) ----
    // Picks: the instrument, the vector group. Asks the options, then starts multi-measure.
    void StartMultiMeasureFromSelection();
    // Opens the modeless multi-measure window (collection null: the active one); 0, bringing the open
    // one forward, when one is open already.
    int StartMultiMeasure(const BlobRef& vectorGroup, const InstrumentRef& instrument, const CString& resultName,
                          bool actualToNominal, bool projectOntoNormal, double skipAngle, double upperLimit,
                          double lowerLimit, int stepIndex, Collection* collection);
    // The build points mode: selection mode 92, finished in the view, gives it the picked instrument and
    // point group and opens its window (CTDocAutoMeasure.cpp).
    void StartAutoMeasure(CTView& view);
    BuildWrapper& GetBuildWrapper() { return *m_pBuildWrapper; }
    // The job's crib sheet runs.
    CribSheetProcessHandler& GetCribSheetHandler() { return *m_pCribSheetHandler; }
    // The workbooks that plan steps opened, by handle.
    PlanWorkbooks& GetPlanWorkbooks() { return *m_openWorkbooks; }
    DMultiMeasure* GetMultiMeasure() const { return m_pMultiMeasureDialog; }
    void SetMultiMeasure(DMultiMeasure* dialog) { m_pMultiMeasureDialog = dialog; }
    // The saved watch-window style of a name and kind; 1 when found. Empty entries are dropped.
    int FindWatchConfiguration(const CString& name, int kind, WatchConfiguration*& found);
    // Takes the configuration over, replacing a stored one of the same name and kind; 1.
    int StoreWatchConfiguration(WatchConfiguration* configuration);
    // The job's materials, units and precision as the interface programs need them.
    void FillInfoPacket(VXIPInfo& packet) const;
    // Sends the info packet to every instrument whose interface program is connected.
    void BroadcastInfoToInstruments();
    const CTEMaterialList& GetMaterialList() const;
    // The first instrument, collection by collection, whose interface program is connected; the
    // reference is left alone when there is none.
    bool FindFirstConnectedInstrument(InstrumentRef& found) const;
    void BringMainWindowToTop();
    // Adds a quick report page of the item; false when there is none or the quick report bar is hidden.
    bool ShowWorkingFrameQuickReport(DatabaseItem* item);
    // Rebuilds the quick report bar from the job's list of quick-report items, or with none shows
    // the working frame's quick report (command 33244).
    void OnRefreshQuickReports();
    // Every quick report page refills; with rebuild every page counts as stale first.
    void RefreshQuickReports(bool rebuild);
    // A relationship deletes itself: the quick report pages that show it close.
    void OnRelationshipDeleted(Relationship* relationship);
    // Copies the report options into every item of their kinds in every collection: A/B delta options
    // into vector groups and group-to-group relationships, axis options into circles, cylinders, lines
    // and planes, frame options into frames, instrument options into instruments, XYZ options into
    // point groups.
    void ApplyDeltaReportOptionsToAll(const ReportOptionsABDelta& options);
    void ApplyAxisReportOptionsToAll(const ReportOptionsAxis& options);
    void ApplyFrameReportOptionsToAll(const ReportOptionsFrame& options);
    void ApplyInstrumentReportOptionsToAll(const ReportOptionsInstrument& options);
    void ApplyUncertaintyReportOptionsToAll(const ReportOptionsXYZUncert& options);
    // Takes the open quick report pages into the job's list before it is written, unless the
    // pages of the job just opened are not restored yet or this is not the job on show.
    void CaptureQuickReportPages();

    // ---- Observers, watches and pointing (CTDocWatches.cpp) ----
    // Picks: the instrument, the point. The instrument aims at the point; its answer.
    int PointInstrumentAtPoint();
    // A point watch of the instrument; a tolerance of 0 is none; stepIndex is a waiting plan step or -1;
    // zoomView makes the watch steer the views onto the point.
    void AddPointWatch(const InstrumentRef& instrument, const TargetRef& point, double tolerance, int stepIndex,
                       bool zoomView = false);
    void AddPointWatchFromSelection();
    // Picks: the instruments of the origin, the X axis point and the XY plane point. The live frame
    // they define, watched with every reading of the origin instrument (CTDocThreePointWatch.cpp).
    void AddThreePointWatchFrame();
    // A point watch of the instrument that guides it to the point within the drive tolerance (0 is
    // none); the point's own tolerance, when it has one, is taken instead. Its window opens and the
    // tree and view follow.
    void AddGuidePointWatch(const InstrumentRef& instrument, const TargetRef& point, double driveTolerance);
    // The closest of the groups' and the listed points to the live reading.
    void AddClosestPointWatch(const InstrumentRef& instrument, const BKWObArray<BlobRef>& groups,
                              const BKWObArray<TargetRef>& points, double tolerance, int stepIndex);
    void AddClosestPointWatchFromSelection();
    // The closest point under 1000000 job units, the groups' points before the listed ones; ties keep the
    // first met. False when none.
    bool FindClosestPoint(const Vector& position, const BKWObArray<BlobRef>& groups,
                           const BKWObArray<TargetRef>& points, TargetRef& found) const;
    void AddInstrumentWatch(const InstrumentRef& instrument, int stepIndex);
    // The closest projection of the live reading onto the objects, named after the first; a nonzero
    // tolerance replaces the options' one. False for an empty list.
    bool AddObjectsWatch(const InstrumentRef& instrument, const BKWObArray<BlobRef>& objects,
                         const SurfProjOpts& options, double tolerance, int stepIndex);
    // Picks: the instrument, then the objects. Asks the projection options first.
    void AddObjectsWatchFromSelection();
    // Deletes every watch of every instrument and of the theodolite observer, closing their windows.
    void ClearAllWatchWindows();
    // Appends the live read-outs of every instrument of the job; they stay owned by their instruments, so
    // the caller empties the list with RemoveAll. False when there are none.
    bool GetAllWatchItems(BKWObArray<WatchItem>& items) const;
    WatchArrowWrapper& GetWatchArrows() const { return *m_pWatchArrows; }
    // The job's robot model and its calibration (not kept in the job file).
    VXRobotWrapper& GetRobotWrapper() const { return *m_pRobotWrapper; }
    GenFitModuleWrapper& GetGenFitModule() const { return *m_pGenFitModule; }
    // The laser projectors' queue of the watch arrows the view drew last.
    ProjectorRouter& GetProjectorRouter() const { return *m_pProjectorRouter; }
    // Drops every outline point within 0.001 of the point before it (over all outlines, in list
    // order); an outline whose first point goes is joined to the outline before it.
    void JoinProjectionPolylines(BKWObArray<ProjectorCommandItem>& items) const;
    // Every point of the list's outlines from job units to inches; the list's length.
    int ConvertProjectionPointsToInches(BKWObArray<ProjectorCommandItem>& items) const;
    // The outlines of the objects that have any, in list order, cleaned and sent to the projector. 1 when
    // sent, 0 when nothing was to be sent, -1 when the projector did not take them (not connected).
    int ProjectObjectOutlines(LaserProjector& projector, const BKWObArray<BlobRef>& objects);
    // Clears what the projector draws: one empty outline. False when the projector did not take it.
    bool StopProjection(LaserProjector& projector);
    // Picks: the projector, then the objects to project.
    void ProjectObjects();
    // Picks: the projector, then the point group whose points (in inches) it is to align with.
    void AlignProjectorToGroup();
    // Starts painting the instrument's measurements with the projector; false, after telling the
    // operator, when the projector is no laser projector.
    bool PaintMeasurementsWithProjector(const InstrumentRef& projector, const InstrumentRef& instrument);
    // The instrument's interface program measures the vectors of the group into a point group the
    // operator names (" Measured" offered); false when refused, cancelled or not sent.
    bool MeasureBatchOfVectors(const InstrumentRef& instrument, const BlobRef& vectorGroup);
    // Picks: the instrument, then the objects to carry along with its live updates (translation by its
    // live point, or with sixD the rigid motion of its live frame), in the instrument's mover window.
    void MoveObjectsUsingInstrumentUpdates(int sixD);
    // ---- Collimation of two theodolites (CTDocCollimation.cpp) ----
    // Picks: the reference instrument, the moving instrument, the common target and, for baseline kinds 1
    // (scale bar of length d) and 2 (known point), two points. Places the moving instrument from the two
    // sightings; kind 0 takes d as the baseline.
    void Collimate(bool full, int baselineKind, double d, bool zeroAzimuth);
    // The mean sighting of the point by the instrument: theta minus the mean horizontal angle, phi the mean
    // vertical angle (degrees), distance one metre in job units. With several shots the operator chooses;
    // false when there is none or the choice is cancelled or empty.
    bool AverageShotsOfTarget(const InstrumentRef& instrument, const TargetRef& point, double& theta, double& phi,
                              double& distance);
    // ---- Master-slave synchronized measurement (CTDocMasterSlave.cpp) ----
    // Picks: the master and the slave instrument; asks the slave groups' suffix and opens the window.
    void StartMasterSlave();
    DSyncMeas* GetSyncMeas() const { return m_pViewWindowA; }
    void SetSyncMeas(DSyncMeas* window) { m_pViewWindowA = window; }
    // "Polling": brings the open polling window forward, else opens one and keeps it (CTDocSyncPolling.cpp).
    void OpenSyncMeasPolling();
    // The open polling window (it clears this when its window goes), or null.
    DSyncMeasPoll* GetSyncMeasPoll() const { return m_pViewWindowB; }
    void SetSyncMeasPoll(DSyncMeasPoll* window) { m_pViewWindowB = window; }
    // ---- Composite core auto-measurement (CTDocCompositeCore.cpp) ----
    // Picks: the instrument, the vector group of nominals, then the surfaces (trimmed surfaces are used).
    void StartCompositeCoreMeasurement();
    // Opens the "Composite Core Measurement" window unless one is open already.
    void OpenCompositeCoreDialog(const InstrumentRef& instrument, const BlobRef& vectorGroup,
                                 const BKWObArray<BlobRef>& surfaces, const CString& resultsName);
    ModelessDialogTracker& GetCompositeCoreTracker() { return m_compositeCoreTracker; }
    // ---- Objects moved in 6D from several instruments' readings (CTDocMultiInstrumentUpdates.cpp) ----
    // Picks: the instruments, as many points (the i-th followed by the i-th instrument), the objects.
    void MoveObjectsUsingMultipleInstrumentUpdates();
    // The modeless window that moves the objects with the instruments' updates: 1 when opened, 0 when
    // one is open already.
    int OpenMultiInstrumentMove(const BKWObArray<InstrumentRef>& instruments, const BKWObArray<TargetRef>& points,
                                const BKWObArray<BlobRef>& objects);
    // Keeps the one "Transform Using Multiple Instrument Updates" window.
    ModelessDialogTracker& GetMultiInstrumentTracker() { return m_multiInstrumentTracker; }
    // Picks: the camera network, then its point groups; the second list its vector groups.
    void SetCameraNetworkGroups();
    // The theodolite data observer: its window (activated when open), its two watches, a watch of the
    // picked point (mode 88) whose nominal becomes the observer's goal, and the feeding of its watches.
    DTheoMonitor* ShowTheodoliteMonitor();
    void AddTheodoliteObserverPointWatch();
    void AddTheodoliteObserverDataWatch();
    void AddTheodoliteObserverPointWatchTo();
    // Each observer watch whose window is open takes the current point and refreshes; the others go.
    void RefreshTheodoliteObserverWatches();
    DTheoMonitor* GetTheodoliteMonitor() const { return m_pTheoMonitor; }
    void SetTheodoliteMonitor(DTheoMonitor* monitor) { m_pTheoMonitor = monitor; }
    // The observer's current point (world) and its lines.
    CStringArray m_theoObserverLines;

    // Picks: the instrument, then the points. Hands them to the instrument as one batch to measure.
    void MeasureBatchOfPoints();
    // Puts the last located instrument back where it stood before; tells the operator when there is none.
    void UndoLastLocate();
    void OnUpdateUndoLastLocate(CCmdUI* cmdUI);
    // An interactive move of an instrument (CTDocInstrumentMoves.cpp). Begin saves the placement of
    // every object associated with it; Apply (after the instrument took delta times its move-start
    // placement, translation scaled by factor about centre) and Cancel tell its interface program the
    // placement and, with moveObjectsWithInstrument on, carry the associated objects along and recompute
    // the points its measurements observe.
    void BeginInstrumentMove(const InstrumentRef& instrument);
    void ApplyInstrumentMove(const InstrumentRef& instrument, const Transform& delta, double factor, const Vector& centre);
    void CancelInstrumentMove(const InstrumentRef& instrument);

    // ---- end of locating instruments ----

    // The job's angle and distance weights in "Optimization Weighting Values"; true when taken on OK.
    bool EditOptimizationWeights();

    // ---- Exporting clouds to one text file (CTDocCloudExport.cpp) ----
    // The picked clouds, after a save dialog and the question whether to number the points.
    void ExportCloudsToText();
    // CAD export: the picked objects (selection completion) to the file the exporter's save dialog
    // chose, a list of objects, or the whole model. The list and whole-model exports return true
    // when the file was written; otherwise the failure names the file and why it was not.
    void ExportSelectedSTEP();
    void ExportSelectedVDA();
    void ExportSelectedIGES();
    bool ExportSTEPFile(const BKWObArray<BlobRef>& objects, const CString& path, CString& failure);
    bool ExportVDAFile(const BKWObArray<BlobRef>& objects, const CString& path, CString& failure);
    bool ExportIGESFile(const BKWObArray<BlobRef>& objects, const CString& path, CString& failure);
    bool ExportEntireSTEPFile(const CString& path, CString& failure);
    bool ExportEntireVDAFile(const CString& path, CString& failure);
    bool ExportEntireIGESFile(const CString& path, CString& failure);
    // Writes each cloud in turn in working coordinates; separator 1 gives ", ", anything else a
    // blank. False, with "Problem creating file for export" shown, when the file cannot be created.
    bool WriteCloudsToText(const CString& path, const BKWObArray<BlobRef>& clouds, int separator,
                           bool showProgress, bool labels);
    // Polyworks point file of the clouds, after a save dialog; false on Cancel (cad/CTDocPolyworksExport.cpp).
    bool ExportCloudsToPolyworks(const BKWObArray<BlobRef>& clouds);
    // Every point of the clouds, in pick and cloud order, in working coordinates; false when the
    // file could not be written.
    bool WritePolyworksFile(const BKWObArray<BlobRef>& clouds, const CString& path);
    // File > Import > "AIMS TDF": the TDF of a directory the operator chooses read into the job
    // (cad/CTDocAimsImport.cpp).
    void ImportAIMSTDF();
    // 1 when the directory's TDF was read and built; 0 without the library or when it cannot be
    // read. Faces the import added get fresh ids.
    int ImportTDFFromDirectory(const CString* directory);
    // The measured points of the picked collections' datums and checks into the TDF of a directory
    // the operator chooses, with the outcome shown (cad/CTDocAimsExport.cpp).
    void ExportAIMSTDF(const BKWObArray<CollectionRef>& picked);
    // 1 when written; 0 with the reason in error, or for a null directory with error untouched.
    int ExportTDFToDirectory(const BKWObArray<CollectionRef>& picked, const CString* directory, CString& error);

    // ---- Point, mesh and vector group file exports (CTDocFileExports.cpp) ----
    // The picked points as a DXF drawing after a save dialog: a POINT and a TEXT with the name per point.
    void ExportPointsToDXF();
    // Working-frame coordinates in job units; the text stands one inch to the left of its point.
    // False, after "Could not open file.", when the file cannot be created.
    bool WritePointsToDXF(const CString& path, const BKWObArray<TargetRef>& points);
    // The picked points as an Imageware cloud file after a save dialog.
    void ExportIWCloudFile();
    // "x y z" per point in working-frame coordinates, then "**end cloud**". False, after "Could not
    // open the output file!", when the file cannot be created.
    bool WriteIWCloudFile(const CString& path, const BKWObArray<TargetRef>& points);
    // The picked polygonised surface as an STL file after a save dialog; anything else ends quietly.
    void ExportSTLFile();
    // Flag 0 writes the STL variant that the import command without the flag reads.
    bool WritePolySurfSTL(const CString& path, PolySurf& surface, int flag);
    // Pick 0 the laser-radar instrument, then the points: their measurements by it in the fixed
    // columns of the compensation data format, after a save dialog.
    void ExportCompensationData();
    // The counts of data lines written (the reference line included) and of points skipped; false when
    // the file cannot be created.
    bool WriteCompensationData(const CString& path, Instrument& instrument, const BKWObArray<TargetRef>& points,
                               int& written, int& skipped);

    // ---- Deleting objects and points (CTDocDelete.cpp) ----
    // The picked objects, after a Yes.
    void DeleteObjectsCommand();
    // Removes the objects in list order and logs each one's kind and name; an entry repeating a
    // removed object is dropped. Callers refresh the tree.
    void DeleteObjects(const BKWObArray<BlobRef>& objects);
    // Every object of the class (subclasses too) in the collection, after the operator confirms; the
    // working frame stays. Logged; the tree is refreshed.
    void DeleteObjectsByType(const CollectionRef& collection, const CRuntimeClass* objectClass);
    // "Delete CAD Objects by Source": the objects of the CAD files chosen in the source list are
    // deleted and the files leave the list (cad/CTDocCadSources.cpp).
    void DeleteCADObjectsBySource();
    // Deletes the objects of the source and renumbers the later sources; source 0 (objects not read
    // from a CAD file) stays in the list.
    void DeleteObjectsOfSource(WORD source);
    // "Filter By CAD Source": the sources left unselected in the source list are hidden from the
    // view, which then fits the job (cad/CTDocCadSources.cpp).
    void FilterByCADSource();
    // The picked points, after a Yes.
    void DeletePointsCommand();
    void DeleteTarget(const TargetRef& target, bool confirm);
    // Removes the points with one pass of reference upkeep for the whole set; repeated entries
    // count once. Logs the names of the first 100.
    void DeleteTargets(const BKWObArray<TargetRef>& targets, bool confirm);
    // ---- end of deleting objects and points ----

    // ---- Frames and lines from directions, objects and instruments (CTDocFramesFromObjects.cpp) ----
    // Picks: the plane, circle or line giving Z, the origin point, the point that clocks X.
    void FrameNormalToPlane();
    void FrameNormalToCircle();
    void FrameAlongLine();
    // Picks: the origin point, the point that clocks X; Z is the working frame's.
    void FrameWorkingZClocked();
    // Pick: the origin point; axes and handedness come from the working frame.
    void FrameAtOriginWorkingOrientation();
    // Pick: an object whose placement the frame takes.
    void FrameOnObject();
    // Pick: an instrument; the frame sits at its base (mode 38) or its head (mode 39).
    void FrameOnInstrument(int mode);
    // Picks: objects; a line along each one's placement Z axis.
    void AddObjectNormalLines();
    // ---- end of frames and lines from directions, objects and instruments ----

    // ---- Constructions from planes, lines and circles (CTDocConstruct.cpp) ----
    // Pick: a line; the new point is offered at its picked end.
    void PointAtLineEnd();
    // Picks: three planes; the new point is offered where they meet.
    void PointFromThreePlanes();
    // 0, with the operator told, when the planes do not meet in one point.
    int IntersectThreePlanes(Plane& first, Plane& second, Plane& third, Vector& point);
    // Picks: a line, a circle.
    void ProjectLineOntoCircleCommand();
    // A new line (named as given) from the line's ends projected onto the circle's plane; 1.
    int ProjectLineOntoCircle(Line& line, Circle& circle, const CString& name, bool openProperties);
    // Picks: an object giving the normal, a point on the plane.
    void PlaneNormalToObjectThroughPoint();
    // Pick: a line; the plane is normal to it at its picked end.
    void PlaneNormalToLineAtEnd();
    // A new object of the active collection: default name, new colour, the working frame's placement.
    void InitNewObject(Blob& object);
    // A new plane of the display size (job units) in the collection (null: the active one).
    BlobRef& CreateSquarePlane(BlobRef& added, double size, Collection* collection = nullptr);
    // The same with its placement, name and the new-object colour.
    BlobRef& AddNamedPlane(BlobRef& added, const Transform& placement, const CString& name, double size,
                      Collection* collection = nullptr);
    // "Construct New Point" at the world position; true, the point's reference filled when asked, on OK.
    bool PromptNewPoint(const Vector& position, TargetRef* added);
    // ---- end of constructions from planes, lines and circles ----

    // ---- Lines from planes and objects, bounding planes (CTDocLinesFromObjects.cpp) ----
    // The ends of the planes' line of intersection, as far as their outlines reach along it; 0, with
    // the operator told, when the planes are parallel.
    int IntersectTwoPlanes(Plane& first, Plane& second, Vector& start, Vector& end);
    // Picks: two planes; the line where they meet, its properties opened; 1 when made.
    int ConstructLineFrom2Planes();
    // A line along the object's local Z axis from the point's foot on its XY plane, as long as the
    // point's height above it (1 when not above); the name made unique by "*" in the collection (null:
    // the active one). False, with the operator told, when the object has no direction.
    bool CreateLineBasedOnObject(const CString& name, Blob& object, const TargetRef& point, bool openProperties,
                                      Collection* collection);
    // A new line in the active collection from the line's ends projected onto the plane through the
    // goal's origin normal to its direction; 0 when the goal has no direction.
    int CreateProjectedLine(Line& line, Blob& goal, const CString& name, bool openProperties);
    // Copies of the reference plane through the points farthest above (high) and below (low) it, each
    // distance less the offset when given; a plane is made only when named, with exactly that name.
    // 1 when built; 0, with nothing made, when no point of the list exists.
    int MakeBoundingCopies(Plane& reference, const BKWObArray<TargetRef>& points, const CString& highCollection,
                           const CString* highName, const CString& lowCollection, const CString* lowName,
                           const double* offset);
    // ---- end of lines from planes and objects ----

    // ---- Mirror cube frames and locators (CTDocMirrorCubeAlignment.cpp) ----
    // Picks: reference frame, reference locator group, corresponding frame, corresponding group. The
    // motion from the frames' orientations and the like-named locators' centroids, reviewed; on
    // Accept the job's best-fit motion for the objects and instruments picked next (mode 34).
    void MirrorCubeFramesAndLocators();

    // ---- Mirror cube frame (CTDocMirrorCube.cpp) ----
    // From the picked point of a mirror cube and two instruments' shots on its faces: a frame at the
    // point with the cube's axes and a one-inch box around it; the point's shots are set to Ignore.
    void FrameFromMirrorCube();

    // ---- Sheet-metal corner frame (CTDocSheetMetalCorner.cpp) ----
    // Picks: a plane, two lines, a point measured with the lines' probe offset.
    void SheetMetalCornerFrameCommand();
    // A numbered frame at the corner where the lines, projected onto the plane, meet, moved in by the
    // probe offset along both; the operator assigns the plane normal and the first line to axes.
    // 1 when the frame was made, 0 otherwise.
    int MakeSheetMetalCornerFrame(Plane& plane, Line& first, Line& second, double probeOffset);
    // The midpoint of the closest approach of the two lines (rays from their begin points along their
    // axes); 0, point unchanged, when they are parallel.
    int IntersectLines(const Line& first, const Line& second, Vector& point) const;

    // ---- Surfaces from spheres and other objects (CTDocSurfaceConstruct.cpp) ----
    // A surface of the sphere in the collection (named as given, or by default when blank); its
    // normals face the centre when keepOrientation is set, else point out. 0, with the operator
    // told, when the kernel cannot make it.
    int MakeSphereSurface(const CString& name, Collection* collection, Ball& sphere, bool keepOrientation,
                          bool openProperties, BlobRef& added);
    // A tube surface of the cylinder's diameter and length on its placement, in the collection; its
    // normals face the axis when normalsInward is set, else point out. Hides the cylinder. False, with
    // the operator told, when the kernel cannot make it.
    bool CreateTubeSurface(const CString& name, Collection* collection, Cylinder& cylinder, bool normalsInward,
                           bool openProperties, BlobRef& added);
    // A tube of the outer diameter swept along the curve, in the collection, named as given or, when
    // blank, after the curve followed by "Tube". The curve stays visible. False, with the operator
    // told, when the kernel cannot make it.
    bool CreateTubeAlongCurve(const CString& name, Collection* collection, BSCurve& curve, double diameter,
                              BlobRef& added);
    // The object's own surface, under its name, in the active collection.
    bool MakeSurfaceFromObject(Blob& object);
    // Bodies of the convert modes: the selection ends, then the picked cylinder, sphere or cone
    // becomes a surface of the active collection; a tube of the diameter asked is swept along the
    // picked curve.
    void ConvertCylinderToSurface();
    void ConvertSphereToSurface();
    void ConvertConeToSurface();
    void TubeAlongCurve();
    // Picks: a plane, a closed B-spline curve.
    void PlanarSurfaceFromCurveCommand();
    // A surface of the active collection on the plane, bounded by the curve with its control points
    // projected onto the plane; its normals point along the plane's. 0 when the curve is not closed
    // (the operator is told) or the kernel cannot make the face; nothing is left behind.
    int MakePlanarSurfaceFromCurve(Plane& plane, BSCurve& curve, const CString& name);
    // ---- end of surfaces from spheres and other objects ----

    // ---- B-spline curves from points, lines, curves and sections (CTDocCurveConstruct.cpp, CTDocCurveMerge.cpp,
    // CTDocCurveSections.cpp) ----
    // Adds the kernel curve (job coordinates) to the collection as a curve object of that name and colour.
    BSCurve& AddCurve(std::unique_ptr<IwBSplineCurve> curve, const CString& name, const ObjectColor& color,
                      Collection& collection);
    // A perimeter through the points in list order, in the working colour, in the active collection,
    // named by the name or, when it is null or empty, by default; the properties dialog opened when
    // asked. 0, after telling the operator, for fewer than two points; 1 when made.
    int CreatePerimeter(const BKWObArray<TargetRef>& points, bool closed, bool openProperties, const CString* name);
    // Picks: points in order; a closed perimeter through them, its properties opened.
    void ConstructPerimeter();
    // A straight curve over the line from its begin to its end point, in the line's colour, named by the
    // prefix and the line's name (raised while a curve of the collection has it).
    BSCurve& CreateCurveFromLine(const Line& line, const CString& prefix, Collection& collection);
    // Joins the listed B-spline curves (other objects are left out) end to end, nearest ends first,
    // bridging gaps wider than 0.05 inch with straight segments and, when asked, closing the curve;
    // the joined curve takes the working colour and the name in the named collection (found or made),
    // and the listed curves are hidden. False when the curves cannot be ordered end to end.
    bool MergeBSplines(const BKWObArray<BlobRef>& objects, const CString& collection, const CString& name,
                       bool close);
    // One curve object per curve where the surfaces meet, in the collection. The surface with more
    // faces (the second on a tie) is cut face by face against the other whole: a face that meets it in
    // one curve names it by the base name, in several by the base name and the count of curves made
    // before. A null collection is the active one. False when either surface cannot be placed in job
    // coordinates.
    bool IntersectSurfaces(TrimmedSurf& first, TrimmedSurf& second, const CString& baseName, double& tolerance,
                           Collection* collection);
    // One curve object per curve where the (unbounded) plane cuts the surface: one takes the base name,
    // several the base name and their index from 0. False when the kernel cannot cut it.
    bool IntersectPlaneAndSurface(Plane& plane, TrimmedSurf& surface, Collection& collection, double& tolerance,
                                  const CString& baseName);
    // ---- end of B-spline curves from points, lines, curves and sections ----

    // ---- Surfaces from curves (CTDocSurfaceFromCurves.cpp) ----
    // The surface through the curves (job coordinates) in order, in the working colour, under the name;
    // nothing with fewer than four curves; the operator is told when the kernel cannot make it. A blank
    // name leaves the default one, a null collection is the active one.
    void SkinSurfaceThroughCurves(const std::vector<const IwBSplineCurve*>& curves, double tolerance,
                                  const CString& name, Collection* collection);
    // ---- end of surfaces from curves ----

    // ---- Renaming points and groups, the replace check (CTDocRename.cpp) ----
    // Pick: the point; the operator enters its new collection, group and name.
    void RenamePointCommand();
    int RenamePoint(const TargetRef& point);
    // Renames the point and moves it to the named group and collection (made when missing); 0, with
    // the operator told, when nothing differs or the new full name is taken.
    int ApplyPointRename(const CString& collection, const CString& group, const CString& name,
                         const TargetRef& point);
    // Pick: the group; the operator enters its new name.
    void RenameGroupCommand();
    // "Rename Group" on the group; OK applies the new name.
    int RenameGroup(const BlobRef& group);
    // 0, with the operator told, when another group of the collection has the name.
    int ApplyGroupRename(const CString& name, const BlobRef& group);
    // The group's points renamed after the reference group's points that the matcher pairs them
    // with, in point order; a point without a partner gets "Orig. " before its name. With verify the
    // proposals are shown first. False, every name kept, when the matcher failed or paired nothing or the
    // operator cancelled (CTDocRenameByCorrespondence.cpp).
    bool RenameGroupByCorrespondence(const BlobRef& reference, const BlobRef& group, double threshold, bool verify,
                                     AutoCorrespondVectors& matcher);
    // The names the matcher gives the group's points, in point order ("Orig. " and the point's name for a
    // point without a partner); false when it failed or paired nothing.
    bool ProposeCorrespondingNames(const Container& references, const Container& group, double threshold,
                                   AutoCorrespondVectors& matcher, CStringArray& names);
    // The proposals shown in "Residuals"; true when accepted.
    bool ReviewProposedNames(const Container& group, const CStringArray& names);
    // Picks: the reference group, the group to copy. After "Autocorrespond Points" and the review, a new
    // group of the active collection holds a copy of each point of the second group under its proposed
    // name (CTDocCopyByCorrespondence.cpp).
    void CopyGroupByInterPointDistance();
    void CopyGroupByProximity();
    void CopyGroupByCorrespondence(AutoCorrespondVectors& matcher, double defaultInches);
    // A vector group at the picked points from their auxiliary data items, one per working-frame axis
    // (CTDocAuxDataVectorGroup.cpp); true when one was made.
    bool MakeAuxiliaryDataVectorGroup(const BKWObArray<TargetRef>& points);
    // ---- Point group commands (CTDocPointGroupCommands.cpp, CTDocObscuredCopies.cpp) ----
    // The picked points moved into a new group of the active collection, each renamed "<group>-<point>".
    void MovePointsToNewGroup();
    // A point at each vector's base point, named after the vector, in a new group the operator names.
    void MakePointsFromVectors(const BKWObArray<VectorRef>& vectors);
    // Each vector's base point under its name (made unique with "*") into the group.
    void AddVectorPointsToGroup(const BKWObArray<VectorRef>& vectors, Container& group);
    // Picks: an instrument, then groups. Copies into a collection the operator names, without what the
    // job's surfaces hide from the instrument; the source groups are hidden.
    void CopyGroupsExcludingObscured();
    void CopyVectorGroupsExcludingObscured();
    bool CopyGroupsToCollectionVisibleFrom(const CString& collection, const InstrumentRef& instrument,
                                           const BKWObArray<BlobRef>& groups);
    bool CopyVectorGroupsToCollectionVisibleFrom(const CString& collection, const InstrumentRef& instrument,
                                                 const BKWObArray<BlobRef>& groups);
    // True when the job's surfaces meet the line from the first point towards the second more than a
    // millimetre before the second.
    bool IsLineOfSightBlocked(const Vector& from, const Vector& to);
    // The rename with the matcher of its kind; the tree and the view are refreshed when it renamed.
    bool RenameGroupByProximity(const BlobRef& reference, const BlobRef& group, double threshold, bool verify);
    bool RenameGroupByInterPointDistance(const BlobRef& reference, const BlobRef& group, double threshold,
                                         bool verify);
    // Picks: the reference group, the group to rename. The operator enters the match tolerance (its
    // default in inches) and reviews the proposals.
    void RenamePointsByProximity();
    void RenamePointsByInterPointDistance();
    void RenamePickedGroupByCorrespondence(bool (CTDoc::*rename)(const BlobRef&, const BlobRef&, double, bool),
                                           const char* prompt, double defaultInches);
    // Forgets "Replace All" and "Skip All".
    void ResetReplaceAnswers();
    // The operator's blanket answers to the replace question; they last until ResetReplaceAnswers.
    bool m_bReplaceSkipAll = false;
    bool m_bReplaceAll = false;
    // Writes the point (collection null or blank: the active one), asking before it replaces one of
    // that name. 1 when written; 0 when skipped or aborted (answer 4: the caller stops its batch).
    int CheckNameForReplace(const CString& group, const CString& name, const Vector& position, int& answer,
                            const CString* collection);
    // A new point of the active collection with names made unique; 1 when both stayed as asked.
    int AddPointWithUniqueNames(CString& group, CString& name, const Vector& position, bool makeGroupUnique);
    // Moves the named point of the active collection's group (made when missing) there, or adds it.
    TargetRef& SetPointInActiveCollection(TargetRef& point, const CString& group, const CString& name,
                                          const Vector& position);
    // ---- Points placed by their names, and points of lines and circles (CTDocPointsByName.cpp) ----
    // The named collection (blank: the active one; missing: made) and group (found or made): the point
    // of the name is moved there, or added when there is none.
    // added designates the point.
    TargetRef& AddTargetByName(TargetRef& added, const CString& collection, const CString& group, const CString& name,
                               const Vector& position);
    TargetRef& AddTargetInActive(TargetRef& added, const CString& group, const CString& name, const Vector& position);
    // As AddTargetByName, but "*" is appended to the name until the group has no point of it, and the
    // point is always added (offset 0). The group becomes the current group name.
    void AddPointToGroup(const CString& collection, const CString& group, const CString& name,
                         const Vector& position);
    void AddPointToActiveGroup(const CString& group, const CString& name, const Vector& position);
    // Where the line, projected onto the circle's plane, crosses the circle: base name + "1" and + "2"
    // (one position for both when it touches), placed by AddTargetByName in the base name's collection
    // and group. The number of distinct positions (0 when the line misses or projects to a point).
    int AddLineCircleIntersections(const Line& line, const Circle& circle, const MPPointName& base);
    // The midpoint of the closest approach of the two lines (rays from their begin points along their
    // directions); for parallel lines the midpoint of the perpendicular from the first begin point.
    // Always true.
    bool IntersectTwoLines(const Line& first, const Line& second, Vector& point) const;
    // One shape of the surfaces; each axis object with a direction is followed from its origin both
    // ways, and the nearer hit becomes the point named object name + suffix in the collection's group,
    // added by AddPointToGroup. Refreshes tree and view; always true (surfacing/CTDocAxisSurfacePoints.cpp).
    bool AxisSurfaceIntersections(const BKWObArray<BlobRef>& axisObjects, const BKWObArray<BlobRef>& surfaces,
                                  const CString& collection, const CString& group, const CString& suffix);
    // The wall thickness behind a point of a CAD face: the ray's origin projected against its
    // direction onto every face of the job's trimmed surfaces but the start face (every face of its
    // face id). 1 with the distance (and the hit point and its normal when asked); 0, the distance 0,
    // without a start face, when there is no other face or nothing is hit
    // (surfacing/CTDocAxisSurfacePoints.cpp).
    int ThicknessAlongRay(ThicknessRay& ray);
    // The body of the axis intersections' mode: the axis objects, then the surfaces picked; the group
    // and the suffix asked.
    void AxisSurfaceIntersectionsCommand();
    // The first hit of the ray from the point along the direction on the built shape (and the surface
    // normal there when asked); false when it meets nothing.
    bool ProjectPointAlongDirection(const Vector& point, Vector& hit, SurfAnalysisShape& shape,
                                    const Vector& direction, Vector* normal = nullptr);
    // The projection onto the nearest of the listed trimmed surfaces (the first of equally near ones;
    // other objects are passed over), searched with the tolerance, with its signed distance; false
    // with the outputs untouched when no surface answers (CTDocNearestSurface.cpp).
    bool ProjectToNearestSurface(const Vector& point, double& distance, Vector& projected,
                                 const BKWObArray<BlobRef>& surfaces, double tolerance);
    // The probe-offset projection onto the nearest of the listed curves (the first of equally near
    // ones; other objects are passed over) with its signed distance; false when no curve answers.
    bool FindClosestCurvePoint(const Vector& point, double& distance, Vector& projected,
                               const BKWObArray<BlobRef>& objects, double probeOffset) const;
    // The bodies of the projection modes (surfacing/ProjectPointsCommands.cpp): the picked points
    // projected onto the closest picked object, the closest picked curve, or the picked surfaces
    // parallel to, radial from an axis of, or from the origin of the working frame; named and grouped
    // as "Point Naming" says.
    void ProjectPointsToClosestObject();
    void ProjectPointsToCurves();
    void ProjectPointsParallelToAxis();
    void ProjectPointsRadialFromAxis();
    void ProjectPointsPolarFromOrigin();
    // ---- Cloud filters (surfacing/CloudFilters.cpp, picks in surfacing/CloudFilterCommands.cpp) ----
    // The points of the listed clouds (other objects are passed over) that pass a test against a
    // reference become targets "p0", "p1", ... of a result object made in the collection (null: the
    // active one), whose final name is written back. Each shows a progress display and ends with the
    // tree and view redrawn; the result object is made even when no point passes. Each returns the
    // number of points made unless said otherwise.
    // Against a plane: with a proximity (null: none) a point farther from the plane fails; offset
    // direction 2 or 3 keeps only points on the positive or negative side (the cloud's planar offset
    // applied); output 1 a point group ("*" appended to a taken name), 2 a cloud (trailing number
    // raised), any other nothing and 0.
    int FilterCloudsToPlane(Plane& plane, const BKWObArray<BlobRef>& clouds, CString& name, int offsetDirection,
                            int outputType, const double* proximity, Collection* collection);
    // Per filter point: with a proximity, the cloud points within its absolute value, named "N-0",
    // "N-1", ... after the filter point N (at most the maximum, 0 meaning 1000000000, chosen at random
    // without repetition); without one, the closest point of all the clouds, named N. Returns 1.
    int FilterCloudsToPoints(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& clouds, CString& name,
                             const double* proximity, int maximum, Collection* collection);
    // Points between the minimum and the maximum distance from the line through the two points whose
    // foot lies from the first point (inclusive) to the second (exclusive).
    int FilterCloudsToLineSegment(const Vector& first, const Vector& second, const BKWObArray<BlobRef>& clouds,
                                  CString& name, double minimum, double maximum, Collection* collection);
    // Points in the surface's box grown by the larger absolute bound whose signed distance from the
    // surface lies between low and high; after the start and after each kept point the next skip
    // candidates in the box are passed over, counting across the clouds.
    int FilterCloudsToSurface(TrimmedSurf& surface, const BKWObArray<BlobRef>& clouds, CString& name, double low,
                              double high, int skip, Collection* collection);
    // Splits an edge scan's group at the threshold of its signed distance from the surface and moves each
    // part's points onto the nearest listed curve ("<name>-On Edge High" and "-On Edge Low"), and counts
    // each moved point's neighbours closer than half the spacing. False when a high point has more than
    // the high limit; else true when every low point has more than the low limit (no low part counts
    // 1000000, an empty one 0), or when there is no low part and the low limit is 0.
    bool CheckEdgeGroupAgainstSurface(const Container& group, TrimmedSurf& surface, const BKWObArray<BlobRef>& curves,
                                      const CString& name, double threshold, double spacing, int highLimit,
                                      int lowLimit);
    // The first listed curve within the maximum of a point decides: kept unless also within the minimum.
    int FilterCloudsToBSplines(const BKWObArray<BlobRef>& curves, const BKWObArray<BlobRef>& clouds, CString& name,
                               double minimum, double maximum, Collection* collection);
    // Per vector of the groups: the points between minimum and maximum from its axis and at most the
    // maximum distance along it from its base either way; with at least the minimum count (and one),
    // a point named after the vector at the base plus the unit direction times their mean distance
    // along. The group is made in the name's collection (found or made). Returns the points made.
    int FilterCloudsToVectorGroups(const BKWObArray<BlobRef>& vectorGroups, const BKWObArray<BlobRef>& clouds,
                                   MPObjectName& name, double minimum, double maximum, double maximumFromBase,
                                   int minimumCount);
    // The bodies of the two filter modes: the picked plane (then clouds) or points and clouds, with
    // the result name, the proximity (and the number of points) asked.
    void FilterCloudsToPlaneCommand();
    void FilterCloudsToPointsCommand();
    // Bodies of the line construction modes: a line between two picked points, between the closest
    // points of two picked lines, along a picked cylinder's axis, along a picked frame's axes (of a
    // length asked), from a picked object through a picked point, a picked line projected onto a
    // picked plane, and a picked line's parallel through a picked point.
    void LineFromTwoPoints();
    void LineOfClosestApproach();
    void LineFromCylinderAxis();
    void LinesFromFrameAxes();
    // Picks: a theodolite, a point; a line from the instrument along the mean of the chosen shots.
    void LineFromInstrumentShot();
    void LineFromObjectThroughPoint();
    void ProjectLineOntoPlane();
    void ParallelLineThroughPoint();
    // An arrow from the point along the line's direction, as long as the line, in the active collection
    // under the name made unique among its lines; false when the point or the collection is missing.
    bool CreateParallelLine(const CString& name, const Line& line, const TargetRef& point, bool openProperties);
    // Picks: a line, a circle; the points where they meet go to the active collection's group
    // "Intersections".
    void IntersectLineAndCircle();
    // Picks: two points; a scale bar between them of the type the operator chooses.
    void AddScaleBarFromPoints();
    // Picks: a point of each group; SurfaceFromGroups with them, then the selection ends.
    void SurfaceFromPickedGroups();
    // A curve through each picked point's group (in group order) and the surface skinned through those
    // curves in pick order, in the active collection. The curves stay in the job.
    void SurfaceFromGroups(const BKWObArray<BlobRef>& picks);
    // Picks: a line, a plane; the new point is offered where they meet.
    void PointFromLineAndPlane();
    // Picks: two lines; the new point is offered where they come closest.
    void PointAtClosestApproach();
    // The point midway between the closest points of the lines (each a ray from its origin along its
    // direction); for parallel lines, midway between the first line's origin and its foot on the
    // second. Always true.
    bool ClosestApproachMidpoint(const Line& first, const Line& second, Vector& point) const;
    // Picks: a circle, a sphere, a line; the new point is offered at its centre or midpoint.
    void PointAtCircleCenter();
    void PointAtSphereCenter();
    void PointAtLineMidpoint();
    // Picks: points; the new point is offered at their mean once the mode has ended.
    void PointFromAverage();
    // Pick: a cylinder; its axis ends and centre become "EndA", "EndB" and "Center" in the active
    // collection's group named after it.
    void PointsFromCylinder();
    // ---- end of points placed by their names ----

    // ---- Target offsets of point lists and patch normal shifts (CTDocPatchNormalShift.cpp) ----
    // The smallest and largest first offset of the listed points (from 1000000 and -1000000); true
    // when any is not zero.
    bool GetTargetOffsetRange(const BKWObArray<TargetRef>& points, double& smallest, double& largest) const;
    // True with the first and second offsets when every listed point has the same pair (0 and 0 for
    // none); false, outputs untouched, when they differ.
    bool GetCommonTargetOffsets(const BKWObArray<TargetRef>& points, double& first, double& second) const;
    // The same with the planar and radial offsets of the listed point clouds; a listed object that is
    // no cloud makes them not common.
    bool GetCommonCloudOffsets(const BKWObArray<BlobRef>& clouds, double& planar, double& radial) const;
    // The point moved against the unit normal of the plane fitted to the patch (turned towards the
    // instrument of the first patch point's first active measurement, else the working frame's
    // origin) by the offset; false without an offset, with fewer than 3 patch points or when the fit
    // fails.
    bool ShiftPointAlongPatchNormal(const TargetRef& point, const BKWObArray<TargetRef>& patch, const double* offset,
                                    Vector& result) const;
    // The centre of the circle fitted to the circle points projected onto the patch plane (oriented
    // as above), moved against the plane's normal by the offset; false with fewer than 3 points in
    // either list or when a fit fails.
    bool HoleCenterFromPatch(const BKWObArray<TargetRef>& patch, const BKWObArray<TargetRef>& circlePoints,
                             double offset, Vector& result) const;

    // ---- Points from cloud records and clouds from point groups (surfacing/CTDocCloudPoints.cpp) ----
    // One point of the group per record, named "%s%03d" from the prefix and the number (raised by one
    // per point), both offsets set to the offset. With thinning, every later record closer than the
    // spacing to a kept one is dropped first (null entries are skipped) and, when asked, the operator
    // confirms the count left: No makes nothing and answers false. A stop request ends either loop;
    // the points made so far stay. True otherwise, also for no records.
    bool MakePointsFromCloudPoints(std::vector<const CloudPoint*>& records, Container& group, const CString& prefix,
                                   int& number, double offset, bool thin, double spacing, bool showProgress,
                                   bool ask);
    // The body of the picked cloud points' mode: "Make Points from Clouds", then the points made
    // (surfacing/PointsFromPickedCloudPoints.cpp).
    void PointsFromSelectedCloudPoints();
    // A new cloud of the name and the next working colour in the collection, holding the group's
    // point positions; the points' common offsets become its targeting offsets. When they differ the
    // offsets stay 0, the cloud's properties open unless quiet, the text tells so and the answer is
    // false (the cloud stays); false, nothing made, for a reference that is no point group.
    bool MakeCloudFromGroup(const BlobRef& group, const CString& name, bool quiet, Collection& collection,
                            CString& text);
    // The picked group as a cloud of the active collection, under the name the operator gives
    // ("From Group: <group>" offered, made unique); a text about differing offsets is shown.
    void MakeCloudFromGroupCommand(const BlobRef& group);
    // The points of the clouds, in their order, copied into a cloud of the active collection named by
    // the operator ("Composite Cloud" offered); the sources are hidden (surfacing/CloudCopyCommands.cpp).
    void MakeCompositeCloud(const BKWObArray<BlobRef>& clouds);
    // The picked cloud-point records copied into a cloud named by the operator ("Cloud Point Copy").
    void MakeCloudFromCloudPoints(const CPtrArray& points);
    // Edit > Surface Normal Conditioning > Reverse surface normals: each picked surface once.
    void ReverseSurfaceNormals();
    // Edit > Delete Cloud Points: the picked cloud point records leave their clouds; the selection's
    // list of them is emptied (surfacing/CTDocCloudPointDeletion.cpp).
    void DeleteSelectedCloudPoints();
    // ---- end of renaming points and groups ----

    // ---- Services of the instruments (CTDocInstruments.cpp) ----
    // Metres per unit of the first code divided by metres per unit of the second.
    static double UnitConversionFactor(int fromUnit, int toUnit);
    // Job length units per inch, and its inverse.
    double InchesToUnitsFactor() const;
    // The number with the job's decimal places.
    CString FormatNumber(double value) const;
    double UnitsToInchesFactor() const;
    // Asks the operator, then gives the job the new unit (0 to 4) and scales every length and the
    // view's camera so that the model keeps its physical size. False when the operator declines, or
    // without a word for a code that is no unit.
    bool ConvertModelUnits(int newUnit);
    // Multiplies every length of the job by the factor, with a progress display that can stop the
    // objects and instruments part; the unit stays (CTDocUnits.cpp).
    void ScaleEntireModel(double factor);
    // "Prior shots from an instrument": 0 disable all prior measurements, 1 those of the same face,
    // 2 change nothing, 3 a new point for each measurement.
    int GetMeasurementUseMode() const { return m_nPriorMeasurementMode; }
    void SetMeasurementUseMode(int mode) { m_nPriorMeasurementMode = mode; }
    // In the active collection: the named point of the named group (both made when missing) moves to
    // the position, its measured flag cleared, or is added there.
    bool SetOrAddNominalPoint(TargetRef& point, const CString& group, const CString& name, const Vector& position);
    // An interface program asks for an object to inspect (1 a circle, otherwise a plane): the kind and
    // the instrument are kept for the pick's completion, and the pick starts.
    void BeginInstrumentInspection(const InstrumentRef& instrument, LONG kind);
    int GetInspectionKind() const { return m_nPlanarityOption; }
    const InstrumentRef* GetInspectionInstrument() const { return m_pInspectionInstrument.get(); }
    // The pick of that inspection goes to the instrument's interface program as a circle or a plane
    // in the instrument's frame, in inches (CTDocInspectionGeometry.cpp).
    void SendInspectionGeometry();
    // "Points": the mutual distances of the picked points (asked first for more than 30).
    void QueryPointsToPoints();
    // Every measurement of the point made active or not, the point recomputed and its label
    // refreshed; tree and view too when asked.
    void SetTargetMeasurementsActive(Target& point, bool active, bool refresh);
    // Refreshes done at the next idle time.
    // Refreshes an open theodolite data observer, then flags the view and the tree for the idle update.
    void DeferUpdateAll();
    void DeferViewUpdate() { m_bViewUpdatePending = true; }
    void DeferTreeUpdate() { m_bTreeUpdatePending = true; }
    bool IsViewUpdateDeferred() const { return m_bViewUpdatePending; }
    bool IsTreeUpdateDeferred() const { return m_bTreeUpdatePending; }
    // The idle step: the deferred view and tree refreshes, then the pending restore of the quick-report pages.
    void ProcessDeferredUpdates();
    // The job log.
    const LogWrapper& GetJobLog() const { return *m_pJobLog; }
    // The notice window with the text (ShowNoticeLines: the lines one under the other) in the font and
    // colour; its "OK" reports the plan step of that index successful. False when it cannot be made.
    bool ShowNotice(const CString& text, LONG stepIndex, COLORREF color, const LOGFONT& font);
    bool ShowNoticeLines(const CStringArray& lines, LONG stepIndex, COLORREF color, const LOGFONT& font);
    // The "Point Name " prompt with the question and the name's collection, group and target for
    // editing: true with the edited name on "OK"; otherwise false, the name as it was.
    bool AskUserPointName(const CString& question, MPPointName& name);
    // A plan command's error: a message box in interaction mode Manual, the job log (code 150), and
    // the SDK client; 1 when a client kept it.
    int ReportMPError(const CString& text);
    // An unattended run prints why its step failed on the console; elsewhere nothing.
    void TellUnattendedRun(const CString& text) const;
    // Reads a datashare (VereRivoz) file from disk or, when embedded, from the job ("collection::file");
    // false with the translated reason. binary, when given, tells whether the file is in the binary form.
    bool ReadVereRivozFile(const CString& path, bool embedded, VereRivoz& store, CString& error,
                           bool* binary = nullptr);
    // The comparisons of plan steps: a op b for op "=", "<", ">", "<=", ">=", "!=" (the text exactly);
    // false for any other text. Doubles compare exactly ("!=" is the one true one for NaN); texts are
    // equal ("=") by name comparison and otherwise ordered code unit by code unit, case-sensitively.
    static bool CompareDoubles(double a, double b, const CString& op);
    static bool CompareIntegers(int a, int b, const CString& op);
    static bool CompareStrings(const CString& a, const CString& b, const CString& op);
    // Loads a plan file (or the embedded plan) into a new plan, makes it the current plan and runs it.
    bool RunMPFile(const CString& path, int runMode);
    bool RunEmbeddedMP(EmbeddedFile* plan, int runMode);
    // Asks for a name (proposed free from "New MP"), stores an empty plan under it among the
    // collection's embedded plans and opens it in the plan editor; false when cancelled.
    bool NewEmbeddedMP(Collection* collection);
    // "Embed existing .MP file": a plan file the operator chooses, embedded among the collection's
    // plans (marked when it is a subroutine); false when cancelled or unreadable.
    bool EmbedMPFile(Collection* collection);
    // Marks every embedded plan of the job that is a subroutine; true when one was marked.
    bool MarkSubroutinePlans();
    // The body of "Run Subroutine": loads the named plan as a sub-plan of the step's plan, hands it
    // the step's inputs and runs it; the step's result comes when the sub-run returns. Always 0.
    int RunSubroutine(MPStep& step);
    // The end of a sub-run: the calling step (the caller's current step) takes the returned values
    // and reports the result that argument 0 of the return step names. Takes the return step;
    // 1 for "Success" or "Partial Success", else 0.
    int ReturnFromSubroutine(MPStep* returnStep);
    // Runtime selects (plans/CTDocRuntimeSelect.cpp): a plan step waits while the operator picks in
    // the current view with the prompt at the cursor; one pick (pick kind as a number of the view's
    // kinds) or picks until Enter. Replaces what was pending; false, nothing pending, without a view.
    bool BeginRuntimeSelect(const CString& prompt, int pickKind, bool onePick, MPStep* step, int commandId);
    // The view's selection ended (the picks kept) or was cancelled (pending id set to 0 first): the
    // waiting step gets its result. True when the pending id was one of the runtime select commands.
    bool CompleteRuntimeSelect();
    void FinishRuntimeSelectCollection(MPStep& step);
    void FinishRuntimeSelectPoint(MPStep& step);
    void FinishRuntimeSelectObject(MPStep& step);
    void FinishRuntimeSelectPointList(MPStep& step);
    void FinishRuntimeSelectObjectList(MPStep& step);
    void FinishRuntimeSelectInstrumentList(MPStep& step);
    // The choosers of embedded files (dialog 569) and embedded plans (dialog 568) of every collection,
    // listed as "collection::name"; true with the chosen name, false when cancelled or none chosen
    // (plans/EmbeddedChoosers.cpp).
    bool PickEmbeddedFile(CString& name);
    bool PickEmbeddedMP(CString& name);

    // The object that a collection object name argument of the step names, of the class (the name's
    // type is not used); false after the read failed the step, or after reporting "Object C::O not
    // found" without failing the step.
    bool ResolveObjectNameArgument(MPStep& step, int argument, MPObjectName& name, Blob*& object,
                                   const CRuntimeClass* kind);

    // Plan command bodies on relationships and report items. Each reports exactly one result on its
    // step: 1 after success or partial success, 0 after failure.
    int MPGetRelationshipWeighting(MPStep& step);
    int MPSetRelationshipWeighting(MPStep& step);
    int MPSetRelationshipWeightsNormalized(MPStep& step);
    int MPShowRelationshipReport(MPStep& step);
    int MPShowRelationshipWatch(MPStep& step);
    int MPGetRelationshipStatistics(MPStep& step);
    int MPGetPointsToObjectsStatistics(MPStep& step);
    int MPSetRelationshipReportingFrame(MPStep& step);
    int MPSetRelationshipSubSampling(MPStep& step);
    int MPSetRelationshipOutlierRejection(MPStep& step);
    int MPSetRelationshipFitConstraints(MPStep& step);
    int MPSetRelationshipTolerance(MPStep& step);
    int MPMakeScalarTolerance(MPStep& step);
    int MPMakeScalarFitConstraint(MPStep& step);
    int MPMakeSymmetricScalarTolerance(MPStep& step);
    int MPMakeOutlierRejectionOptions(MPStep& step);
    int MPMakeSymmetricOutlierRejectionOptions(MPStep& step);
    int MPMakePointToPointRelationship(MPStep& step);
    int MPMakePointsToObjectsRelationship(MPStep& step);
    int MPMakeGroupsToObjectsRelationship(MPStep& step);
    int MPMakeFrameToFrameRelationship(MPStep& step);
    int MPMakeGroupToGroupRelationship(MPStep& step);
    int MPRelationshipFit(MPStep& step);
    int MPMakeDirectionRelationship(MPStep& step);
    int MPSetDirectionRelationshipFitConstraints(MPStep& step);
    int MPSetDirectionRelationshipTolerances(MPStep& step);
    int MPMakeCloudsToObjectsRelationship(MPStep& step);
    int MPDeleteRelationship(MPStep& step);
    int MPVectorGroupFromRelationship(MPStep& step);
    int MPQuickReport(MPStep& step);
    int MPGenerateTemplatedReport(MPStep& step);
    int MPDefineReportTemplate(MPStep& step);
    int MPMakeReportViewOptions(MPStep& step);
    int MPMakeReportOutputOptions(MPStep& step);
    int MPConcatenateStrings(MPStep& step);
    // Plan command bodies that make a value from their step's arguments and change nothing of the job
    // (plans/commands/ValueMakingCommands.cpp): 1000, 1001, 1002, 1003, 1008, 1009, 1007, 1012, 1005,
    // 1006, 3076, 1010, 1018, 1011, 1019.
    int MPMakeString(MPStep& step);
    int MPMakeBoolean(MPStep& step);
    int MPMakeInteger(MPStep& step);
    int MPMakeDouble(MPStep& step);
    int MPMakeDoubleFromInteger(MPStep& step);
    int MPMakeBooleanFromInteger(MPStep& step);
    int MPMakeStringFromAngle(MPStep& step);
    int MPMakeIntegerFromString(MPStep& step);
    int MPMakeStringFromInteger(MPStep& step);
    int MPMakeStringFromDouble(MPStep& step);
    int MPSplitString(MPStep& step);
    int MPMakePointName(MPStep& step);
    int MPMakeStringsFromPointName(MPStep& step);
    int MPMakeCollectionObjectName(MPStep& step);
    int MPMakeStringsFromCollectionObjectName(MPStep& step);
    // Plan command bodies on vectors, transforms and reference lists that change nothing of the job.
    int MPMakeTransform(MPStep& step);
    int MPTransformToVectors(MPStep& step);
    int MPTransformToDoubles(MPStep& step);
    int MPOperatorToVectors(MPStep& step);
    int MPOperatorToDoubles(MPStep& step);
    int MPVectorToDoubles(MPStep& step);
    int MPMakeVector(MPStep& step);
    int MPNormalizedVector(MPStep& step);
    int MPEulerFromFixed(MPStep& step);
    int MPVectorAddition(MPStep& step);
    int MPVectorSubtraction(MPStep& step);
    int MPVectorDot(MPStep& step);
    int MPVectorCross(MPStep& step);
    int MPScaledVector(MPStep& step);
    int MPVectorLength(MPStep& step);
    int MPListDefinition(MPStep& step);
    int MPAppendLists(MPStep& step, int typeCode);
    // Plan command bodies that build and measure single points with an instrument, and the special
    // plan mode.
    int MPBuildTarget(MPStep& step);
    int MPAngularPointBuild(MPStep& step);
    int MPPointAtTarget(MPStep& step);
    // 2656, and 2657 without the immediate attempt.
    int MPMeasureSinglePointHere(MPStep& step);
    // 2658, and 2660 guided by hand first.
    int MPMeasureExistingSinglePoint(MPStep& step);
    int MPMeasureExistingSinglePointAndCompare(MPStep& step);
    int MPSetSpecialMPMode(MPStep& step);
    // Plan command bodies on object display, windows and devices, Office and HTML reports, thickness
    // files and the view; each reports one result on its step, except where a device or the
    // instrument's interface program gives it later.
    int MPDeleteObjects(MPStep& step);
    int MPShowInstruments(MPStep& step);
    int MPHighlightObjects(MPStep& step);
    int MPHighlightPoint(MPStep& step);
    int MPSetAppWindowState(MPStep& step);
    int MPSetPlanWindowState(MPStep& step);
    int MPScaleBarCheck(MPStep& step);
    int MPSendResultToDevice(MPStep& step);
    int MPSendStepStatusToDevice(MPStep& step);
    int MPInitializeOfficeReport(MPStep& step);
    int MPAddReportSectionHeading(MPStep& step);
    int MPInsertReportSectionBreak(MPStep& step);
    int MPInsertReportPageBreak(MPStep& step);
    int MPSetReportPageOrientation(MPStep& step);
    int MPAddObjectsToReport(MPStep& step);
    int MPInsertReportGraphicsFile(MPStep& step);
    int MPAddGraphicsViewToReport(MPStep& step);
    int MPAddUserInputNotesToReport(MPStep& step);
    int MPAddPresetNotesToReport(MPStep& step);
    int MPMakeReportTable(MPStep& step);
    int MPSaveOfficeReportAsRTF(MPStep& step);
    int MPCloseOfficeReport(MPStep& step);
    int MPAddVXDocFromFile(MPStep& step);
    int MPInstrumentOperationalCheck(MPStep& step);
    int MPDelay(MPStep& step);
    int MPAutoScale(MPStep& step);
    int MPGenerateCustomHTMLReport(MPStep& step);
    int MPGenerateStandardHTMLReport(MPStep& step);
    int MPOpenThicknessFile(MPStep& step);
    int MPWriteThicknessFiles(MPStep& step);
    // The input thickness file written again with the thickness group's measured thicknesses (plus the
    // bias) and an exception file of the walls out of tolerance or without a vector; false after
    // reporting why a file did not open.
    bool WriteThicknessFiles(const CString& input, const CString& output, const CString& exceptions,
                             const VectorContainer& thickness, double tolerance, double bias);
    int MPShowLabels(MPStep& step);
    int MPSetRenderMode(MPStep& step);
    int MPSetPointOfView(MPStep& step);
    int MPSavePointOfView(MPStep& step);
    int MPShowHideObjects(MPStep& step, bool show);
    int MPShowHideObject(MPStep& step, bool show);
    int MPShowHideByObjectType(MPStep& step);
    int MPShowHideCalloutView(MPStep& step);
    int MPCenterAboutPoint(MPStep& step);
    int MPCenterAboutObjects(MPStep& step);
    int MPSetWorkingFrame(MPStep& step);
    int MPGetWorkingFrameProperties(MPStep& step);
    int MPMoveRobotToFrame(MPStep& step);
    int MPMoveRobotToNamedDestination(MPStep& step);
    // Plan command bodies that talk to the operator, capture pictures and charts, and drive workbooks.
    int MPNotifyUserTextArray(MPStep& step);
    int MPNotifyUserString(MPStep& step);
    int MPNotifyUserInteger(MPStep& step);
    int MPNotifyUserDouble(MPStep& step);
    int MPNotifyUserHTML(MPStep& step);
    int MPAskForString(MPStep& step);
    int MPAskForStringPullDown(MPStep& step);
    int MPAskForPointName(MPStep& step);
    int MPAskForInteger(MPStep& step);
    int MPAskForDouble(MPStep& step);
    int MPAskPassFail(MPStep& step);
    int MPSpeakToUser(MPStep& step);
    int MPCreateChartFromVectorGroup(MPStep& step);
    int MPCaptureScreenToFile(MPStep& step);
    int MPSaveCurrentView(MPStep& step);
    int MPSaveChartToJpeg(MPStep& step);
    int MPOpenWorkbookFile(MPStep& step);
    int MPSetWorkbookAddress(MPStep& step);
    int MPWriteWorkbookInteger(MPStep& step);
    int MPWriteWorkbookDouble(MPStep& step);
    int MPWriteWorkbookString(MPStep& step);
    int MPWriteWorkbookVariables(MPStep& step);
    int MPReadWorkbookInteger(MPStep& step);
    int MPReadWorkbookDouble(MPStep& step);
    int MPReadWorkbookString(MPStep& step);
    int MPReadWorkbookVariables(MPStep& step);
    int MPSaveWorkbook(MPStep& step);
    int MPCloseWorkbook(MPStep& step);
    // Writes the value (an integer, a double or a text) at the current cell of the workbook whose handle
    // is the step's first argument, then moves that cell on in its auto-move direction.
    int MPWriteWorkbookValue(MPStep& step, const MPWorkbookValue& value);
    int MPSaveOrCloseWorkbook(MPStep& step, bool save, bool close);
    // Plan command bodies on jobs, files, CAD and text files, collections, crib sheets, projectors and
    // the cloud viewer.
    // "New VX File": the current job goes without a question about its changes.
    int MPNewJob(MPStep& step);
    // "Open VX File" and "Open Template File".
    int MPOpenJob(MPStep& step);
    // "Save": the job's own save. A job without a path asks the operator for one; the step fails when
    // nothing was written.
    int MPSaveJob(MPStep& step);
    // "Save As...": the job written to disk (it goes on under that name) or embedded in itself (it keeps its
    // own path).
    int MPSaveJobAs(MPStep& step);
    int MPBackupJob(MPStep& step);
    // "Save As Read-Only Template": the template save asks before it overwrites, so declining is no failure;
    // a write that fails is (the save has said why).
    int MPSaveJobAsTemplate(MPStep& step);
    // "Run Another Program": a program on disk with its arguments (never through a shell), or an embedded
    // file opened with the desktop's program for its type.
    int MPRunProgram(MPStep& step);
    int MPCopyFile(MPStep& step);
    int MPRenameFile(MPStep& step);
    // "Delete General File": a disk file that is not there is no failure; one that stays (a folder, a folder
    // that may not be written) is, with the system's reason.
    int MPDeleteFile(MPStep& step);
    // "Browse for File": the operator's choice goes into the result arguments; cancelling is no failure.
    int MPBrowseForFile(MPStep& step);
    // Reads the path argument, makes it ready to read and hands it to the import; an import that
    // returns false has shown or logged its own problems.
    int MPImportFile(MPStep& step, int (*importer)(CTDoc&, MPStep&, const CString& path));
    // The whole model, or the objects of the name list argument, written through the export.
    int MPExportModel(MPStep& step, bool (CTDoc::*exporter)(const CString&, CString&));
    int MPExportObjects(MPStep& step, bool (CTDoc::*exporter)(const BKWObArray<BlobRef>&, const CString&, CString&));
    // "Import ASCII: Predefined Formats": into the named group (or a new cloud) of the named collection,
    // found or made; the name is made free there first and written back for later steps.
    int MPImportAsciiPoints(MPStep& step);
    // "Export ASCII Point Clouds": the clouds of the list in working coordinates; other objects are left out.
    int MPExportAsciiClouds(MPStep& step);
    // "Export ASCII Points" (first version): the points of the active collection's groups of the listed
    // names, Cartesian, with the version comments only.
    int MPExportAsciiPointsOfNames(MPStep& step);
    // "Export ASCII Points": the points of the listed groups with the fields asked for, to a disk file or to
    // a file embedded in the job (appended to its content when asked).
    int MPExportAsciiPoints(MPStep& step);
    // "Export Vector Container to ASCII File": the vector group of a collection object name.
    int MPExportVectorGroupText(MPStep& step);
    // "Export Vector Container to Excel File": the vector group of the active collection by its plain name.
    int MPExportVectorGroupWorkbook(MPStep& step);
    // "Import File as Embedded File": into the active collection under the file's own name; with
    // replace an embedded file of that name goes first, without it the new one is named apart by "*".
    int MPImportEmbeddedFile(MPStep& step);
    // "Export Embedded File": a blank collection name means the active collection. An existing disk file
    // is kept unless replacing is asked for; the write goes through a temporary file, so a failed one
    // leaves the old file.
    int MPExportEmbeddedFile(MPStep& step);
    // "Set (or construct) default collection".
    int MPSetDefaultCollection(MPStep& step);
    // "Construct Collection": a name unique among the collections ("A" for a blank one), written back,
    // filed in the root folder or in the folder path, found or made.
    int MPConstructCollection(MPStep& step);
    // "Rename Collection": the new name must be free, also of the collection itself.
    int MPRenameCollection(MPStep& step);
    int MPActiveCollectionName(MPStep& step);
    // "Get i-th Collection Name": collections in the job's order, from 0.
    int MPCollectionNameAt(MPStep& step);
    int MPCollectionCount(MPStep& step);
    // "Delete Collection": the job's last collection stays.
    int MPDeleteCollection(MPStep& step);
    // "Construct Folder(s)": an empty path fails without a text.
    int MPConstructFolders(MPStep& step);
    // "Project Objects": objects without outlines and missing names are passed over; a projector that does
    // not take the outlines fails the step.
    int MPProjectObjects(MPStep& step);
    // "Stop Projection"
    int MPStopProjection(MPStep& step);
    int MPRunCribSheet(MPStep& step);
    // "Clear Cloud Viewer"
    int MPClearCloudViewer(MPStep& step);
    // "Send Cloud To VX": the viewer's cloud comes to the job under the name.
    int MPSendCloudToJob(MPStep& step);
    // "Set Filter": a whole number, sent as a real.
    int MPSetFilter(MPStep& step);
    // "Save Point Cloud File": an embedded target is written to a temporary file that the engine embeds when
    // the step's result arrives.
    int MPSavePointCloudFile(MPStep& step);
    // "Load Point Cloud File": an embedded file is written out to a temporary file that the engine removes when
    // the step's result arrives.
    int MPLoadPointCloudFile(MPStep& step);

    // Plan command bodies on instruments: lifecycle, settings, placement, location, watches and
    // automatic measurement.
    int MPAddNewInstrument(MPStep& step);
    int MPDeleteInstrument(MPStep& step);
    int MPRenameInstrument(MPStep& step);
    int MPGetInstrumentIdFromName(MPStep& step);
    int MPGetLastInstrumentIndex(MPStep& step);
    int MPRelocateInstrument(MPStep& step);
    int MPStartInstrumentInterface(MPStep& step);
    int MPStopInstrumentInterface(MPStep& step);
    int MPVerifyInstrumentConnection(MPStep& step);
    int MPShowHideInstrumentInterface(MPStep& step);
    // 2617, and 2618 of older plans.
    int MPMeasure(MPStep& step);
    // 2605, retired: always fails.
    int MPRetiredCommand(MPStep& step);
    int MPFabricateObservations(MPStep& step);
    int MPSetMeasurementMode(MPStep& step);
    int MPSetGroupAndTarget(MPStep& step);
    int MPSetTargeting(MPStep& step);
    int MPSaveConfiguration(MPStep& step);
    int MPLoadConfiguration(MPStep& step);
    int MPScanWithinPerimeter(MPStep& step);
    int MPSetAlignmentProjector(MPStep& step);
    int MPIssueActuatorCommand(MPStep& step);
    int MPMoveInstrumentBetweenFrames(MPStep& step);
    int MPSetInstrumentTransform(MPStep& step);
    int MPGetInstrumentTransform(MPStep& step);
    int MPSetInstrumentAxes(MPStep& step);
    // 2724, and 2722 (plain frame names in the active collection).
    int MPTransformObjectsFrameToFrame(MPStep& step, bool plainFrameNames);
    int MPTransformInstrumentByDeltaAndScale(MPStep& step);
    int MPTransformInstrumentByScaledDelta(MPStep& step);
    int MPTransformInstrumentsByDelta(MPStep& step);
    int MPGetResponseTimeout(MPStep& step);
    int MPSetResponseTimeout(MPStep& step);
    int MPGetWeather(MPStep& step);
    int MPSetWeather(MPStep& step);
    int MPMultiplyScaleFactor(MPStep& step);
    int MPSetAbsoluteScaleFactor(MPStep& step);
    int MPGetScaleFactor(MPStep& step);
    int MPComputeCteScaleFactor(MPStep& step);
    int MPLocateByReferenceTieIn(MPStep& step);
    int MPDriftCheck(MPStep& step);
    int MPLocateByQuickSurfaceFit(MPStep& step);
    // 2634 moves the instruments that measured the corresponding group; 5500 only computes the fit.
    int MPBestFitGroupToGroupStep(MPStep& step, bool moveInstruments);
    int MPGroupToGroupOrientation(MPStep& step);
    int MPWatchPointToPoint(MPStep& step);
    int MPWatchPointToObjects(MPStep& step);
    int MPWatchClosestPoint(MPStep& step);
    int MPWatchInstrument(MPStep& step);
    int MPInitiateServoGuide(MPStep& step);
    int MPAutoMeasurePoints(MPStep& step);
    int MPAutoMeasureVectors(MPStep& step);
    int MPMeasureNominalFeature(MPStep& step);
    int MPAutoCorrespondClosest(MPStep& step);
    int MPAutoCorrespondProximity(MPStep& step);
    int MPTrackTapeMeasurement(MPStep& step);
    int MPEdgeScanMeasurement(MPStep& step);
    int MPLocateInstrumentsByNetwork(MPStep& step);
    int MPJumpInstrument(MPStep& step);
    int MPGuideObjectsByPoints(MPStep& step);
    int MPConfigureAndMeasure(MPStep& step);
    int MPAlignTwoTargetsWithAxis(MPStep& step);
    // 2839, and 2810.
    int MPQueryGroupsToObjects(MPStep& step);
    int MPQueryCloudsToSurface(MPStep& step);
    // 1004, 1013, 1017 (one pick) and 1014, 1016, 1025: the pick kind is a PickKind.
    int MPRuntimeSelect(MPStep& step, int commandId, int pickKind, bool onePick);
    int MPQuickAlignStep(MPStep& step);

    // Plan command bodies that construct points, point groups, lines, shapes, frames, curves and
    // surfaces.
    int MPPointAtObjectOrigin(MPStep& step);
    int MPPointFromThreePlanes(MPStep& step);
    int MPPointFromTwoLines(MPStep& step);
    int MPPointFromPlaneAndLine(MPStep& step);
    int MPPointFromTwoCurves(MPStep& step);
    int MPPointsFromCircleAndLine(MPStep& step);
    int MPPointAtLineMidpoint(MPStep& step);
    int MPPointAtCircleCentre(MPStep& step);
    int MPPointProjectedOntoObject(MPStep& step);
    int MPPointAtCentroid(MPStep& step);
    int MPPointInWorkingCoordinates(MPStep& step);
    int MPCreateHiddenPointRod(MPStep& step);
    int MPCreateHiddenPoint(MPStep& step);
    int MPPointsShiftedCylindrically(MPStep& step);
    int MPPointsShiftedInWorkingFrame(MPStep& step);
    int MPPointGroupFromPointList(MPStep& step);
    int MPPointsByWildCard(MPStep& step);
    int MPAverageGroups(MPStep& step);
    int MPPointGroupsFromVectorGroups(MPStep& step);
    int MPPointsWhereAxesPierceSurfaces(MPStep& step);
    int MPPointsFromCylinder(MPStep& step);
    int MPDeletePoints(MPStep& step);
    int MPPatchNormalShiftPoint(MPStep& step);
    int MPPatchNormalShiftHole(MPStep& step);
    int MPQueryPointsToCircle(MPStep& step);
    int MPPointsAtDistanceOnCurves(MPStep& step);
    int MPPointsEvenlySpacedOnCurves(MPStep& step);
    int MPPointsOnObjectVertices(MPStep& step);
    int MPPointGroupFromCloud(MPStep& step);
    int MPCloudFromPointGroup(MPStep& step);
    // 2551 and 5502.
    int MPLineTwoPoints(MPStep& step);
    int MPLineTwoVectors(MPStep& step);
    int MPLineNormalToObject(MPStep& step);
    int MPLineTwoPlaneIntersection(MPStep& step);
    int MPLineNormalThroughPoint(MPStep& step);
    // 2552 onto the plane through the goal's origin; 2553 (ontoCircle) onto a circle's plane.
    int MPProjectLine(MPStep& step, bool ontoCircle);
    int MPConstructSphere(MPStep& step);
    int MPConstructCircle(MPStep& step);
    int MPConstructCylinder(MPStep& step);
    int MPConstructPlane(MPStep& step);
    int MPPlaneNormalToObjectThroughPoint(MPStep& step);
    int MPBoundingPlanes(MPStep& step);
    int MPFrameOnInstrumentBase(MPStep& step);
    int MPConstructFrame(MPStep& step);
    int MPFrameOnObject(MPStep& step);
    int MPFrameFromThreePlanes(MPStep& step);
    int MPFrameFromThreePoints(MPStep& step);
    int MPFrameWorkingZClocked(MPStep& step);
    // 2507 and 5503.
    int MPFrameKnownOriginTwoDirections(MPStep& step);
    int MPSurfaceFromCylinder(MPStep& step);
    int MPSurfaceFromPlane(MPStep& step);
    int MPSurfaceFromCone(MPStep& step);
    int MPSurfaceFromSphere(MPStep& step);
    int MPBSplineFromPoints(MPStep& step);
    int MPPerimeterFromPoints(MPStep& step);
    int MPBSplinesFromLines(MPStep& step);
    int MPSurfaceFromBSplines(MPStep& step);
    int MPBSplineFromBSplines(MPStep& step);
    int MPBSplineFromSurfaceIntersection(MPStep& step);
    int MPBSplineFromPlaneSection(MPStep& step);
    int MPSurfaceFitToPoints(MPStep& step);

    // Plan command bodies that query geometry, make and colour vector groups, transform, fit and drive
    // the view's utilities.
    int MPPointCoordinate(MPStep& step);
    // 2801 polar, 2803 cylindrical.
    int MPPointCoordinateConverted(MPStep& step, bool cylindrical);
    int MPPointOfGroup(MPStep& step);
    int MPPointToPointDistance(MPStep& step);
    int MPPointToLineDistance(MPStep& step);
    int MPPointCount(MPStep& step);
    int MPVectorCount(MPStep& step);
    int MPCharacterCount(MPStep& step);
    // 2772 and 2809.
    int MPLineProperties(MPStep& step);
    // 2774 and 2815.
    int MPPlaneProperties(MPStep& step);
    // 2773 and 2817.
    int MPSphereProperties(MPStep& step);
    // 2775 and 2818.
    int MPCircleProperties(MPStep& step);
    // 2776 and 2816.
    int MPCylinderProperties(MPStep& step);
    int MPPlanePlaneAngle(MPStep& step);
    int MPLinePlaneAngle(MPStep& step);
    int MPLineLineAngle(MPStep& step);
    int MPVectorByName(MPStep& step);
    int MPVectorAtIndex(MPStep& step);
    int MPDeleteVectorAtIndex(MPStep& step);
    int MPVectorGroupProperties(MPStep& step);
    // 1070 begin and delta, 1071 begin, direction and magnitude.
    int MPVectorInWorking(MPStep& step, bool byMagnitude);
    int MPVectorsByWildcard(MPStep& step);
    int MPGroupToGroupCompare(MPStep& step);
    int MPAreaProfileCheck(MPStep& step);
    // 2725 and 2729.
    int MPTransformByWorldOperator(MPStep& step);
    // 2727 and 2737.
    int MPTransformAboutWorkingFrame(MPStep& step);
    int MPTranslateByDelta(MPStep& step);
    // 2301.
    int MPSetWorkingFrameInActiveCollection(MPStep& step);
    // 2411 hide, 2412 show.
    int MPShowObjects(MPStep& step, bool show);
    // 2418 hide, 2419 show.
    int MPShowObjectsOfType(MPStep& step, bool show);
    int MPSetLoggingState(MPStep& step);
    int MPRefreshViews(MPStep& step);
    int MPCloseAllWatchWindows(MPStep& step);
    int MPGenerateTemplateReport(MPStep& step);
    int MPSetWorkingColor(MPStep& step);
    int MPSetObjectsColor(MPStep& step);
    int MPSetWorkingColorAutoIncrement(MPStep& step);
    int MPDisplayAttributes(MPStep& step);
    int MPDefaultColorization(MPStep& step);
    // 2580 the listed groups, 2581 all.
    int MPAutoRangeColorization(MPStep& step, bool all);
    // 2582 the listed groups, 2583 all.
    int MPSetColorization(MPStep& step, bool all);
    // 2838.
    int MPFitGeometryToGroup(MPStep& step);
    // 2820.
    int MPFitGeometryToActiveGroup(MPStep& step);
    int MPImportGeometryFitProfiles(MPStep& step);
    // 2826 scale held, 2827 scale free.
    int MPBestFitActiveGroups(MPStep& step, bool scaleFree);
    // 2842.
    int MPBestFitNamedGroups(MPStep& step);
    // 2860 and 2862.
    int MPGroupToSurfaceFit(MPStep& step);
    int MPTemperatureCompensateGroup(MPStep& step);
    int MPWorkingTransformOfObject(MPStep& step);

    // Plan command bodies that edit objects, names and reference lists, filter clouds and check
    // features.
    // "Copy Object": the copy goes into the new name's collection under the name made free there;
    // copying an object onto its own name makes the copy under the next free name.
    int MPCopyObject(MPStep& step);
    // "Rename Object": the object stays in its collection; a point group is renamed with its points'
    // measurements.
    int MPRenameObject(MPStep& step);
    // "Rename Point": renamed, and moved when the new name names another group or collection.
    int MPRenamePoint(MPStep& step);
    // "Delete Object": an object that is not there is not an error.
    int MPDeleteObject(MPStep& step);
    // "Delete VX Report", "Delete VX Report Template", "Delete VX Doc": the list is chosen by the type
    // in the name; another type deletes nothing.
    int MPDeleteReportItem(MPStep& step);
    // "Mirror Object(s)": about the frame's XY, XZ or YZ plane (any other text); names of the list that
    // are not found are passed over.
    int MPMirrorObjects(MPStep& step);
    // "Copy Objects - Point to Point Delta" (copy) and "Move Objects - Point to Point Delta": moved by
    // the second point minus the first; copies go to the optional destination collection, else the
    // active one.
    int MPTranslateByPointDelta(MPStep& step, bool copy);
    // "Copy Objects to a collection": copies named uniquely there.
    int MPCopyObjectsToCollection(MPStep& step);
    // "Move Objects to a collection": the objects keep their names, and references follow them.
    int MPMoveObjectsToCollection(MPStep& step);
    // "Make a Collection Object Name Ref List - By Type": the collection's objects of the type in the
    // collection's order, every object for "Any".
    int MPObjectListByType(MPStep& step);
    // "Make a Collection Object Name Ref List from all Groups in a Collection": its point groups in the
    // collection's order.
    int MPPointGroupsOfCollection(MPStep& step);
    // "Make a Collection Object Name Reference List- WildCard Selection": objects of any kind, collections
    // in job order; no match keeps the result's entries.
    int MPObjectsByWildcard(MPStep& step);
    // "Add a Collection Object Name to a Ref List": the list grows in place, also the list of an
    // earlier step that argument 0 refers to.
    int MPAddObjectName(MPStep& step);
    // "Get i-th Object From Collection Object Name Ref List".
    int MPObjectOfList(MPStep& step);
    // "Get i-th Object From Collection Object Name Ref List (Iterator)": each run takes the entry at the
    // index and advances the index; past the end the run goes on at the jump step and the index stays.
    int MPIterateObjectList(MPStep& step);
    int MPObjectListCount(MPStep& step);
    // "Is Object of Type": true for "Any", else whether the object is of the type's class or derived
    // from it.
    int MPIsObjectOfType(MPStep& step);
    // "Get i-th String From String Ref List".
    int MPStringOfList(MPStep& step);
    int MPStringListCount(MPStep& step);
    // "Append to String Ref List": the new entry's index goes back.
    int MPAppendToStringList(MPStep& step);
    int MPPointNameCount(MPStep& step);
    // "Get i-th Point Name From Point Name Ref List": the name is not looked up in the job.
    int MPPointNameOfList(MPStep& step);
    // "Get i-th Point Name From Point Name Ref List (Iterator)": each run takes the entry at the counter
    // and advances it; past the end the run goes on at the end step and the counter stays. An end step
    // the plan does not have stops the run on this step.
    int MPIteratePointNames(MPStep& step);
    // "Make a Point Name Ref List From a Group": the name's collection and group texts as given, so a
    // blank collection stays blank.
    int MPPointNamesOfGroup(MPStep& step);
    // "Make a Vector Name Ref List From a Vector Group".
    int MPVectorNamesOfGroup(MPStep& step);
    // "Increment Point Name": only the point part changes; the job is not consulted.
    int MPIncrementPointName(MPStep& step);
    int MPIncrementString(MPStep& step);
    // "Make a System String": an unknown content fails without a text.
    int MPMakeSystemString(MPStep& step);
    // "Rename points based on proximity to reference points" (RenameGroupByProximity) and "... on
    // inter-point distance ..." (RenameGroupByInterPointDistance): a match that fails, finds nothing or
    // is cancelled fails the step without a text.
    int MPRenameAfterReference(MPStep& step, bool (CTDoc::*rename)(const BlobRef&, const BlobRef&, double, bool));
    // "Mushroom Target Hole Inspection": the hole point is the sphere's centre projected onto the contact
    // plane; it and a "Center" point go into the named group of the active collection.
    int MPMushroomTargetHoleInspection(MPStep& step);
    // "Sphere Axis Check": the sphere's centre as a point, and its offset to the nearest point of the axis
    // line in working-frame axes.
    int MPSphereAxisCheck(MPStep& step);
    // "Get Measurement Weather Data": -1.0 for each value that no measurement of the point holds.
    int MPGetMeasurementWeatherData(MPStep& step);
    // "Get Measurement Auxiliary Data": the value and units of the point's auxiliary record of that name.
    int MPGetMeasurementAuxiliaryData(MPStep& step);
    // "Evaluate Feature Check": a failing check or an evaluation that did not run is still a successful
    // step; the plan reads the outcome from the result arguments.
    int MPEvaluateFeatureCheck(MPStep& step);
    int MPFilterToPlane(MPStep& step);
    int MPFilterToGroup(MPStep& step);
    int MPFilterToBSplines(MPStep& step);
    // Missing vector groups do not make the step a partial success.
    int MPFilterToVectorGroups(MPStep& step);
    int MPFilterToLineSegment(MPStep& step);
    int MPFilterToSurface(MPStep& step);
    // "Raster Scan Edge Inspection": the cloud points within the tolerance of the edge curves are good;
    // of those between once and twice the tolerance, the ones above the surface are bad and the ones
    // below good. The rate of good points per unit edge length and the percentage of bad points decide.
    int MPRasterScanEdgeInspection(MPStep& step);
    // "New Raster Scan Edge Inspection": the edge analysis bins the points near one edge curve and
    // judges each bin's mean deviation; an optional report goes to a file or into the job.
    int MPNewRasterScanEdgeInspection(MPStep& step);
    // "Set Interaction Mode": a mode or halt rule outside its list becomes 0 and fails the step.
    int MPSetInteractionMode(MPStep& step);

    // Adds an instrument of the model row the options name to the collection (the active one when none is
    // given), placed by the transform or else automatically, and starts its interface program when the
    // options ask; refresh zooms the view to fit and refreshes tree and view. True with out addressing
    // the new instrument; false after telling the operator why.
    bool AddInstrument(const AddInstrumentOptions& options, InstrumentRef& out, Collection* collection,
                       const Transform* placement, bool refresh);
    // Where a new instrument stands when no placement is given: a whole number of spacing steps (inches;
    // negative means 50) along the world X, Y or Z axis (0, 1, 2), or along the working frame's axis, the
    // first step at least 10 inches from every instrument of the job; the origin when the step is not
    // positive. Turned like the working frame, except the job's first instrument along a world axis.
    Transform ComputeNewInstrumentPlacement(bool relativeToWorkingFrame, int axis, double spacingInches) const;
    // /QUICK: adds an instrument of the named type to the active collection and starts its interface
    // program; false, after telling the operator, when the name or its kind is unknown.
    bool QuickStartInstrument(const CString& typeName);
    // The instrument class of a model row's class kind; null when this program has no devices of it.
    static const CRuntimeClass* InstrumentClassOfKind(WORD classKind);
    // Add Instrument: the operator picks a model in the add-instrument dialog and it is added to the
    // active collection; a choice without a model, or of a kind without devices, is refused.
    void AddInstrumentInteractive();
    // Asks the operator for instruments of the job ("Select Instruments"); the list holds the
    // preselection and receives the choice. True when chosen with OK and not empty.
    bool PickInstruments(BKWObArray<InstrumentRef>& instruments, bool singleChoice);
    // Ask the operator for job items of one kind in the job's tree ("Object Selection"); the list holds
    // the preselection and receives the choice. False on Cancel, and in single choice when nothing was
    // chosen. The class filter (objects only) may be null.
    bool PickObjects(const CRuntimeClass* filter, BKWObArray<BlobRef>& objects, bool singleChoice);
    // "Select Collection": the list holds the preselection and receives the choice. False on Cancel, and
    // in single choice when nothing was chosen.
    bool PickCollections(BKWObArray<CollectionRef>& collections, bool singleChoice);
    // One collection, starting from the given one; the reference is left alone on Cancel.
    bool PickCollection(CollectionRef& collection);
    bool PickRelationships(const CRuntimeClass* filter, BKWObArray<RelationshipRef>& relationships, bool singleChoice);
    bool PickCalloutViews(const CRuntimeClass* filter, BKWObArray<CalloutViewRef>& views, bool singleChoice);
    // New items under a default name ("Chart n", "VXDoc n", "VXReportDoc n", "VXReport n", "CribSheet n",
    // n one past the list's count, made unique with "*"), the tree refreshed and the item opened
    // (CTDocNewItems.cpp). A chart first asks its kind and gets random sample data; a crib sheet asks
    // for its name; a report document opens its grid report window unless it is open already.
    void AddChart(Collection& collection);
    void AddVXDoc(Collection& collection);
    void AddVXReportDoc(Collection& collection);
    void AddDynamicReport(Collection& collection);
    void AddReport(Collection& collection);
    void AddCribSheet(Collection& collection);
    // "Point Selection Tree-View": the points of the list chosen in the point tree; true when
    // confirmed with at least one point.
    bool SelectPointsFromTree(BKWObArray<TargetRef>& points, bool singleChoice);
    // The point and vector choosers; the list holds the preselection and receives the choice. True
    // when chosen with OK and not empty.
    bool PickTargets(BKWObArray<TargetRef>& points, bool singleChoice);
    bool PickVectors(BKWObArray<VectorRef>& vectors, bool singleChoice);
    // The point's "Target Information".
    void ShowPointInfo(const TargetRef& point);
    // The vector's "Vector Properties"; nothing for a reference that designates no vector.
    void ShowVectorProperties(const VectorRef& vector);
    // Every measurement of the point takes the point's two offsets; the number of its measurements.
    int ApplyTargetOffsetsToMeasurements(const TargetRef& point);
    // "Set Properties for Multiple Points" on the points: with "Set Target Offsets" each takes the two
    // offsets (and its measurements too, when asked); with "Set Tolerances" each takes the dialog's
    // tolerance, or loses its own when the dialog defines none. Cancel changes nothing
    // (document/editing/PointsProperties.cpp).
    void SetPropertiesOfPoints(const BKWObArray<TargetRef>& points);
    bool PickInstrumentsInTree(const CRuntimeClass* filter, BKWObArray<InstrumentRef>& instruments, bool singleChoice);
    // Whether instruments of this job open links to their interface programs.
    bool AreInstrumentLinksPermitted() const { return m_instrumentLinksPermitted; }
    void SetInstrumentLinksPermitted(bool permitted) { m_instrumentLinksPermitted = permitted; }
    // The generator of the job's simulations.
    RandomDataGenerator& GetRandomGenerator() { return m_random; }
    // ---- end of the services of the instruments ----

    // ---- Points from their measurements (CTDocMeasureTargets.cpp) ----
    // The point's position from its usable measurements (active, of instruments whose measurements
    // are used); false, the position kept, when none gives a point.
    bool RecomputeTarget(const TargetRef& point);
    // Direct points averaged, rays intersected (counting as one more point); the results go to the
    // destination (none: the source). With update, angle residuals and the worst apex angle are
    // computed too.
    bool ComputeTargetFromMeasurements(Target& source, Target* destination, bool update);
    // The rays of the source's usable records, solved by the locator; false when they give no point.
    bool IntersectTargetRays(Target& source, bool update, WhereIsThePoint& locator);
    // The worst-conditioned pair's apex angle into the locator and the RMS angular residual of the
    // active rays into the point; false when no active ray was evaluated.
    bool ComputeRayResiduals(Target& point, WhereIsThePoint& locator);
    // Every point of every point group; refreshes nothing.
    void RecomputeAllTargets();
    // Every point's measurement links and every instrument's stored records go (the live records
    // stay); the points are recomputed and keep their positions. Refreshes nothing.
    void RemoveAllMeasurements();
    // Every point an instrument measured goes with all its measurements, instrument by instrument, until
    // no stored record is left; points nobody measured stay. Refreshes nothing.
    void RemoveAllMeasurementsAndPoints();
    // The instrument's records go, its live record is made afresh and the points drop their links to
    // it, keeping the others in order; the points are recomputed. Refreshes nothing.
    void RemoveInstrumentMeasurements(const InstrumentRef& instrument);
    // Every stored record made active, every point recomputed, tree and view refreshed.
    void ActivateAllMeasurements();
    // The point scaled about the centre for a temperature change; there and back returns the point.
    static void ThermalScalePoint(const Vector& centre, const Vector& point, double firstTemperature,
                                  double secondTemperature, double expansion, Vector& result);
    // Rebuilds every point's measurement list from the names the measurement records carry, creating
    // the collections, groups and points that are missing; only the new points are recomputed.
    void SyncTargetsAndMeasurements();
    // ---- end of points from their measurements ----

    // ---- Simulated measurements and uncertainty fields (CTDocMeasureSimulation.cpp) ----
    // Completion of the fabrication pick: the picked instruments measure the picked points, with
    // random error when the operator asks for it.
    void FabricateMeasurements();
    // Every instrument measures every point at its current position ("Fabricated" records), with
    // random error from the instruments' uncertainties when asked; the points are recomputed.
    void SimulateMeasurements(const BKWObArray<InstrumentRef>& instruments, const BKWObArray<TargetRef>& points,
                              bool addError);
    // Whether the list holds camera networks and other instruments; the list's size.
    int ClassifyInstruments(const BKWObArray<InstrumentRef>& instruments, bool& anyCamera, bool& anyOther);
    // The point's own field emptied and built anew.
    bool CreateUncertaintyField(const TargetRef& point);
    // "Sensitivity Samples" recomputations of the point from perturbed measurements, each one's
    // deviation a sample; the records and the point end unchanged. False without measurements.
    bool BuildUncertaintyField(const TargetRef& point, TarvoUncertaintyField& field);
    void DeleteAllUncertaintyFields();
    // The field's statistics in working-frame axes, scaled by the confidence factor; false when empty.
    bool GetUncertaintyStatistics(const TarvoUncertaintyField& field, UncertaintyStatistics& statistics) const;
    // The same in cylindrical (2) or spherical (3) coordinates about the point.
    bool GetUncertaintyStatisticsPolar(const Vector& point, const TarvoUncertaintyField& field,
                                       UncertaintyStatistics& statistics, int type) const;

    // ---- Coordinate Uncertainty menu (CTDocUncertainty.cpp) ----
    // The network analysis of the instruments and nominal point groups (at least two in all; plain
    // theodolites refused).
    void RunNetworkAnalysis(const BKWObArray<InstrumentRef>& instruments, const BKWObArray<BlobRef>& groups);
    // Places the instruments by solving their network (with the nominal group when given): without
    // the dialog, best fit and solve (with auto-reject, once more without the outliers); with it, the
    // operator's run of the network dialog. Then the residuals' RMS and largest absolute value, the
    // solved placements applied and the composite group of that name built in the output collection.
    // False, instruments left in place, when the set-up or the solve fails or the dialog is cancelled.
    bool LocateInstrumentsByNetwork(bool autoReject, bool showDialog, const CString& outputGroup,
                                    const BKWObArray<InstrumentRef>& instruments, double& rms, double& largest,
                                    const BlobRef* nominals, Collection* output);
    // Asks the sample count for this run and rebuilds the picked points' fields.
    void TargetSensitivityAnalysis();
    void DeleteUncertaintyFields();
    // Asks the largest sample count and thins the picked points' fields to it.
    void LimitUncertaintyFieldSamples();
    // The source instrument's device and uncertainty parameters into every destination, with a result list.
    void CopyInstrumentUncertaintySettings();
    void RestoreInstrumentUncertaintyDefaults();
    // The magnification of drawn fields: the average point's longest sample is drawn the cloud radius
    // ratio times as long as a point.
    void ComputeUncertaintyFieldScale();
    // Monte Carlo fits of the picked points perturbed by their uncertainty fields: the spread of the
    // fitted geometry, shown and logged.
    void FitGeometryUsingUncertaintyFields();
    // The current 3-D view's pixels per job unit; negative without a view (defined in view/).
    double PixelsPerUnitOfCurrentView() const;
    // The title of the application's main window; nothing without one.
    void SetMainWindowText(const CString& text) const;
    // "[<unit name>]" of the job's length unit, not translated; the translated "[deg]" of angles.
    CString GetUnitsLabel() const;
    CString GetAngleUnitsLabel() const;
    void GetTargetNameParts(const TargetRef& point, CString& collection, CString& group, CString& target) const;
    // After the instrument was given a new placement (delta) or scale factor by other means: its
    // interface program learns the placement and, with moveObjectsWithInstrument on, its associated
    // objects take the move, scaled about its new position, and its measured points are recomputed;
    // false when the option is off. Refreshes nothing (CTDocInstrumentMoves.cpp).
    bool MoveObjectsWithInstrument(const InstrumentRef& instrument, const Transform& delta, double scale);
    // ---- end of simulated measurements ----

    // ---- After a point was measured (CTDocMeasureReadout.cpp, CTDocMeasureHiddenPoints.cpp) ----
    // The read-out boxes describe the point just measured: name, working coordinates, intersection
    // quality and the distance from the reference point (the previous different point measured, or
    // the fixed reference).
    void UpdateReadoutBoxes(const TargetRef& point);
    // The "Big Text" window over the read-out boxes: the open one is activated, else one is opened.
    DBig* ShowBigTextWindow();
    DBig* GetBigWindow() const { return m_pModelessWindowA; }
    void SetBigWindow(DBig* window) { m_pModelessWindowA = window; }
    // Snapshots of the read-out boxes' lines, kept for the window's <Back> and <Forward>.
    BKWObArray<BigEntry>& GetReadoutBuffer() { return m_readoutBuffer; }
    // The serial of the next snapshot; each call counts one up.
    int TakeReadoutSerial() { return m_nNextReadoutSerial++; }
    // A name "<prefix>$<bar>_<end>" of an existing bar (the separator's first character); the prefix
    // ends with the separator.
    bool ParseHiddenPointName(const TargetRef& point, int& bar, int& end, CString& prefix) const;
    // When the point and its partner of the other end are both in its group, the bar's hidden point
    // (named the prefix without the separator) is placed; true when it was.
    bool ComputeHiddenPoint(const TargetRef& point);
    // Every point of the job visited; true when any hidden point was computed.
    bool RecomputeHiddenPoints();
    // The bar's hidden point of A and B, and its uncertainty field from theirs: 0 computed, 1 computed
    // with the A-to-B tolerance exceeded, 3 no such bar.
    int ComputeHiddenPointFromBar(int bar, const TargetRef& a, const TargetRef& b, Vector& c,
                                  TarvoUncertaintyField& field);
    // The hidden point of the two picked points on a bar the operator picks, offered as a new point.
    void ConstructHiddenPoint();
    // Appends a bar measured from A with the distances and A-to-B tolerance (0: none); its index.
    int AddHiddenPointBar(double distanceAB, double distanceToC, double toleranceAB);
    // The holder of the open measurement wizards.
    IMeasWrap& GetMeasWrap() { return *m_pMeasWizards; }
    // Measured-point and live-reading notices run one at a time: one that arrives while another is
    // handled (its prompt or fit pumping messages) waits and runs right after it.
    void RunMeasurementNotice(std::function<void()> notice);
    // ---- end of after a point was measured ----

    // ---- 3-D view and interactive selection (CTDocView.cpp) ----
    // Display switches and label options that the view reads.
    BYTE m_bShowFrames = 1;
    BYTE m_bOneSidedLighting = 1;
    // Set while a job is opened and during long operations: the view draws no scene meanwhile.
    Vector m_viewRotationCenter;
    // The name the next point made by a click takes, advanced after each.
    CString m_strNextPointName = "p1";

    static std::array<Light, 8> DefaultLights();
    bool IsDrawingSuspended() const { return m_bBulkOperation != 0; }
    GLBackground& GetBackground() const;
    float GetWindowUsageFactor() const;
    bool GetAutoscaleOnRotation() const;
    // Ends the running selection mode; the picks stay for the mode's body.
    void EndSelectionMode();
    // ENTER in "Drag Position": the instrument stays where it was dragged (CTDocInstruments.cpp).
    void EndInstrumentDrag();
    // A new line from the first point to the second, in the collection (the active one without); coloured
    // for a new object with the flag, else in the working colour. No refresh (CTDocGuideObjects.cpp).
    void CreateLine(const CString& name, const Vector& first, const Vector& second, bool newColour,
                    Collection* collection);
    // ---- Lines from picks (CTDocLineConstructions.cpp) ----
    // Picks: a point, a line; the line from the point to its foot on the picked line.
    void MakeLinePointToLine();
    // The line along the cross product of both objects' directions, from where their direction rays
    // pass closest, as long as the frame Z axes are drawn; an object without direction is refused.
    void MakeCrossProductLine(const BlobRef& first, const BlobRef& second);
    // One line per vector of the group, in the active collection, named after the vectors.
    void CreateLinesFromVectorGroup(const BlobRef& group);
    // ---- Points from picked objects (CTDocPointsFromObjects.cpp) ----
    // The named points of every picked object, in pick order, into one new group whose name the
    // operator confirms; an object without named points is refused and ends the walk.
    void PointsFromObjectVertices();
    // ---- Polygonised meshes from clouds (surfacing/CTDocMeshFromClouds.cpp) ----
    // The mesh settings, then a faceted object of every point of the clouds, or of the picked cloud
    // point records, seen from the view's transform or the working frame.
    void MeshFromClouds(const BKWObArray<BlobRef>& clouds, const Transform& view);
    void MeshFromCloudPoints(const CPtrArray& points, const Transform& view);
    // ---- A surface inside bounding curves (CTDocBoundingCurveSurface.cpp) ----
    // Picks: four curves, then at least 20 points; asks the tolerance, then fits the surface.
    void SurfaceFromBoundingCurvesCommand();
    // The surface bounded by the four curves (job coordinates, any order and direction, closing within
    // 0.001 inch) through the points within the tolerance, in the active collection; 0 with the
    // closure message when the curves make no closed loop.
    int FitSurfaceToBoundingCurves(const std::vector<const BSCurve*>& curves, const BKWObArray<TargetRef>& points,
                                   double tolerance);
    // Orders the curves (taken over) into one closed loop, each turned to run along it, each end
    // meeting the next start within the tolerance; 1 when they close, else 0.
    static int BuildBoundaryLoop(std::vector<std::unique_ptr<IwBSplineCurve>>& curves, double tolerance,
                                 std::vector<std::unique_ptr<IwBSplineCurve>>& loop);
    // ---- Picked surfaces merged into one (CTDocMergeSurfaces.cpp) ----
    // "Group Surfaces", then the picked surfaces merged; 1 when merged, 0 on Cancel.
    int GroupSurfaces();
    // One new surface "Merged Surface <index>" in the active collection holding placed copies of the
    // surfaces' models (other objects passed over), the sources hidden on request and the faces sewn
    // within the tolerance (job unit) on request; 0 for an empty list.
    int MergeSurfaces(const BKWObArray<BlobRef>& surfaces, int sew, int hide, double tolerance);
    // ---- Surfaces of single faces (CTDocSurfaceDissection.cpp) ----
    // Picks: surfaces; DissectSurfaceList with the sources hidden.
    int DissectSurfaces();
    // One surface "<source>-Surf-<k>" per face k of each surface of the list (other objects passed
    // over) on the source's placement in the active collection, the source hidden on request; 1.
    int DissectSurfaceList(const BKWObArray<BlobRef>& surfaces, int hide);
    // One surface "<source>-Surf-<i>" per picked face i; sources stay shown. 0 with no face picked.
    int DissectFaces();
    // The job's first surface (collections, then objects, in order) holding a face with the picked
    // face's id; 1 and the surface, else 0 (also for a null face or output, or a pick no longer in the job).
    int FindSurfaceOfFace(const CadFace* face, TrimmedSurf** surface);
    // The picked face's id; 0 when its surface is no longer in the job or the face is not on it.
    uint32_t PickedFaceId(const CadFace& face);
    // The job's own object at that address, or null when the job no longer holds it (never read).
    TrimmedSurf* FindSurfaceInJob(const TrimmedSurf* surface);
    // ---- Planes from faces, duplicate faces (surfacing/CTDocPlanesFromFaces.cpp, CTDocDuplicateFaces.cpp) ----
    // Picks: faces; a plane fitted to each face's edge vertices, warned about once when one is not flat;
    // 0 with no face picked, else 1.
    int PlanesFromFaces();
    // Pick: a surface; its faces that repeat an earlier face within the tolerance asked for are
    // removed when the operator agrees.
    void RemoveDuplicateFaces();
    // ---- Surface normal conditioning (surfacing/CTDocSurfaceNormals.cpp) ----
    // Picks: a point, then surfaces; each face turned so that the point lies on the side the operator
    // chooses, and a summary of the faces turned.
    void ConditionNormalsToPoint();
    // Picks: surfaces; each face turned towards the current view's viewer when the first of its
    // sample points the viewer sees lies on a surface turned away.
    void AutoReverseNormalsFromView();
    // Whether a job surface lies in front of the point seen from the current view (1) or not (0, also
    // when nothing is hit or there is no view); normal and facingAway tell the first surface hit.
    int ViewRayTest(const Vector& point, Vector& normal, BYTE& facingAway);
    // ViewRayTest without the hit's normal and side: 1 when the point is hidden.
    int IsPointObstructed(const Vector& point);
    // ---- A surface of faces picked by points (surfacing/CTDocSurfaceFromProjectedFaces.cpp) ----
    // Picks: objects, then points; a new surface of copies of the faces that receive the points' closest
    // points, each once.
    void SurfaceFromProjectionSelectedFaces();
    // ---- Morphed surfaces and deviation meshes (surfacing/CTDocSurfaceMorph.cpp) ----
    // Picks: a face, then at least 10 points; the face morphed through them as "<surface>-Morphed" in
    // the active collection. 0 when nothing was made.
    int MorphSurface();
    // The picked face's surface morphed through the points, stored under the name (collection found or
    // made, the name not made unique); 1 when added.
    int MorphFaceToPoints(const CadFace& face, const BKWObArray<TargetRef>& points, const MPObjectName& name);
    // Picks: a face, then at least 10 points; a mesh of the face valued by the deviation of the surface
    // fitted through the points from each vertex. 1 when made.
    int DeviationMeshFromFace();
    // ---- Surfaces from objects and curves (CTDocSurfacesFromPicks.cpp, CTDocCurvesFromPicks.cpp) ----
    void SurfacesFromObjects();
    void SurfaceFromPlane();
    void SurfaceFromBSplines();
    int MergeBSplinesCommand();
    // ---- Surface intersections (CTDocCurvesFromPicks.cpp, surfacing/CTDocCurveSurfacePoint.cpp) ----
    void IntersectSurfacesCommand();
    void IntersectPlaneSurfaceCommand();
    void IntersectBSplineWithSurfaces();
    // The point where the curve pierces the shape's surfaces within the tolerance, offered as a new
    // point; 1 when one was found, else 0.
    int PointFromCurveSurfaceIntersection(const BSCurve& curve, SurfAnalysisShape& shape, double& tolerance);
    // ---- A point from three picked surfaces (CTDocSurfaceHoles.cpp) ----
    // Picks: three surfaces; the point they share as "test" of the group "test"; 1 when stored.
    int PointFromThreeSurfaces();
    int IntersectThreeSurfacesToPoint(const TrimmedSurf& a, const TrimmedSurf& b, const TrimmedSurf& c);
    // ---- B-spline curves from picked points (CTDocBSplineFromPoints.cpp) ----
    // The fit options dialog (kept in the persistence folder), then the curve through or nearest the
    // picked points in the order the options give; 1 when a curve was made.
    int ConstructBSplineFromPoints();
    // The cubic curve through the points, open or closed smoothly, in the collection (the active one
    // for null); null after telling the operator when the kernel cannot make it.
    BSCurve* CreateInterpolatedBSpline(const std::vector<IwVector3d>& points, bool open, Collection* collection);
    // The cubic curve of that many control points nearest the points, in the active collection.
    BSCurve* CreateApproximatedBSpline(const std::vector<IwVector3d>& points, bool open, int controlPoints);
    // Adds a fitted curve in the new-object colour with a default name; null and the failure message
    // when there is no curve.
    BSCurve* AddFittedCurve(std::unique_ptr<IwBSplineCurve> curve, Collection* collection);
    // ---- Points and circles from picked surfaces, hole checks from a click (CTDocSurfaceHoles.cpp) ----
    // "Make Points From Surface", then a U x V grid over each picked surface's faces into groups
    // named from the base name and the surface's name.
    void PointsOnSurfacesUV();
    // "Points from Surface Holes", then the centres of each picked surface's holes into the output group.
    void PointsAtSurfaceHoleCenters();
    // The same dialog, then one circle per hole of each picked surface, in the active collection.
    void CirclesFromSurfaceHoles();
    // A hole check "User Feature" from the circular edge of the picked face nearest the picked location,
    // taken over by the faces' cylinder when they make one; nothing when the edge is no circle.
    void CreateUserFeatureCheck();
    // ---- Hole checks from picked surfaces (CTDocHoleChecks.cpp) ----
    // One hole-position check through the main frame's GD&T tool bar per cylinder of the picked
    // surfaces that is made of more than one face; nothing without the main frame.
    void HoleChecksFromSurfaces();
    // ---- Quick alignment by points and surface locations (CTDocSurfaceAlignment.cpp) ----
    // The picked instruments and objects begin their move.
    void PrepareSurfaceAlignment();
    // The alignment of the measured points picked so far to their surface locations, applied to the
    // instruments and objects from where they began, written to the job log and shown in the "Quick
    // Align" window; 1 when computed.
    int QuickAlignFromSurfacePicks();
    // The "Quick Align" window of the alignment: an open one is closed, then a new one on the
    // instruments and objects that move.
    void OpenQuickAlign(const BKWObArray<CollectionRef>& instruments, const BKWObArray<CollectionRef>& objects);
    ModelessDialogTracker& GetQuickAlignTracker() { return m_quickAlignTracker; }
    // The open "Quick Align" window, or null.
    DQuickAlign* GetQuickAlign() const;
    // Whether the running alignment's picks hold a measured point, so a pair to remove.
    bool HasSurfaceAlignmentPairPicks() const;
    // "Remove Last Pair": the measured point waiting for its location, or else the last whole pair,
    // leaves the picks, the selection steps back to that point and the alignment of the pairs left is
    // applied (none left: every item back where it began); false when there is no pair.
    bool RemoveLastSurfaceAlignmentPair();
    // The end of the window's alignment, ending its selection mode when it still runs: accepted, the
    // motion stays and becomes the job's last best fit; otherwise every item goes back.
    void EndSurfaceAlignment(DQuickAlign& window, bool accept);
    // ---- Frames tipped through a point, averaged, left-handed copies and component fits
    // (CTDocFrameConstructions.cpp) ----
    // Pick: a right-handed frame; a left-handed copy with the chosen axis reversed, under the name the
    // operator confirms.
    void CopyFrameLeftHanded();
    // Picks: the points of known X, of known Y and of known Z; the four frames that give them their
    // known values, after the operator accepts the residuals.
    void FitFrameToCoordinateComponents();
    // Origin at the first point, X through the second, Y level in the working frame (along working
    // Z x X); false when X is undefined or runs along the working Z axis.
    bool ComputeTippedXFrame(const Vector& origin, const Vector& clockPoint, Transform& frame) const;
    // Picks: origin point, point to clock X; the frame above, refused with a message when undefined.
    void ConstructFrameTippedX();
    // A frame at the average of the objects' placements; fewer than 2 objects are refused.
    void ConstructFrameFromAverage(const BKWObArray<BlobRef>& objects);
    // Picks: three points; the frame in which they have the coordinates the operator gives, as far as
    // the checked ones allow, after the residuals are accepted.
    void ConstructFrameFromKnownPoints();
    // ---- Circles and planes from picks (CTDocCircleConstructions.cpp, CTDocPlaneConstructions.cpp) ----
    // Picks: a point, an object; a circle of radius 10 at the point, normal to the object's direction,
    // in the point's collection. An object without a usable direction is refused.
    void ConstructCircleCenteredAtPoint();
    // Picks: the points of a scan patch around a hole; the circle of its fitted plane through the
    // patch's outer boundary, widened to the farthest boundary point, properties opened.
    void CircleFromScanPatch(const BKWObArray<TargetRef>& points);
    // The mirror plane of a point seen directly and through the mirror, its origin where the sight
    // from the instrument to the mirrored point meets it; false when the two points coincide.
    bool ComputeMirrorPlane(const Vector& instrument, const Vector& direct, const Vector& mirrored,
                            Transform& plane) const;
    // Picks: instrument, point measured directly, point measured through the mirror.
    void ConstructMirrorPlane();
    // Picks: a reference plane and points; its High and Low copies through the outermost points.
    void MakeBoundingPlanes();
    // ---- Points on curves and lines (CTDocCurveLayouts.cpp, CTDocPointsFromObjects.cpp) ----
    // Picks: two B-spline curves; "Construct New Point" midway between their closest points, or the
    // operator is told they cannot be intersected.
    void ConstructCurveIntersectionPoint();
    // The same point stored under the names (asking before it replaces one); false when the curves
    // cannot be intersected.
    bool StoreCurveIntersectionPoint(const BSCurve& first, const BSCurve& second, const CString& group,
                                     const CString& name);
    // Picks: B-spline curves; asks the group and the spacing (job units), then points on each curve.
    void LayoutPointsOnCurvesAtDistance();
    // As above with a number of evenly spaced points, remembered for the program's run.
    void LayoutSpacedPointsOnCurves();
    // One curve's points into the active collection's group, then tree and view refreshed; the
    // distance is in inches.
    void LayoutPointsOnCurveAtDistance(const BSCurve& curve, const CString& group, double distance);
    void LayoutSpacedPointsOnCurve(const BSCurve& curve, const CString& group, int count);
    // A double click while clicking points on curves: the point of the picked curves nearest the line
    // through the two ray points joins the group of the first stage under the next point name
    // (made unique with "*"), which then advances; 1, the position filled, when a point was added.
    int AddPointOnCurveAtCursor(const Vector& rayPoint1, const Vector& rayPoint2, Vector& added);
    // Picks: lines; the "Layout Points on Lines" dialog, then "linePt %d" along each line in order
    // into one new group of the active collection.
    void LayoutPointsOnLines(const BKWObArray<BlobRef>& lines);
    // "Guide Objects in 6D using Point Measurements": instrument, destination group, moving group, objects.
    void GuideObjectsUsingPointsFromSelection();
    // Opens the instrument's guide of the objects and the moving group onto the destination group by
    // point measurements; a second one for the instrument is refused. The name, tolerances and
    // collection of the measurement group are optional.
    void GuideObjectsUsingPointMeasurements(const InstrumentRef& instrument, const BlobRef& moving,
                                            const BKWObArray<BlobRef>& objects, const BlobRef& destination,
                                            const CString* measurementGroup, const VectorTolerance* positional,
                                            const VectorTolerance* rotational, Collection* collection);
    void ClearHighlights();
    // "Enter User Note": the note goes into the job log (CTDocUserNote.cpp).
    bool AddUserNote();
    // Bodies of the View menu's visibility modes: the picked objects are hidden or shown, the
    // picked points hidden (CTDocVisibility.cpp).
    void HideSelectedObjects();
    void ShowSelectedObjects();
    void HideSelectedPoints();
    // Every visible trimmed surface recomputes its view-dependent curves, until a stop is asked.
    void UpdateViewDependentSurfaces();
    // Each of the objects that exists becomes visible or hidden; the tree and the view are redrawn.
    void SetObjectsVisible(const BKWObArray<BlobRef>& objects, bool visible);
    // The first picked object is hidden when it is visible and shown when it is hidden; the tree and
    // the view are redrawn.
    void ToggleVisibility();
    // The object of the name in the active collection, or in the collection of that name, is shown or
    // hidden, or highlighted or not; false when there is no such collection or object.
    bool ShowObjectByName(const CString& name, bool visible);
    bool HighlightObjectByName(const CString& name, bool highlighted);
    bool ShowObjectInCollection(const CString& collection, const CString& name, bool visible);
    bool HighlightObjectInCollection(const CString& collection, const CString& name, bool highlighted);
    // The first picked object becomes see-through, or solid again (CTDocTransparency.cpp).
    void ToggleTransparency();
    // The Point List of every picked group; the number of groups (CTDocGroupPointLists.cpp).
    int ShowGroupPointLists(const BKWObArray<BlobRef>& groups);
    // Every point group loses its highlight, then the selection's picked points are highlighted.
    void HighlightPickedPoints();
    // Every vector group loses its highlight, then the selection's picked vectors are highlighted.
    void HighlightPickedVectors();
    // The drag motion grows by the translation or the turn, and every picked object is placed at
    // the drag motion applied to its placement at the start of the drag.
    void ResetDragTransform() { m_dragTransform.SetIdentity(); }
    void DragSelectionBy(const Vector& translation);
    void DragSelectionRotate(const Vector& axis, double angle);
    void MoveInstrumentBy(const InstrumentRef& instrument, const Vector& translation);
    void RotateInstrumentInPlace(const InstrumentRef& instrument, const Vector& axis, double angle);
    // ---- end of 3-D view and interactive selection ----

    // ---- Find-by-name services and job-wide sweeps (CTDocFind.cpp) ----
    // Names compare as StringHelper::NameCompare says, each list is searched in stored order and
    // the first match wins; a blank collection name means the active collection. A look-up that
    // finds nothing returns false and leaves every output unchanged.
    // The full name of the point: collection, group and point joined by the name separator.
    void FormatTargetName(const TargetRef& point, CString& name) const;
    CString GetTargetName(const TargetRef& point) const;
    // The point by its three names; its world position and reference go where given.
    bool FindTarget(const CString& collection, const CString& group, const CString& point, Vector* position = nullptr,
                    TargetRef* found = nullptr);
    // The point a plan point-name argument names.
    bool FindTargetByMPName(const MPPointName& name, Vector* position = nullptr, TargetRef* found = nullptr);
    // The vector by its collection, vector group and vector names; its reference goes where given.
    bool FindVector(const CString& collection, const CString& group, const CString& vector, VectorRef* found = nullptr);
    bool FindVectorByMPName(const MPVectorName& name, VectorRef* found = nullptr);
    bool FindObjectInActiveCollection(const CString& name, const CRuntimeClass* kind, BlobRef& found);
    // A point group of the active collection.
    bool FindGroupInActiveCollection(const CString& name, BlobRef& found);
    bool FindFeatureCheck(const CString& collection, const CString& name, FeatureCheckRef& found);
    // Empties the gathered points of every datum and feature check of the job, so that the next
    // evaluation gathers them again; the feature checks' walk ends at a stop (StopNow).
    void ClearPointEntries();
    // Aligns to the datums of the bucket in precedence order; false with the reasons in the
    // emptied message list. fromCheck 0: the gathered points are emptied before and after.
    bool AlignToDatums(DatumBucket& datums, CStringArray& messages, int fromCheck);
    // The check of the last alignment to datums (kept also when its evaluation failed); null
    // when there is none.
    GDTCheckBase* GetDatumAlignmentCheck() const;
    // Its point transform; the identity without one.
    const Transform& GetDatumAlignmentTransform() const;
    // The objects (BlobRef) and instruments (InstrumentRef) the pending alignment moves.
    BKWObArray<CollectionRef>& GetObjectsToMove() { return m_datumAlignRefsA; }
    BKWObArray<CollectionRef>& GetInstrumentsToMove() { return m_datumAlignRefsB; }
    // Fills the bucket with a primary, secondary and tertiary datum: those of the first feature
    // check that names all three, else the three most measured datums (parallel planes counted
    // once); false with the reason when fewer than three datums are measured.
    bool ChooseAlignmentDatums(DatumBucket& datums, CStringArray& messages);
    // The "Align" command: the datums chosen and confirmed, the fit, then the move at once or after
    // the operator picked what to move.
    void RunDatumAlignment();
    // Proposes the instrument to move: the one instrument that measured every datum of the bucket.
    void AddAlignmentInstrument(const DatumBucket& datums);
    // Moves the listed and picked objects and instruments by the fitted alignment.
    void ApplyDatumAlignment();
    // Each annotation makes its feature check; failures are logged and counted. True when none failed.
    bool MakeFeatureChecksFromAnnotations(const BKWObArray<AnnotationRef>& annotations);
    // The same for every annotation of the job that can make one; false when there is none.
    bool MakeFeatureChecksFromAllAnnotations();
    // The dialog's "Generate Quick Report with Results" and "Prompt for Additional Objects to Move".
    int m_alignmentQuickReport = 0;
    int m_alignmentPromptForMoves = 0;
    // Empties the lists, then the names of the collection's point groups (the active collection's
    // when none is given) in list order, and a new reference to each when a reference list is given.
    void ListPointGroups(CStringArray& names, BKWObArray<BlobRef>* groups = nullptr,
                         const CollectionRef* collection = nullptr);
    // The active collection's point group of the name, created when there is none (see
    // CollectionBlobs::FindOrCreateGroup for its colour).
    BlobRef GetOrCreateGroup(const CString& name, bool newColour);
    // Takes the colour of a new object and drops it: with automatic advance on, the objects made next
    // get the next working colour.
    void AdvanceNewObjectColor();
    // Appends points along the curves where the plane (the frame's XY plane) cuts the surface, in job
    // coordinates: one at every multiple of the spacing (at least 1e-6) along each curve and the curve's
    // end. False when the surface cannot be converted or the cut fails.
    bool SampleSurfaceSection(const Transform& plane, TrimmedSurf& surface, double& tolerance, double& spacing,
                              VectorArray& points);
    // The first instrument of the job with the type code whose 3-D model has moving parts (more than
    // one part group); null when none.
    Instrument* FindModelledInstrumentByType(WORD typeCode);
    // The first instrument of the job with the model code that has a 3-D model at all; null when none.
    Instrument* FindModelledInstrumentByModel(WORD modelCode);
    // Empties both lists, then the names of the program's instrument types in table order: the
    // types that are variants of a base model go to the second list, the others to the first.
    static void ListInstrumentTypeNames(CStringArray& types, CStringArray& variants);
    // The weather of the point's first active measurement that has a valid reading.
    bool GetTargetWeather(const TargetRef& point, WeatherMan& weather);
    // Every object of the job highlighted or not, then the tree repainted and the view redrawn.
    void HighlightAllObjects(bool highlight);
    // Every point group of the job loses its highlight and that of its points; then the same repaint.
    void ClearPointHighlights();
    // Every instrument moves the parts of its 3-D model to its current pose.
    void UpdateAllInstrumentPoses();
    // Told by an instrument whose link closed: unless the job is being emptied, crib sheets let the
    // instrument go and the view is redrawn at the next idle time.
    void OnInstrumentDisconnected(const InstrumentRef& instrument);
    // ---- end of find-by-name services and job-wide sweeps ----

    // ---- Building a target onto a nominal point (relationships/CTDocBuildPoint.cpp) ----
    // Runs the build-target prompt with the instrument, the nominal point, the output name, the tolerance
    // and the page when given, linear (option 0) or polar (any other); its result: 2 built within the
    // tolerance, 3 outside it or cancelled (also, without the prompt, when the nominal point is not
    // valid), 4 accepted despite a stability warning.
    int BuildPointWithInstrument(const InstrumentRef& instrument, const TargetRef& nominal, const MPPointName& output,
                                 const VectorTolerance* tolerance, const CString* page, int option);
    // The interactive build: the picked instrument (first pick) builds towards the picked point (second
    // pick) under the output name asked for, without tolerance or page, linear. No menu command or
    // selection mode of the program runs it.
    void BuildPointInteractive();

    // ---- Monitoring the axis through two targets (CTDocGuideObjects.cpp) ----
    // Opens the instrument's axis monitor on the two points with the group name (the translated
    // "AxisCheck" when none), a copy of the rotational tolerance and the collection (the active one when
    // none); when the instrument already has one, says so and brings it forward instead. Nothing opens
    // when a point reference is not valid.
    void WatchTwoPointAxis(const InstrumentRef& instrument, const TargetRef& first, const TargetRef& second,
                           const CString* group, const VectorTolerance* tolerance, Collection* collection);
    // The selection's picks: the instrument, the axis's beginning and ending points (CTDocAxisWatchFromPicks.cpp).
    void WatchTwoPointAxisFromSelection();

    // ---- Vector group text export (VectorGroupTextExport.cpp) ----
    // No header; per vector: name, base point in the working frame, the vector in the working frame's
    // axes and its signed length, at the job's decimal places plus two ("%s, x, y, z,  dx, dy, dz,  m").
    // Written through a temporary file, so a failed write leaves an earlier file; false when not written
    // (with why, "<path>: <reason>") or when the reference designates no vector group.
    bool ExportVectorGroupToTextFile(const BlobRef& group, const CString& path, CString* error = nullptr) const;
    // File > Export > Vector Group: the save dialog, the file, then the file opened with the desktop's
    // program for it. False on Cancel, and after "Unable to export file." when it was not written.
    bool ExportVectorGroupWithDialog(const BlobRef& group);
    // The first pick, when a trimmed surface: one curve along each edge of it (CTDocCurvesFromPicks.cpp).
    void MakeCurvesFromSurfaceEdges();
    // The first pick, when a trimmed surface: a polygonized mesh of it (surfacing/CTDocMeshFromSurface.cpp).
    void MakeMeshFromSurface();

    // ---- Plan results (CTDocPlanResults.cpp) ----
    // The main window's message that carries a heap MPResult (WPARAM) to the running plan.
    static constexpr UINT WM_VX_MPRESULT = 0x436;
    // Keeps the result of a plan step whose dialog reports when it closes; from then on the
    // document listens.
    void SetMPResult(const MPResult& result);
    // While listening: the kept result with the status is posted to the main window.
    void PostMPResultCode(int status);
    // A heap copy of the result posted to the main window; false when there is none to take it.
    bool PostMPResult(const MPResult& result);
    // ---- end of plan results ----

    // ---- Backups (CTDocBackups.cpp) ----
    // After a job was opened: the backup service's restore point, when it takes one on opening;
    // true when one was written.
    bool TakeOpenRestorePoint();
    // "Backup Now": a restore point without a description; its result (non-zero when written).
    int BackupNow();
    // A second document, owned by the caller, holding copies of the job's instruments with their
    // measurements in collections of the same names, the folders and the units.
    CTDoc* CreateMeasurementsCopy() const;
    // Deletes the copy and clears the pointer; false when there is none.
    static bool DeleteMeasurementsCopy(CTDoc*& copy);
    // ---- end of backups ----

    // ---- Job settings, job file, password, opening and saving (CTDocJobFile.cpp, CTDocDefaults.cpp,
    //      CTDocPassword.cpp, CTDocOpenSave.cpp, CTDocRefresh.cpp, CTDocLog.cpp) ----
    // Every default of a new job; the quick-report page stays when asked.
    void SetDefaults(bool& keepQuickReportPage);
    void ResetSettingsKeepUnits();
    // The stored views of a new job.
    void CreatePresetViews();
    // The views that "Reset to Defaults" gives, and that a job read without views gets.
    void CreateStandardPresetViews();
    void CreateDefaultWatchWindows();
    void AddDefaultGridOptions();
    // After a job was read: instrument models, listening sockets, display geometry, the collection
    // folders and the job-wide lists the running program expects, and a working frame that resolves
    // (CTDocRecall.cpp).
    void RecallInstruments();
    // The network device that replaces a plain XYZ device: a camera network for the camera type code,
    // else a network device, with the name, codes, placement and records; null for any other instrument.
    Instrument* ConvertToNetworkDevice(Instrument* instrument);
    // The instrument's model graphics from the model list's files (and with copyModelData its name
    // and default uncertainties), then its model row; an unknown type is reported and loads nothing.
    void LoadInstrumentModel(Instrument* instrument, bool copyModelData);
    // The working colour's next colour (it moves on when auto-advance is on).
    ObjectColor AdvanceWorkingColor();
    // Clears the label font, then face name and height -size with the usual rendering fields.
    void SetLabelFont(const CString& faceName, int size);
    CString GetTemperatureUnitName(bool abbreviated) const;
    bool GetTemperatureCelsius() const { return m_bTemperatureCelsius != 0; }
    // The sigma multiplier of the selected confidence row, and its label when asked; a row out of the
    // table (a damaged file's) reads as row 2.
    double GetConfidenceFactor(CString* label = nullptr) const;
    void SetIncomingJob() { m_bIncomingJob = 1; }
    bool IsIncomingJob() const { return m_bIncomingJob != 0; }
    void SetMeasurementsCopy() { m_bMeasurementsCopy = 1; }
    BYTE GetLoadedVersion() const { return m_nLoadedVersion; }
    // Deletes every annotation of every collection; the number of collections.
    int DeleteAllAnnotations();

    // The job file: written at kJobFileVersion, read from any older version.
    static constexpr BYTE kJobFileVersion = 93;
    void Serialize(CArchive& ar) override;

    // The job password (command handlers 33300 and 33299) and the check made while a file is read.
    virtual void SetJobPassword();
    virtual void RemoveJobPassword();
    void OnUpdateRemovePassword(CCmdUI* cmdUI);
    // After a successful check an older record is replaced in memory by the current form.
    bool VerifyJobPassword();
    bool HasJobPassword() const { return !m_strJobPassword.IsEmpty(); }
    // Writes the current form of the record that the check replaced into the file that was read,
    // which keeps every other byte; the operator is told when the file cannot be written.
    void UpgradeStoredPasswordRecord(const CString& path);

    // Monitoring another running copy of the program (CTDocRemoteMonitor.cpp).
    // "Remote Monitor Options" seeded with the source; on OK the source is kept. False on Cancel.
    bool ChooseRemoteJob();
    // Downloads the source's job in place of this one; false after telling the operator. The job stays
    // as it was unless the whole download could be read.
    bool DownloadRemoteJob();
    const CString& GetRemoteHost() const { return m_strRemoteMonitorComputer; }
    const CString& GetRemoteJobName() const { return m_strRemoteMonitorJob; }
    UINT GetRemotePort() const { return m_nRemoteMonitorPort; }
    void SetRemoteSource(const CString& host, const CString& jobName, UINT port);
    // Set after a download; the view stamps the picture with the time of it.
    bool IsRemoteMonitored() const { return m_bRemoteMonitorCopy; }
    const CString& GetRemoteDownloadTime() const { return m_strRemoteMonitorTime; }
    // The work after a job was read, opened or downloaded: fix-ups, instruments, the remote flag cleared.
    void PrepareLoadedJob();

    // New, open, save and close.
    BOOL OnNewDocument() override;
    void SetUpNewJob();
    // Reads the file into a fresh document and takes its contents only when the whole file was read;
    // otherwise the open job stays as it was and the operator is told why.
    BOOL OnOpenDocument(LPCTSTR path) override;
    BOOL OnSaveDocument(LPCTSTR path) override;
    bool SaveTo(const CString& path) { return OnSaveDocument(path) != FALSE; }
    // While one lives, a save writes a copy of the job (a restore point): the job keeps its path,
    // title and lock.
    class CopySave
    {
    public:
        explicit CopySave(CTDoc& job) : m_job(job) { m_job.m_bSavingCopy = true; }
        ~CopySave() { m_job.m_bSavingCopy = false; }
        CopySave(const CopySave&) = delete;
        CopySave& operator=(const CopySave&) = delete;

    private:
        CTDoc& m_job;
    };
    static void RemoveStaleSaveFile(const CString& path);
    void OnFileSaveAs();
    // Writes the job to the path as a read-only template, asking before it overwrites a file; the job keeps
    // its own path. False when nothing was written: declined (then also *declined) or failed (then said).
    bool SaveAsTemplate(const CString& path, bool* declined = nullptr);
    void DeleteContents() override;
    // The framework's close, then the main frame is told.
    void OnCloseDocument() override;
    void RefreshAfterDelete();
    // Whether the job file is held locked by this document.
    bool IsFileLocked() const;

    // Job log: entries are kept only while logging is on.
    void AddLogEntry(const CString& text, LogEntry::eSignificance significance);
    void AddLogLines(const CStringArray& lines, LogEntry::eSignificance significance);
    void AddLogEntryWithLines(const CString& title, const CStringArray& lines, LogEntry::eSignificance significance);
    void SetJobLogging(const bool& on);
    bool IsJobLogging() const { return m_bJobLogging != 0; }

    // Deferred refreshes served by the idle step.
    bool IsQuickReportRestorePending() const { return m_bQuickReportRestorePending != 0; }
    // A feature read with its update still to do; the idle step runs it unless the feature is gone
    // (the handle then holds null).
    void AddPendingFeatureUpdate(std::shared_ptr<GDTFeatureBase*> feature)
    {
        m_pendingFeatureUpdates.push_back(std::move(feature));
    }

    // The older record the file holds while the check replaced it in memory; empty otherwise.
    CString m_strStoredOlderPassword;
    // The comparisons made only for a quick report: its window reads them while it is open, so
    // they stay until the job's contents go.
    std::vector<std::unique_ptr<Relationship>> m_quickReportRelationships;
    // Tolerance of the point-to-surface queries (job units); analysis shapes read it at every query.
    double m_dSurfaceTolerance = 1e-6;
    // Hands the picks to the pending picker as the faces of one feature, or of two, and forgets it.
    void CompleteFeatureFacePick();
    void CompleteTwoFeatureFacePick();
    // A cancelled face selection: the pending picker is told and forgotten.
    void CancelFaceSelection();
    // Tells the pending object picker that its picks are complete, and forgets it.
    void CompleteObjectPick();
    // Hands the picked annotations to the pending receiver once and forgets it.
    void CompleteAnnotationPick();
    // The printer settings that every report sheet prints with.
    CGXPrintDevice& GetGridPrintDevice();
    static constexpr BYTE m_nConfidenceRows = 13;
    static const char* const m_strConfidenceLabels[m_nConfidenceRows];
    static const double m_dConfidenceSigmas[m_nConfidenceRows];
    static const double m_dMetersPerUnit[5];
    static const char* const m_strUnitNames[5];
    static const char* const m_strUnitAbbrevs[5];
    // ---- end of job settings and the job file ----

    // ---- Relationships (relationships/RelationshipCommands.cpp) ----
    // The job-log lines of a relationship fit's moved items, appended to lines: "  collection::type:
    // name" per object, "  full name" per instrument. The number of items.
    int ListMovedObjects(const BKWObArray<BlobRef>& objects, CStringArray& lines) const;
    int ListMovedInstruments(const BKWObArray<InstrumentRef>& instruments, CStringArray& lines) const;
    // Each makes the relationship in the named collection (the active one when the name is blank,
    // made when missing), appends it to the collection's list and refreshes the tree. The new
    // relationship needs evaluation; names are not tested for uniqueness. 1.
    int CreatePointToPointRel(const CString& collection, const CString& name, const TargetRef& pointA,
                              const TargetRef& pointB, PointToPointRel** created);
    int CreatePointsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<TargetRef>& points,
                                 const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                 PointsToObjectsRel** created);
    int CreateGroupsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<BlobRef>& groups,
                                 const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                 PointsToObjectsRel** created);
    int CreateFrameToFrameRel(const CString& collection, const CString& name, const BlobRef& referenceFrame,
                              const BlobRef& correspondingFrame, FrameToFrameRel** created);
    int AddObjectToObjectDirectionRel(const CString& collection, const CString& name, const BlobRef& first,
                                      const BlobRef& second, ObjectToObjectDirectionRel** created);
    // A pipe-to-pipe relationship of the two picked objects in the active collection, its dialog
    // opened at once; an object without a direction is refused with a message.
    void MakePipeRelationship();
    // Each group is stored only when it designates a point group; the name is not checked.
    bool MakeGroupToGroupRelationship(const CString& collection, const CString& name, const BlobRef& first,
                                      const BlobRef& second, GroupToGroupRel** created = nullptr);
    int CreatePointToObjectRel(const CString& collection, const CString& name, const TargetRef& point,
                               const BlobRef& object, PointToObjectRel** created);
    int CreateCloudsToObjectsRel(const CString& collection, const CString& name, const BKWObArray<BlobRef>& clouds,
                                 const BKWObArray<BlobRef>& objects, const SurfProjOpts& options,
                                 CloudsToObjectsRel** created);
    // One raw deviation per sampled cloud point (iteration order) from its nearest object of the
    // index, with the point's flag (PointsToObjectsRel::kExcluded for an ignored edge answer, else 0);
    // stale cloud references are skipped. A stop leaves the remaining entries at 0. 0, lists
    // untouched, when the stop flag is already set.
    int ComputeCloudsToObjectsDeviations(const BKWObArray<BlobRef>& clouds, SubSampler& sampling,
                                         const ObjectCluster& index, const SurfProjOpts& options, GenVec& deviations,
                                         std::vector<BYTE>& flags);
    // Writes the points to a text file (surfacing/PointTextExport.cpp): comment lines, then one line per
    // point in working-frame coordinates (axes 1 Cartesian, 2 cylindric, 3 polar) named by the style (0
    // collection, group and point; 1 group and point; 2 point; 3 none), fields apart by the separator (0
    // three blanks, 1 a comma and two blanks, other none), with the optional fields asked for; appended
    // to the file or replacing it, only once the whole text is ready. False, with a message, when the
    // file cannot be written.
    bool ExportPointsToTextFile(const CString& path, const BKWObArray<TargetRef>& points, int separator,
                                int nameStyle, int axes, bool versionComments, bool offsets, bool comments,
                                bool uncertainties, bool timestamps, bool tolerances, bool axisComments,
                                bool append);
    // Compares every (skip + 1)-th point of each cloud with the surface (surfacing/QueryCloudsToSurface.cpp):
    // a point within the proximity of it whose closest point lies inside a face becomes a deviation
    // vector "p0", "p1" ... in the direction of the options' indicator style, in one vector group named
    // the options' result name ("*" appended while taken, the name written back) in the collection
    // (null: the active one), which logs each cloud's run. The number of vectors, 0 when none; options
    // that choose a point kind are refused with "Invalid Projection option" and 0.
    int QueryCloudsToSurface(const BKWObArray<BlobRef>& clouds, TrimmedSurf& surface, double proximity,
                             SurfProjOpts& options, int skip, Collection* collection);
    // Projects the sampled cloud points onto their nearest objects (surfacing/ProjectCloudsToObjects.cpp)
    // and records the vector and point groups the options choose in the active collection; with a
    // relationship its tolerance filters the results and its result lines become the groups' notes.
    // A valid reuse group (a relationship's automatic group) takes the first vector output in place:
    // emptied first, no progress window, no refresh. 1; 0 when stopped.
    int ProjectCloudsToObjects(const BKWObArray<BlobRef>& clouds, const SubSampler& sampling,
                               const BKWObArray<BlobRef>& objects, const SurfProjOpts& options, bool openProperties,
                               PointsToObjectsRel* relationship, const BlobRef* reuseGroup = nullptr);
    // One-shot queries on the two picks of the selection (relationships/RelationshipQueries.cpp):
    // the result in the working frame in "Query Results", optionally kept as a new relationship of
    // the active collection.
    void QueryPointToPoint();
    void QueryPointToObject(bool ignoreOffsets);
    void QueryFrameToFrame();
    void QueryObjectToObjectDirection();
    // Queries answered as text (relationships/MeasurementQueries.cpp). The result is shown and
    // offered for the fit report, and always logged; missing picks or picks of another kind do nothing.
    void ReportQueryResult(const CString& title, const CString& text);
    void ReportQueryVector(const CString& title, const Vector& vector);
    void ReportQueryAngle(const CString& title, double degrees);
    // The picked line's end minus its start in the working frame's axes.
    void QueryLineLength();
    void QueryLineToLineAngle();
    // The nominal, when given, is named in the title and taken off the angle.
    void QueryLineToPlaneAngle(const double* nominal);
    void QueryPlaneToPlaneAngle();
    // Radial, planar and total deviation of the picked point's position (no probe offset).
    void QueryPointToCircle();
    // The spread of the distance between the two picked points over their paired uncertainty samples.
    void QuerySensitivityClouds();
    // The angle between the two picked features' directions less 0 (angularity, parallelism) or 90
    // degrees; a line with a plane is answered by the line-to-plane query. A feature without a
    // direction is refused with a message.
    void QueryAngleBetweenFeatures();
    void QueryNonPerpendicularity();
    void ReportQueryDistance(const CString& title, double distance);
    // Angles in degrees (relationships/ObjectAngles.cpp): between the objects' directions, 0 to 180;
    // between a line and a plane from the rise of its end points over their run along the plane,
    // 0 for a line in or parallel to the plane to 90 for one perpendicular to it, less the nominal
    // when one is given.
    static double AngleBetweenDirections(Blob& first, Blob& second);
    static double LineToPlaneAngle(const Line& line, const Plane& plane, const double* nominal = nullptr);
    // Projects the points onto their nearest objects (surfacing/ProjectPointsToObjects.cpp) and
    // records the results as the vector and point groups the options choose, in the named
    // collection (made when missing). A non-empty vectorGroups list names a group to reuse for the
    // first vector output (emptied first; no progress window, no refresh); the groups made are
    // handed back through both lists. With a relationship its tolerance filters the results and its
    // result lines become the groups' notes. 1, also when no output is chosen; 0 when stopped.
    int ProjectPointsToObjects(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& objects,
                               const SurfProjOpts& options, bool openProperties, const CString& collection,
                               BKWObArray<BlobRef>* vectorGroups, BKWObArray<BlobRef>* pointGroups,
                               PointsToObjectsRel* relationship);
    // True when any of the objects is a surface (Blob::IsSurface); stale references count as none.
    bool AnyObjectIsSurface(const BKWObArray<BlobRef>& objects);
    // One raw deviation per point from its nearest object of the index, with the point's flag
    // (PointsToObjectsRel::kExcluded for an ignored edge answer, else 0). Point after point, handling
    // waiting messages; a stop leaves the remaining entries at 0. 0, lists untouched, when the stop
    // flag is already set.
    int ComputePointsToObjectsDeviations(const BKWObArray<TargetRef>& points, const ObjectCluster& index,
                                         const SurfProjOpts& options, GenVec& deviations, std::vector<BYTE>& flags);
    // Geometry relationships of the active collection (relationships/GeometryRelationshipCommands.cpp):
    // a shape fitted to the points and groups and compared with the nominal object; a shape of a kind
    // chosen in a dialog fitted to them; two objects of one kind compared. Each asks for the name and
    // evaluates the new relationship; false, nothing added, for an unsupported kind, objects of two
    // kinds or a cancelled dialog or prompt.
    bool CreateFitToNominalRel(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& groups,
                               const BlobRef& nominal);
    bool CreateFitOnlyRel(const BKWObArray<TargetRef>& points, const BKWObArray<BlobRef>& groups);
    bool CreateObjectToNominalRel(const BlobRef& nominal, const BlobRef& measured);
    // ---- end of relationships ----

    // ---- Measurement-cluster session (instruments/cluster/CTDocClusterSession.cpp) ----
    // A new job of a cluster session takes its name from the cluster file, which keeps it.
    void NameClusterSessionJob();
    // The opened job of a cluster session: its CAD model imported once, the cluster bar opened.
    void BeginClusterSession();
    // The open cluster bar, null when none; the bar clears it when its window is destroyed.
    DMCF* GetClusterBar() const { return m_pClusterDialog; }
    void SetClusterBar(DMCF* bar) { m_pClusterDialog = bar; }

    // ---- A measured point against a nominal plane, line or surface (CTDocNominalEvaluation.cpp) ----
    // The object of the name in the active collection; the deviation is (distance - offset) along the
    // object's normal there (for a line, along the perpendicular from its axis), the magnitude that
    // signed value, and corrected the point moved by the offset towards the object. False with the
    // reason in error when the name is blank, the object missing or the projection fails.
    bool DeviationFromPlane(const Vector& measured, const CString& name, double offset, Vector& deviation,
                            double& magnitude, Vector& corrected, CString& error);
    bool DeviationFromLine(const Vector& measured, const CString& name, double offset, Vector& deviation,
                           double& magnitude, Vector& corrected, CString& error);
    // On an edge of the surface it fails with corrected written all the same.
    bool DeviationFromSurface(const Vector& measured, const CString& name, double offset, Vector& deviation,
                              double& magnitude, Vector& corrected, CString& error);
    // ---- end of measured points against nominal objects ----
    // The direction turned into the frame of the name in the active collection (the rotation of the
    // frame's inverse transform, CTDocFrameDirection.cpp); an empty name leaves it unchanged. A frame
    // that the active collection lacks is reported in a message box, and the result is false.
    bool RotateIntoFrame(const Vector& direction, const CString& frameName, Vector& result);

    // ---- CAD imports (cad/CadImport.cpp) ----
    // Each asks for the import options (unless silent), records the file in the job's CAD source
    // list, reads it through the kernel's reader into the active collection and logs the outcome with
    // what the reader said of the file; 1 when the file was imported, 0 when not. Given a report, the
    // outcome goes there (for the caller to show) and no message box is shown for a failed read.
    int ImportIGESFile(const CString& path, bool silent, CString* report = nullptr);
    int ImportSTEPFile(const CString& path, bool silent, bool summarySuppressed, CString* report = nullptr);
    int ImportSATFile(const CString& path, bool silent);
    int ImportVDAFile(const CString& path, bool silent);
    // Imports, opens or hands on a file by its extension (compared without regard to case).
    int ImportFileByExtension(const CString& path, bool merge);
    // The probe offset the operator enters ("Probe Offset"); -1 on Cancel.
    double AskProbeOffset();
    // The "Auto Import" command: asks for a file and imports it by its extension.
    void OnAutoImport();
    // File > Import > IGES, STEP, SAT and VDA: asks for files and imports each with its options.
    void OnImportCadFiles(UINT command);
    // ---- end of CAD imports ----

    // ---- Job merge (document/files/CTDocMerge.cpp) ----
    // Reads the job file into a second document and moves its collections, folders, layers and
    // stored views into this job, in this job's unit and aligned with its working frame; with the
    // filter the operator first chooses the collections. True when merged.
    bool MergeJob(const CString& path, bool filter);
    // "VX File Import Filter" on the incoming job of a merge; true when the operator confirmed.
    bool ShowImportFilterDialog(CTDoc& incoming);
    // File > Import > "Veltrane Job File (.dov)": asks for a job file and merges it with the filter.
    void OnImportJobFile();
    // ---- end of job merge ----

    // ---- Layer usage (cad/CTDocLayerUsage.cpp) ----
    // The objects of the whole job on the layer at that index of the layer list, and the visible ones.
    void CountObjectsOnLayer(unsigned long layerIndex, int& count, int& shown);
    // Deletes every layer that no object is on (the Default layer stays).
    void DeleteEmptyLayers();
    // ---- end of layer usage ----

    // ---- Text point imports (cad/CTDocTextImport.cpp) ----
    // Imports points (or vectors, planes, cloud points, measurements, frames) from a text file
    // into the active collection after the operator chose the format.
    void ImportTextFile(const CString& path);
    // The same from the text on the clipboard.
    void PasteClipboardPoints();
    // The text import's unit code of a unit word ("mm", "inches", ...); false when none matches.
    bool TextImportUnitFromName(const CString& name, int& code) const;
    // File > Import > "ASCII: Predefined Formats": asks for a text file and imports it.
    void OnImportTextFile();
    void OnUpdatePasteClipboardPoints(CCmdUI* ui);
    // ---- end of text point imports ----

    // File > Import > Custom Formats > "Digital Network Level measurements" (cad/CTDocLevelImport.cpp):
    // a new digital level holding the elevations of a "<group>, <point>, <elevation>" file; the level
    // is removed again when the file does not import whole.
    void ImportLevelMeasurements();
    // ---- Points text export with the operator's options (PointTextExportDialog.cpp) ----
    // The picked points after a save dialog, then ExportPointsWithOptions (Cartesian preset).
    void ExportSelectedPointsToText();
    // "ASCII Export" on the path, its coordinate system preset from the axis code (1 Cartesian,
    // 2 cylindric, 3 polar); on OK the points are written with the chosen options and the file opened
    // with the desktop's program for it. False on Cancel or when the file was not written.
    bool ExportPointsWithOptions(const CString& path, const BKWObArray<TargetRef>& points, int axisCode);
    // ---- Point, mesh and cloud file imports (cad/CTDoc*Import.cpp) ----
    // A file that cannot be read whole, or holds a line that is not text, imports nothing.
    // File > Import > "DMIS File": the file chosen, then ImportDMIS.
    void OnImportDMIS();
    // Measured points into groups named "type(label)" of their features, asking before a point is
    // replaced; LINE records into a vector group named after the file.
    void ImportDMIS(const CString& path);
    // The STL import commands: the file chosen, then ReadSTLIntoPolySurf under the file's name.
    void ImportSTLFile(int flag);
    // A new polygonised surface of the active collection; flag set reads text STL, clear binary (the
    // variant the export writes). False, with the job unchanged, when the file does not read.
    bool ReadSTLIntoPolySurf(const CString& path, int flag, const CString& name);
    // "<Name> <X> <Y> <Z> <Offset>": the file chosen, then ImportPointsWithOffsets.
    void OnImportPointsWithOffsets();
    // The points of the file, with their first offset, into a new group named by the operator.
    void ImportPointsWithOffsets(const CString& path);
    // "2 Files": the dialog, then ImportXYZAndOffsetFiles.
    void OnImportXYZAndOffsetFiles();
    // The points of the point file into the group, then the offsets of the offset file onto the
    // group's points of their names, with a report of what matched.
    void ImportXYZAndOffsetFiles(const CString& groupName, const CString& pointPath, const CString& offsetPath);
    // "IMETRIC File": the file chosen, then ImportIMETRIC (the dialog that reads it).
    void OnImportIMETRIC();
    void ImportIMETRIC(const CString& path);
    // "Polyworks (POL, PIF, PF, or DPI)": the file chosen, then ImportPolyworks under its title.
    void OnImportPolyworks();
    // The file's points into a new cloud named after it (number incremented until unique); the
    // reader's report is logged. Nonzero when the file read whole.
    int ImportPolyworks(const CString& path, const CString& name);
    // "xyz,ijk File (IJK)": a new vector group of the active collection read from the file chosen;
    // nothing is added when the file is not read.
    void ImportIJKFile();
    // ---- end of point, mesh and cloud file imports ----
    // File > Import > Custom Formats > "VSTARS Cameras (outstar.txt)" (document/measuring/CTDocVStarsCameras.cpp;
    // the view asks for the file).
    // A camera network from the photogrammetry results report: placed at the first station, its other
    // stations as cameras; the report's points into "V-Stars" > "Imported Pts", made the active collection.
    // A report that cannot be read or has no station changes nothing.
    void ImportVSTARSCameras(const CString& path);
    // File > Import > Custom Formats > "VSTARS .xyz file" (cad/VStarsXyzImport.cpp): the "<name> X Y Z"
    // lines of the file, in the working frame, into a new point group of the active collection named
    // after the group name (made unique); "*" lines are comments. Returns the number of points read.
    int ImportVSTARSXyzFile(const CString& path, const CString& groupName);
    // Instruments > "Bundle Adjust..." (document/measuring/CTDocBundle.cpp): the instruments chosen, then
    // BundleInstruments. BundleInstruments adjusts the theodolites of the list together in the
    // progress dialog; a result not accepted restores every instrument of the list.
    void OnBundleAdjust();
    void BundleInstruments(const BKWObArray<InstrumentRef>& instruments);
    // Every instrument of every collection, in order, sends its placement and the working frame to its
    // interface program (nothing while not connected).
    void SendBaseAndWorkingToAllInstruments();

    // ---- Imports through outside translators (cad/pdf3d, cad/catia) ----
    // Imports the file through the 3D-PDF toolkit; 1 imported, 0 not (the reason shown).
    int ImportCADViaAPEX(const CString& path);
    // The "All CAD Formats - Adobe (Beta)" command.
    void OnImportCADViaAPEX();
    // Imports a native CAD model through the CATIA translator (format 2 CATIA V4, 3 CATIA V5,
    // 5 Unigraphics, 16 Pro/ENGINEER, 23 CATIA CGR); silent: no options dialog, messages to the
    // job log. 1 or 0.
    int ImportNativeCADFile(const CString& path, bool silent, int format);
    // The File > Import commands of the native CAD formats.
    void OnImportNativeCADFile(UINT command);
    // While one lives, an import works on the job and the views run no command on it.
    class ImportRunScope
    {
    public:
        explicit ImportRunScope(CTDoc& document) : m_document(document) { ++m_document.m_nImportsRunning; }
        ~ImportRunScope() { --m_document.m_nImportsRunning; }
        ImportRunScope(const ImportRunScope&) = delete;
        ImportRunScope& operator=(const ImportRunScope&) = delete;

    private:
        CTDoc& m_document;
    };
    bool IsImportRunning() const { return m_nImportsRunning > 0; }
    int m_nImportsRunning = 0;
    // ---- end of imports through outside translators ----

    // ---- Trimmed-surface services (CTDocSurfaceItems.cpp) ----
    // The job's face-id counter, advanced by one under the document's lock.
    int NextFaceId();
    // The job's trimmed surfaces, annotations, datums and feature checks as keys (values null), to
    // tell the ones an import adds.
    void SnapshotFaceOwners(CMapPtrToPtr& owners);
    // Gives the faces of every trimmed surface not in the snapshot new job-unique ids, and carries
    // the new ids into the face lists of the annotations, datums and feature checks not in it.
    void RenumberSurfaceFaces(const CMapPtrToPtr* owners);
    // Removes the surfaces and curves that could not be read from the job and tells the operator which.
    void DropUnreadableSurfaces();
    // Removes objects of record forms and kinds the program no longer keeps (rotations, bi-parametric
    // surfaces and extrusions among them); true when it removed any.
    bool RemoveObsoleteObjects();
    // Removes every prop from every collection: jobs before file version 4 kept instrument props there.
    void RemoveLegacyProps();
    // Turns every B-spline object of an older job into a kernel curve object in the active collection
    // and hides it; one already turned (a curve of the same description is there) is left alone.
    // Returns the number of curves made.
    int ConvertLegacyBSplines();
    // "Group Manager...": the point groups and their points in the group manager dialog; then the
    // tree and the view are refreshed.
    void OpenGroupManager();
    // ---- end of trimmed-surface services ----

    // ---- CAD faces by id (CTDocFaces.cpp) ----
    // Every face of every trimmed surface of the job, in job order, each with its word as below.
    void GetAllFaces(std::vector<CadFace>& faces, CWordArray& words);
    // The faces of every trimmed surface of the job whose ids are listed, in job order, a face once
    // per list entry naming it, each with a word: 0 when the side its surface normal points to lies
    // outside the model, 1 when that side faces a closed shell's inside (its normal is to be swapped).
    void FindFacesByIds(const CDWordArray& ids, std::vector<CadFace>& faces, CWordArray& words);
    // Drops the ids that no face of the job carries any more; the rest keep their order.
    void PruneFaceIds(CDWordArray& ids);
    // The first trimmed surface of the job, in collection and object order, whose model is the
    // B-rep; null without one (or once the stop flag is raised).
    const TrimmedSurf* FindSurfaceOwningBrep(const IwBrep* brep) const;
    // The placement of the job's surface that owns the face's B-rep: 1, or 0 when no object owns it.
    int GetFaceTransform(const CadFace& face, Transform& transform) const;
    // The point of the face (within its bounds) nearest to the point, in job coordinates, with the
    // face's outward unit normal there; false for a face that is gone or when none is found.
    bool ProjectPointOntoFace(const CadFace& face, const Vector& point, Vector& foot, Vector& normal);
    // After opening: builds the analysis shapes of the GD&T surface features of every feature
    // check and datum; the number that could not be built.
    int BuildSurfaceFeatureShapes();
    // ---- end of CAD faces by id ----

    // ---- Inspection auto-filter (gdt/CTDocInspAutoFilter.cpp) ----
    // The picks (points, point groups, clouds) filtered onto the faces of the job's source
    // (m_nInspAutoFilterSource, m_selectedFaces) with a copy of the stored settings, after the
    // operator confirmed them in the settings dialog, which stores them back; Cancel changes nothing.
    void RunInspectionAutoFilter(const BKWObArray<CollectionRef>& picks);
    // ---- end of inspection auto-filter ----

    // ---- Plan argument look-ups (plans/commands/CommandLookups.cpp) ----
    // The job item class of a plan's object type name ("Sphere", "Point Group", ...); null for
    // "Any", for a name outside the table and for a kind this program does not have.
    static const CRuntimeClass* RuntimeClassFromTypeName(const CString& typeName);
    // The type name of the item's first listed class, else "Any".
    static void TypeNameFromObject(const CObject* item, CString& typeName);
    // Reads the collection object name of the argument and finds the point group, or the object of
    // the class (null: any); when missing, reports "Group|Object <collection>::<name>  not found"
    // (the step is not failed: the caller does that).
    bool GetGroupFromArgument(MPStep& step, int argument, MPObjectName& name, Container*& group);
    bool GetObjectFromArgument(MPStep& step, int argument, MPObjectName& name, Blob*& object,
                               const CRuntimeClass* kind);
    // Whether the file opens for reading, in binary mode: the overwrite test. A file that another
    // program holds open counts as there (a Linux open does not lock others out).
    static bool CanOpenFile(const CString& path);
    // Whether the existing file (not a folder) opens for reading.
    static bool FileExists(const CString& path);
    // ---- end of plan argument look-ups ----

    // ---- Instruments named by reference (InstrumentLifecycle.cpp) ----
    // Logs the question whether to remove the instrument with all its measurements, asks it unless
    // the flag is non-zero (a null flag asks), and on Yes logs the confirmation, removes the
    // instrument and redraws.
    void RemoveInstrument(const InstrumentRef& instrument, const int* doNotAsk);
    // Closes the instrument's interface link when it is open; redraws the view.
    void StopInterface(const InstrumentRef& instrument);
    bool IsInterfaceConnected(const InstrumentRef& instrument);
    // The picked instrument's interface program started to connect back (CTDocInterfaceStart.cpp);
    // RunInterface returns the launch result.
    void RunInterfaceFromSelection();
    int RunInterface(const InstrumentRef& instrument);
    // ---- end of instruments named by reference ----

    // ---- Objects tied to instruments (CTDocInstrumentAssociations.cpp) ----
    // With more than one pick and at least one object among them: the picked objects are tied to the
    // picked instrument. Tree and view are not refreshed by these.
    bool AssociateObjectsCommand();
    bool AssociateObjectsWithInstrument(const BKWObArray<BlobRef>& objects, const InstrumentRef& instrument);
    bool DisassociateObjects(const BKWObArray<BlobRef>& objects);
    // Every highlight cleared, then the objects tied to the instrument highlighted; tree and view repainted.
    void HighlightAssociatedObjects(const InstrumentRef& instrument);
    // ---- end of objects tied to instruments ----

    // Each instrument keeps its position and turns its Z axis to the working frame's
    // (CTDocStraightenInstruments.cpp); nothing happens without instruments.
    void StraightenInstruments(const BKWObArray<InstrumentRef>& instruments);

    // ---- Point groups from the measurements of others (CTDocGroupMeasurements.cpp) ----
    // The measurements of the picked groups copied into a new composite group named by the operator;
    // false when nothing was picked or the prompt was cancelled.
    bool CombineGroups(const BKWObArray<BlobRef>& groups);
    bool CombineGroupMeasurements(const BKWObArray<BlobRef>& groups, const Container& composite);
    // One new group per measuring instrument, named from a prefix the operator gives; false on Cancel.
    bool DissectGroupByInstrument(const BlobRef& group);
    bool SplitGroupMeasurementsByInstrument(const Container& group, const CString& prefix);
    // ---- end of point groups from the measurements of others ----

    // Pick 0 is a frame, the later picks point groups: after the thermal scale factor and the scale-group
    // dialog, every point of the groups (or of their copies) is scaled about the frame's origin
    // (CTDocScaleGroups.cpp).
    void ScaleGroupsAboutFrame();
    // Empties the list, then a reference to every point of every point group of every collection, in
    // collection, object and point order.
    void CollectAllTargetRefs(BKWObArray<TargetRef>& refs) const;

    Guide& GetGuide() const { return *m_pGuide; }

    // The snapshots the "Big Text" window browses.
    BKWObArray<BigEntry> m_readoutBuffer;
    int m_nNextReadoutSerial = 0;

private:
    // The datum alignment: the check of the last fit (owned) and what its move will move.
    // A new alignment check of that name and evaluation mode replaces the previous one.
    GDTDatumAlignmentCheck* NewDatumAlignmentCheck(const char* name, int mode);
    // Job file state (CTDocJobFile.cpp, CTDocOpenSave.cpp, CTDocRefresh.cpp).
    void ReadJobFile(CArchive& ar);
    void CheckWriterVersion();
    // The document-level lists of a file before format 55, and their move into the default collection.
    struct LegacyLists;
    bool ConvertLegacyJob(LegacyLists& lists);
    // Takes the job of a document that has just been read; the other gets this one's former job.
    void SwapJobContents(CTDoc& other);
    // Appends a watch-window text box with its title, corners and blank lines.
    void AddWatchTextBox(const char* title, const Vector2D& topLeft, const Vector2D& bottomRight, int lines);
    void AddPresetView(const char* name, const Vector& rotation);
    void RecallWorkingFrame();
    void RecallWatchTextBoxes();
    void RecallMeasurementRecords(Instrument& instrument);
    void RecallCollectionFolders();
    void LogFileEvent(const char* event);

    // Instrument services.
    bool m_instrumentLinksPermitted = true;

    // Working frame state kept beside the reference (CTDocWorkingFrame.cpp).
    bool m_bHideEmptyCategories = true;
    // The read-out's history: the last point measured and the one before it.
    bool m_bHandlingMeasurementNotice = false;
    std::deque<std::function<void()>> m_measurementNotices;

    // ---- The job: its members in their order ----
public:
    // The guided workflows over the 3-D view.
    std::unique_ptr<Guide> m_pGuide;
    CString m_strJobPassword;
    // Held while the job is emptied.
    ProcessLock m_processLock;
    std::unique_ptr<CollectionArray> m_pCollections;
    std::unique_ptr<CollectionFolder> m_pCollectionFolders;
    std::unique_ptr<CollectionReports> m_pJobReports;
    BKWObArray<CollectionRef> m_quickReportItems;
    int m_nQuickReportPage = -1;
    // The open GD&T datum and check editors with their previews.
    std::unique_ptr<GDTEditorMgr> m_pGDTEditorMgr;
    BKWObArray<GeomRelTypeBase> m_geomRelTypes;
    std::unique_ptr<SelectionWrapper> m_pSelection;
private:
    std::unique_ptr<CribSheetProcessHandler> m_pCribSheetHandler;
public:
    // The job's settings of the arrows of watch items (not kept in the job file).
    std::unique_ptr<ProjectorRouter> m_pProjectorRouter;
    std::unique_ptr<VXRobotWrapper> m_pRobotWrapper;
    // The picker that receives the CAD faces of the running face selection (modes 328 and 349); not
    // owned, none when no pick is pending.
    GDTFeatureSelectionHandler* m_pFacePickHandler = nullptr;
    // The picker that receives the objects of the running object selection (mode 360); not owned,
    // none when no pick is pending.
    FeatureCheckBlobSelectionHandler* m_pObjectPickHandler = nullptr;
    // The receiver of the annotations picked in mode 335; not owned, none when no pick is pending.
    GDTAnnotationSelectionHandler* m_pExtraPickHandler = nullptr;
    std::unique_ptr<CloudDisplayProps> m_pCloudDisplayProps;
    std::unique_ptr<CloudThinner> m_pCloudThinner;
    std::unique_ptr<WatchArrowWrapper> m_pWatchArrows;
    BYTE m_bOptionCC = 1;
private:
    bool m_bEmbeddedPlanOption = false; // the embedded plans folder's Hide All Subroutines
public:
    int m_bDrawSilhouettes = 0;
    // "Draw Probe Tip" of measurement shots.
    int m_bFitImmediately = 1;
    std::unique_ptr<GFitProfileWrapper> m_pFitProfiles;
    std::unique_ptr<FileLock> m_pFileLock;
    std::unique_ptr<PresetView> m_pHomeView;
    // The last weather readings an interface program sent; none valid until readings arrive.
    VXIPWeatherWrap m_weather;
    int m_nJobOption65 = 0;
    int m_bDrawProbeTip = 1;
    WORD m_wFileReserved = 0;
    CString m_strFileReservedA;
    CString m_strFileReservedB;
    CString m_strFileProgramVersion;
private:
    std::unique_ptr<IMeasWrap> m_pMeasWizards;
public:
    CString m_strPickText;
    // The one grid window over the fit and query results.
    ModelessDialogTracker m_fitQueryReportTracker;
    BYTE m_bJobLogging = 1;
private:
    std::unique_ptr<LogWrapper> m_pJobLog;
public:
    ModelessDialogTracker m_compositeCoreTracker;
    ModelessDialogTracker m_multiInstrumentTracker;
    ModelessDialogTracker m_quickAlignTracker;
    std::unique_ptr<GenFitModuleWrapper> m_pGenFitModule; // the pipe relationships module
    std::unique_ptr<StrakelModuleWrapper> m_pStrakelModule;
    std::unique_ptr<KelvorModuleWrapper> m_pKelvorModule; // the bucket module; not stored with the job
private:
    int m_nResultListener = 0;
    MPResult m_mpResult;
public:
    VXIPUserInteractionMode m_userInteractionMode;
    std::unique_ptr<TessOptions> m_pTessOptions;
    std::unique_ptr<ColorObOpt> m_pColorObOpt;
    int m_nJobOption40 = 1;
    std::unique_ptr<VectorContainerDisplayOpt> m_pVectorGroupDisplayOpt;
    std::unique_ptr<SurfProjOpts> m_pSurfProjOpts;
    // The special plan mode ("Set Special MP Mode"): its switch and keyword.
    int m_nPlanDialogOption = 0;
    CString m_strPlanDialogText;
    // A plan step waiting for an interactive selection, and its plan command id (0: none).
    int m_nPendingPlanSelection = 0;
    MPStep* m_pPendingPlanStep = nullptr;
    std::unique_ptr<PlanWorkbooks> m_openWorkbooks;
    // The CAD source numbers whose objects the view does not show; not stored with the job.
    CWordArray m_filteredSources;
    // The sources objects came from, by number: the program's own first, then CAD files.
    CStringArray m_objectSourceNames;
    // The CAD import options (not stored with the job).
    std::unique_ptr<CADFlags> m_pCADFlags;
    // The interactive frame from points and vectors, its picks kept between the selection modes.
    std::unique_ptr<FramesByPointsAndVectors> m_pFramesByPointsAndVectors;
    int m_bBulkOperation = 0;
private:
    // The object inspection an interface program asked for.
    int m_nPlanarityOption = 0;
    std::unique_ptr<InstrumentRef> m_pInspectionInstrument;
public:
    // "Front of Sphere Interpretation": rotation drags turn the other way.
    int m_bFrontOfSphereRotation = 0;
    StreamAutoMeasDialog* m_pStreamAutoMeasDialog = nullptr;
    std::unique_ptr<ShapeManager> m_pShapeManager;
    std::unique_ptr<VXLayerManager> m_pLayerManager;
    // The open master-slave and polling windows of synchronised measurement, null when none.
    DSyncMeas* m_pViewWindowA = nullptr;
    DSyncMeasPoll* m_pViewWindowB = nullptr;
private:
    std::unique_ptr<InstrumentRef> m_pUndoInstrument;
public:
    int m_bMoveObjectsWithInstrument = 1;
    int m_nDecimalPlaces = 4;
    std::unique_ptr<CalloutWrapper> m_pCallouts;
    // The open multi-measure window, null when none.
    DMultiMeasure* m_pMultiMeasureDialog = nullptr;
    DMCF* m_pClusterDialog = nullptr;
    PresetViewArray m_presetViews;
    BKWObArray<WatchConfiguration> m_watchConfigurations;
    BKWObArray<HiddenPointBar> m_hiddenPointBars;
    BKWObArray<FitReportItem> m_fitReportItems;
    // The one notice window of running plans.
    ModelessDialogTracker m_noticeTracker;
    std::unique_ptr<ScaleBarWrapper> m_pScaleBars;
    BKWObArray<TextBox> m_textBoxes;
    std::array<Light, 8> m_lights = DefaultLights();
    std::unique_ptr<UserDefaultParameters> m_pUserDefaults;
private:
    std::unique_ptr<BuildWrapper> m_pBuildWrapper;
public:
    WORD m_nViewAnimationSteps = 8;
    BKWObArray<GridOptions> m_gridOptions;
    // The motion since the current drag of the selection's objects began.
    Transform m_dragTransform;
private:
    bool m_bRemoteMonitorCopy = false;
    CString m_strRemoteMonitorTime;
    CString m_strRemoteMonitorComputer;
    CString m_strRemoteMonitorJob;
    UINT m_nRemoteMonitorPort = 800;
public:
    BYTE m_nJobTransformCoordinates = 0;
    BYTE m_nJobTransformRotation = 0;
    OptimizationParameters m_optimizationParameters;
    double m_dUncertaintyTolerance = 0.008;
    WORD m_nPointDisplayLimit = 30;
    std::unique_ptr<CGXPrintDevice> m_pPrintDevice;
    // "Line arrow size factor": the head of an object's direction arrow relative to its length.
    double m_dLineArrowSizeFactor = 0.05;
    // Targets are drawn m_dTargetIconRadius job units large, or m_nTargetSizePixels pixels large
    // while m_bFixTargetSize is set.
    BYTE m_bFixTargetSize = 1;
    BYTE m_bMonochromeHtmlReports = 0;
    int m_nTargetSizePixels = 5;
    BYTE m_bJobFlagA = 0;
    BYTE m_bDimSurfaceBackSides = 1;
    WORD m_nBigWindowCacheSize = 50;
    int m_nJobOptionC = 0;
    BYTE m_bDistanceFromReference = 0;
    CString m_strReferenceGroupName = "Group";
    CString m_strReferenceTargetName = "Target";
private:
    std::unique_ptr<TargetRef> m_pLastMeasuredTarget;
    std::unique_ptr<TargetRef> m_pPreviousMeasuredTarget;
public:
    int m_nSensitivitySamples = 1000;
    BYTE m_nConfidenceIndex = 2;
    double m_dUncertaintyFieldScale = 100.0;
    double m_dCloudRadiusRatio = 1.0;
    BYTE m_bDrawUncertaintyLines = 0;
private:
    RandomDataGenerator m_random;
public:
    int m_bApplyGaussian = 1;
    double m_dAngularPointingTolerance = 0.005;
    BYTE m_bIgnoreDistanceMeasurements = 0;
    std::unique_ptr<BestFitOperationWrapper> m_pLastBestFit;
    std::unique_ptr<ToleranceColorZones> m_pToleranceColorZones;
    std::unique_ptr<CTESettings> m_pCTESettings;
private:
    std::unique_ptr<BlobRef> m_pWorkingFrameRef;
public:
    CString m_strWorkingFrameName;
private:
    Transform m_workingTransform;
    Transform m_workingTransformInverse;
    int m_bWorkingLeftHanded = 0;
public:
    WORD m_nJobOptionWord = 3;
    double m_dJobOption19 = 1.0;
    double m_dTargetIconRadius = 1.0;
    CString m_strNameSeparator = "::";
    Vector m_frameAxisLengths{10.0, 10.0, 10.0};
    CString m_strHiddenPointBarSeparator = "$";
    std::unique_ptr<WorkingColorWrapper> m_pWorkingColor;
    CString m_strCurrentGroupName;
    std::unique_ptr<ShotGraphicsOptions> m_pShotGraphics;
    // The job's length unit: 0 metres, 1 centimetres, 2 millimetres, 3 feet, 4 inches (the default).
    BYTE m_nUnits = 4;
    BYTE m_bTemperatureCelsius = 0;
    Vector m_vecAxisA{1.0, 0.0, 0.0};
    Vector m_vecAxisB{0.0, 0.0, 1.0};
    Vector m_vecAxisC{0.0, 1.0, 0.0};
private:
    int m_nPriorMeasurementMode = 0;
public:
    BYTE m_bViewRelativeToWorkingFrame = 0;
private:
    BYTE m_bQuickReportRestorePending = 0;
public:
    BYTE m_bUseFullNames = 1;
private:
    BYTE m_bShowPoints = 1;
public:
    BYTE m_bPointLabelFlag = 1;
    BYTE m_bShowInstruments = 1;
    BYTE m_bShowInstrumentShots = 1;
    BYTE m_bShowUncertaintyFields = 1;
    BYTE m_bShowPointLabels = 0;
    BYTE m_bShowObjectLabels = 0;
    BYTE m_bDrawFrameLabels = 1;
    BYTE m_bDisplayTargetLabels = 1;
    int m_nJobOption12 = 0;
    std::unique_ptr<DTransCopyObjectsHandler> m_pCopyHandler;
    std::unique_ptr<DTransMoveObjectsHandler> m_pMoveHandler;
    // The open "Big Text" window, null when none.
    DBig* m_pModelessWindowA = nullptr;
    CWnd* m_pModelessWindowB = nullptr;
    // The open theodolite monitor, null when none.
    DTheoMonitor* m_pTheoMonitor = nullptr;
    CWnd* m_pModelessWindowC = nullptr;
    Vector m_observerPoint;
    WatchItemList m_watchItems;
    COLORREF m_labelFontColor = 0xFFFFFF;
    LOGFONT m_labelFont;
    double m_dJobOptionTen = 10.0;
    int m_nWatchPrecision = 4;
    double m_dJobOption32 = 2.0;
    int m_nJobOption32A = 0;
    int m_bWriteCADImportLog = 0;
    int m_nJobOptions20[6] = {1, 1, 1, 0, 1, 1};
private:
    BKWObArray<CollectionRef> m_datumAlignRefsA;
    BKWObArray<CollectionRef> m_datumAlignRefsB;
    GDTDatumAlignmentCheck* m_pDatumAlignBuffer = nullptr;
public:
    BYTE m_bRemoveLegacyProps = 0;
private:
    BYTE m_bMeasurementsChanged = 1;
    bool m_bViewUpdatePending = false;
    bool m_bTreeUpdatePending = false;
public:
    // What the inspection auto-filter works on: 1 the datums and feature checks, 2 CAD faces.
    int m_nInspAutoFilterSource = 0;
    // The faces picked for the auto-filter, by id (empty: every face of the job).
    CDWordArray m_selectedFaces;
    std::unique_ptr<InspAutoFilter::Settings> m_inspAutoFilterSettings;
    // Guards the face-id counter; the 3D-PDF import draws ids from it too.
    std::mutex m_criticalSection;
    int m_nNextFaceId = 1;
    BYTE m_bEmbeddedPlansUpgraded = 0;
private:
    BYTE m_bIncomingJob = 0;
    bool m_bSavingCopy = false;
    BYTE m_nLoadedVersion = 0;
    BYTE m_bMeasurementsCopy = 0;
    std::vector<std::shared_ptr<GDTFeatureBase*>> m_pendingFeatureUpdates;
};

// The active document of the main frame; null when there is none.
CTDoc* GetCurrentDoc();
// The job of a run without an application object (null: none).
void SetCurrentDoc(CTDoc* document);
