#pragma once
// Base of the GD&T checks and the program's own feature checks: the check's points, features,
// objects, stored views, annotation settings and evaluation state.
#include "controls/properties/CBKWPropertyStore.h"
#include "document/database/BlobRef.h"
#include "document/database/DatabaseItem.h"
#include "document/database/FeatureCheckIndex.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBucket.h"
#include "gdt/GDTFeatureBase.h"
#include "gdt/PointBucketArray.h"
#include "gdt/PointWithOffsetBucket.h"
#include "gdt/TrapNames.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/core/Arrays.h"

#include <memory>

struct AnnotationTextRecord;
class Annotation;
class CDC;
class CExtPropertyGridCtrl;
class CloudThinner;
class CRect;
class CollectionFeatureChecks;
class CTDoc;
class CTView;
class DatumRef;
class FeatureCheckRef;
class MergeHelper;
class Measurement;
class PresetView;
class PresetViewArray;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Transform;

class FeatureCheckBase : public DatabaseItem
{
    DECLARE_SERIAL(FeatureCheckBase)
    // Fills the editor fields of the check an annotation hands to the check editor.
    friend struct CheckEditorFields;

public:
    // 0 incomplete, 2 passed; 1 and 3 both failed.
    enum FeatureCheckStatus { incomplete = 0, failed = 1, passed = 2, failedOther = 3 };

    FeatureCheckBase();
    FeatureCheckBase(const FeatureCheckBase&) = delete;
    // The settings copy that the check kinds' copies start with; datums, annotation placement,
    // trap names and the place in the job are not copied.
    FeatureCheckBase& operator=(const FeatureCheckBase& other);
    ~FeatureCheckBase() override;

    // Version byte 15 and the check's stored fields; the check kinds write their part after it.
    void Serialize(CArchive& ar) override;
    bool IsInCompositeReport() override { return m_includeInCompositeReport != 0; }
    void SetInCompositeReport(bool include) override { m_includeInCompositeReport = include ? 1 : 0; }
    bool NewRef(CollectionRef*& ref) override;
    // "Properties": the check's modeless "Feature Check" dialog, one at a time.
    void ShowProperties() override;

    // The job tree (FeatureCheckTreeCommands.cpp): node, label, popup and its commands.
    void UpdateTreeLabel() override;
    // The check's popup; with several measured buckets, the association and trap entries become
    // popups of one entry per bucket.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void QuickReport() override;
    void ToggleHighlight() override;
    void Delete() override;
    void AssociatePoints(int bucket) override;
    void AssociateClouds(int bucket) override;
    void ClearAssociations() override;
    void TrapMeasurements(bool start, int bucket) override;
    // A picked or trapped point joins the current bucket and the items sharing a feature.
    void AddAssociation(const CollectionRef& item) override;
    // 0 up, 1 down, 2 top, 3 bottom: the check exchanges places with the check there.
    // No report table of its own: false, the table untouched; the checks that report answer.
    bool HasReportTable() override { return false; }
    bool GetReportTable(GReportTable&) override { return false; }
    bool HasDetailReportTable() override { return false; }
    bool GetDetailReportTable(GReportTable&) override { return false; }
    void ChangeOrder(int how) override;
    bool IsHighlighted() override { return m_highlighted != 0; }
    void AddTrappedMeasurement(Measurement* measurement) override;
    void OnTrapStart() override;
    void OnTrapStop() override;
    void OnTreeSelect() override;
    // The name and, when the buckets hold points, their counts: "Flatness 1 (12/8 meas)".
    CString GetTreeLabel() const;
    // Exchanges the check with the one at the index; -1 or the own index does nothing.
    void MoveInList(int target);
    // The picks of the association modes replace the current bucket's contents.
    void SetCurrentBucketTargets(const BKWObArray<TargetRef>& targets);
    void SetCurrentBucketObjects(const CObArray& references);
    ModelessDialogTracker& GetPropertiesTracker() { return m_propertiesDialog; }
    // "Design", "Rehearse" and "Inspect": the job's guide runs its workflow for this check alone.
    void InspectionDesign() override;
    void InspectionRehearse() override;
    void Inspect() override;

    virtual void AssociatePointsToFeatures() {}
    // Inserts the check's node under the parent, or refreshes the image of the node it has.
    virtual void InsertTreeItem(HTREEITEM parent);
    virtual void GetTypeName(CString& name) const;
    // The view turns to the check's saved view when the selected item is this check.
    virtual void ApplyCheckView(DatabaseItem* item);
    virtual void SetActive(bool active) { m_highlighted = active ? 1 : 0; }
    virtual bool IsActive() const { return m_highlighted != 0; }
    // Grows the extents by the annotation and the features' CAD faces.
    virtual void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum);
    // While active or selected in the job tree: the features and the annotation drawn highlighted.
    virtual void DrawFeatures(CTView* view);
    // The nearest point of the features and objects; false (outputs zero) when there is none.
    virtual bool FindClosestFeaturePoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                         int& onEdge);
    // Reference upkeep of the points, objects and features the check holds.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnObjectRemoved(const BlobRef& removed);
    virtual bool OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    // In each datum list, references to either datum are exchanged.
    virtual void ReplaceDatum(const DatumRef& a, const DatumRef& b);
    virtual void RemoveDatum(const DatumRef& removed);
    // A check behind the removed one in the same collection moves down; true when it was this check.
    virtual bool IsSameCheck(const FeatureCheckRef& removed);
    // The annotation reference follows the removal; true when it designated the removed annotation.
    virtual bool OnAnnotationRemoved(const AnnotationRef& removed);
    virtual void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    virtual void RemapReferencesForMerge(MergeHelper& tables);
    virtual void ScaleLengths(double factor);
    // The feature control frame of the record in the GD&T symbol font: mode 0 measures it into
    // rect, mode 1 fills rect white and draws it at the origin; withStatus adds the status and
    // result cells. 0 when the font cannot be made.
    virtual int DrawControlFrame(CDC* dc, CRect& rect, int mode, int withStatus);
    // Resets the evaluation state; the check kinds evaluate after it. 1 to go on.
    virtual int Evaluate();
    // Builds the store through BuildPropertyStore, shows every variable, makes the grid the
    // values' owner and hands the store to the grid; the grid's answer.
    virtual bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument);
    // Deletes the check's property store and builds a new one with the common properties; the
    // check kinds build theirs from a copy of it. The argument is not read here.
    virtual void BuildPropertyStore(int argument);
    virtual int UsesDatumReferenceFrame() { return 0; }
    // 1 when the grid no longer matches the job (preset views, datum counts), else 0.
    virtual int PropertiesOutOfDate();
    // Resets the record and fills the datum texts and the status text; the check kinds fill the
    // symbol, tolerance and result texts after it.
    virtual void UpdateAnnotation(AnnotationTextRecord& record);
    // The verdict of the last evaluation, translated: "CHECK PASSED", "CHECK FAILED" or "INCOMPLETE".
    CString GetStatusText() const;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetMeasurementProfileName() const { return m_measurementProfileName; }
    void SetMeasurementProfileName(const CString& name) { m_measurementProfileName = name; }
    // Whether the guided inspection measures the nominal points automatically (the auxiliary value).
    int GetGuideAutoMeasure() const { return m_auxiliaryValue; }
    void SetGuideAutoMeasure(int automatic) { m_auxiliaryValue = automatic; }
    // The feature the guide works on: the current bucket of both point lists and the current view.
    int GetCurrentFeature() const;
    void SetCurrentFeature(int feature);
    // The stored view of the current feature; false when it has none. Setting one adds views as needed.
    bool GetCurrentFeatureView(PresetView& view) const;
    void SetCurrentFeatureView(const PresetView& view);
    // Fills the datum compartments from the annotation's datum texts ("A-B" labels, letter first,
    // material modifier anywhere). Outside the property editor each datum is found in the check's
    // collection or made from a datum annotation of that letter; false when one can be neither,
    // with the pairs added so far left in place.
    bool SetDatumsFromAnnotation(const Annotation& annotation);
    // Appends one pair per label to the compartment; false at the first datum neither found nor made.
    bool AddDatumsFromLabels(const Annotation& annotation, const CStringArray& labels, DatumList& compartment);
    // The labels of a datum text split at each "-", empty ones included.
    static void SplitDatumLabels(const CString& text, CStringArray& labels);
    CTDoc* GetDocument() const;
    CollectionFeatureChecks* GetCollectionFeatureChecks() const { return m_owner; }
    void SetCollectionFeatureChecks(CollectionFeatureChecks* list) { m_owner = list; }
    FeatureCheckIndex GetIndex() const { return *m_ownIndex; }
    void SetIndex(const FeatureCheckIndex& index) { *m_ownIndex = index; }
    FeatureCheckRef GetFeatureCheckRef() const;
    FeatureCheckStatus GetStatus() const { return m_status; }

    PointBucketArray& GetMeasuredPoints() { return *m_measuredPoints; }
    PointBucketArray& GetNominalPoints() { return *m_nominalPoints; }
    BKWObArray<GDTFeatureBase>& GetFeatures() { return m_features; }
    BKWObArray<BlobRef>& GetObjects() { return m_objects; }
    BKWObArray<PointBucketPoint>& GetGatheredPoints() { return m_gatheredPoints; }
    CStringArray& GetMessages() { return m_messages; }
    const CStringArray& GetMessages() const { return m_messages; }
    DatumBucket& GetDatums() { return m_datums; }
    AnnotationRef& GetAnnotationReference() { return *m_annotationReference; }

    // Stored views: index 0, and the view at the current index.
    bool GetPresetView(PresetView& view) const { return GetPresetViewAt(0, view); }
    void SetPresetView(const PresetView& view) { SetPresetViewAt(0, view); }
    void ClearPresetView() { ClearPresetViewAt(0); }
    int GetViewCount() const { return int(m_viewDefined.GetSize()); }
    UINT GetCurrentViewIndex() const { return m_currentView; }
    void SetCurrentViewIndex(UINT index) { m_currentView = index; }
    bool GetCurrentPresetView(PresetView& view) const { return GetPresetViewAt(m_currentView, view); }
    void SetCurrentPresetView(const PresetView& view) { SetPresetViewAt(m_currentView, view); }
    void ClearCurrentPresetView() { ClearPresetViewAt(m_currentView); }

    // 1 and the first feature whose identifier is exactly the text; 0 when none or null.
    int FindFeatureByIdentifier(const CString* identifier, GDTFeatureBase** feature);
    // The job's cloud thinning, or the check's own when it does not use the job's.
    const CloudThinner& GetCloudThinner() const;
    int GetUseJobThinning() const { return m_useJobCloudThinning; }
    void SetUseJobThinning(int use) { m_useJobCloudThinning = use; }
    CloudThinner& GetOwnCloudThinner() { return *m_cloudThinning; }
    // Per datum compartment, the largest, average and standard deviation of the absolute
    // residuals of the datums' gathered points (moved by the transform, probe offset taken off)
    // from their features; 0 for a compartment without points.
    void ComputeDatumResiduals(const Transform& transform);
    // Gathers the points of measured bucket 0 unless they are gathered already.
    void GatherMeasuredPoints();
    CBKWPropertyStore* GetPropertyStore() const { return m_propertyStore.Get(); }
    void SetTypeSelectable(int selectable) { m_typeSelectable = selectable; }

    // ---- What the GD&T check editor reads and writes ----
    // The most common text height of the job's annotations; unchanged without annotations or
    // when the most common height is 0.
    void AdoptPrevailingAnnotationSize();
    // True while the document's face-selection handler is this check's face picker.
    bool IsPickingFeatures() const;
    // True while the document's object-selection handler is this check's object picker.
    bool IsPickingObjects() const;
    // A check set up from faces picked in the 3-D view: the pick points, the faces' identifier
    // text and their summary.
    void SetPickedFaces(const VectorArray& points, const CString& identifier, const CString& summary)
    {
        m_facePickPoints.RemoveAll();
        m_facePickPoints.Append(points);
        m_faceIdentifier = identifier;
        m_facesText = summary;
    }
    // The preset views the annotation may face and the one chosen (0 the current view).
    void SetAnnotationView(const CStringArray& names, int index)
    {
        m_annotationViewNames.Copy(names);
        m_annotationViewIndex = index;
    }

    int GetAnnotationViewIndex() const { return m_annotationViewIndex; }
    const CStringArray& GetAnnotationViewNames() const { return m_annotationViewNames; }
    double GetTextRotation() const { return m_textRotation; }
    void SetTextRotation(double degrees) { m_textRotation = degrees; }
    double GetTextHeight() const { return m_textHeight; }
    void SetTextHeight(double height) { m_textHeight = height; }
    const CString& GetFaceIdentifier() const { return m_faceIdentifier; }
    VectorArray& GetFacePickPoints() { return m_facePickPoints; }
    int GetCylinderMode() const { return m_cylinderMode; }
    const CString& GetTextAbove() const { return m_textAbove; }
    const CString& GetTextBelow() const { return m_textBelow; }
    const VectorArray& GetLeaderPoints() const { return m_leaderPoints; }
    int GetLeaderFlag() const { return m_leaderFlag; }
    const CStringArray& GetDatumNames() const { return m_datumNames; }
    // The grid's datum counts become the compartments' pair counts and each pair's choice the label
    // of its datum, so that a grid built for a check that arrives with datums keeps them as they are.
    void MatchDatumRowsToPairs();

protected:
    // The rows every check shows, in the order of its grid.
    void AddCommonProperties();
    // The "Datums" rows (FeatureCheckDatumRows.cpp): counts, lower-tier flags and one datum
    // choice per pair; the compartments gain or lose pairs to match the counts.
    void AddDatumProperties();
    // 1 when the counts, the pairs' datum choices or the lower-tier flags no longer match.
    int DatumPropertiesOutOfDate();
    // The pickers behind the "CAD Faces" and "VX Objects" rows (FeaturePickers.h).
    class GDTCheckFeaturePicker;
    class FeatureCheckBlobPicker;

protected:
    CString m_name;
    std::unique_ptr<PointBucketArray> m_measuredPoints;
    std::unique_ptr<PointBucketArray> m_nominalPoints;
    DatumBucket m_datums;
    double m_datumResidualMax[3] = {0, 0, 0};
    double m_datumResidualMean[3] = {0, 0, 0};
    double m_datumResidualStdDev[3] = {0, 0, 0};
    BKWObArray<GDTFeatureBase> m_features;
    BKWObArray<BlobRef> m_objects;
    BKWObArray<PointBucketPoint> m_gatheredPoints;
    BKWObArray<PointWithOffsetBucket> m_featurePointSets;
    std::unique_ptr<BKWObArray<PointBucketPoint>> m_unassignedPoints;
    CString m_measurementProfileName;
    int m_auxiliaryValue = 0;
    int m_useJobCloudThinning = 1;
    std::unique_ptr<CloudThinner> m_cloudThinning;
    std::unique_ptr<AnnotationRef> m_annotationReference;
    UINT m_checkFamily = 0;
    // Its own store holder; the check kinds' layers keep theirs.
    CBKWPropertyStoreHolder m_propertyStore;
    int m_datumCount[3] = {0, 0, 0};
    CStringArray m_datumNames;
    int m_typeSelectable = 0;
    std::unique_ptr<GDTCheckFeaturePicker> m_facePicker;
    int m_pickMeasuresValue = 0;
    double m_pickedValue = 0.0;
    CString m_facesText;
    CString m_faceIdentifier;
    VectorArray m_facePickPoints;
    int m_cylinderMode = 0;
    CString m_objectsText;
    std::unique_ptr<FeatureCheckBlobPicker> m_objectPicker;
    double m_textHeight = 0.0;
    double m_textRotation = 0.0;
    CString m_textAbove;
    CString m_textBelow;
    int m_annotationViewIndex = 0;
    CStringArray m_annotationViewNames;
    VectorArray m_leaderPoints;
    int m_leaderFlag = 0;
    CArray<int, int> m_viewDefined;
    std::unique_ptr<PresetViewArray> m_views;
    UINT m_currentView = 0;
    BYTE m_highlighted = 0;
    ModelessDialogTracker m_propertiesDialog;
    int m_pointsAssociated = 0;
    CStringArray m_messages;
    FeatureCheckStatus m_status = incomplete;
    CString m_trapGroupName;
    CString m_trapPointPrefix;
    CollectionFeatureChecks* m_owner = nullptr;
    std::unique_ptr<FeatureCheckIndex> m_ownIndex;
    int m_includeInCompositeReport = 1;

private:
    // What the names of a trapping run start with.
    CString TrapLead();
    bool GetPresetViewAt(UINT index, PresetView& view) const;
    void SetPresetViewAt(UINT index, const PresetView& view);
    void ClearPresetViewAt(UINT index);
    // Throws CInvalidArgException for an index outside the stored views.
    void CheckViewIndex(UINT index) const;
};
