#pragma once
// Base of the GD&T datums of a collection.
#include "controls/properties/CBKWPropertyStore.h"
#include "document/database/DatabaseItem.h"
#include "document/database/DatumIndex.h"
#include "gdt/DatumTarget.h"
#include "gdt/GDTFeatureBase.h"
#include "gdt/PointBucket.h"
#include "gdt/PointWithOffsetBucket.h"
#include "gdt/TrapNames.h"
#include "olmarek/BKWObHolder.h"
#include "olmarek/VectorArray.h"
#include "olmarek/ui/ModelessDialogTracker.h"

#include <memory>

namespace GDTAnalysis
{
class CGDTPattern;
class IGDTAnnotation;
class IGDTFeature;
} // namespace GDTAnalysis
class AnnotationRef;
class CExtPropertyGridCtrl;
class BlobRef;
class PresetView;
class CloudThinner;
class CollectionGDTDatums;
class CTDoc;
class CTView;
class DatumRef;
class MergeHelper;
class PointMotionTracker;
class TargetIndex;
class TargetRef;
class TargetRemoval;
class Transform;

class DatumBase : public DatabaseItem
{
    DECLARE_SERIAL(DatumBase)
public:
    DatumBase();
    DatumBase(const DatumBase& other);
    // Takes the name, the feature, the measured points and the thinning settings.
    DatumBase& operator=(const DatumBase& other);
    ~DatumBase() override;

    // Version byte 12 and the stored fields; older versions are read field by field.
    void Serialize(CArchive& ar) override;
    void UpdateTreeLabel() override;
    int InsertIntoTree(HTREEITEM parent) override;
    bool IsInCompositeReport() override { return m_includeInCompositeReport != 0; }
    void SetInCompositeReport(bool include) override { m_includeInCompositeReport = include ? 1 : 0; }
    bool IsHighlighted() override { return m_highlighted != 0; }
    // The name, the datum targets' names in brackets and the count of measured points.
    CString GetTreeLabel() const;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionGDTDatums* GetOwnerList() const { return m_ownerList; }
    void SetOwnerList(CollectionGDTDatums* list) { m_ownerList = list; }
    DatumIndex GetIndex() const { return m_index; }
    void SetIndex(const DatumIndex& index) { m_index = index; }

    DatumRef GetDatumRef() const;
    // The job the datum belongs to; null outside a job.
    CTDoc* GetDocument() const;
    // The one feature the datum is built on.
    GDTFeatureBase* GetFeature() const { return m_feature.Get(); }
    void SetFeature(GDTFeatureBase* feature) { m_feature.Set(feature); }

    // The measurements associated with the datum.
    PointBucket& GetMeasuredPoints() { return *m_measuredPoints; }
    PointBucket& GetNominalPoints() { return *m_nominalPoints; }
    // The datum targets (several may share a name).
    BKWObArray<DatumTarget>& GetTargets() { return m_targets; }
    AnnotationRef& GetAnnotationReference() { return *m_annotationReference; }
    const CString& GetMeasurementProfileName() const { return m_measurementProfileName; }
    void SetMeasurementProfileName(const CString& name) { m_measurementProfileName = name; }
    // Whether the guided inspection measures the nominal points automatically.
    int GetGuideAutoMeasure() const { return m_guideAutoMeasure; }
    void SetGuideAutoMeasure(int automatic) { m_guideAutoMeasure = automatic; }
    // 1 and the saved view; 0 when the datum has none.
    int GetPresetView(PresetView& view) const;
    void SetPresetView(const PresetView& view);
    void ClearPresetView() { m_hasPresetView = 0; }
    // The points handed to the feature by the last BuildEngineDatum.
    const BKWObArray<PointBucketPoint>& GetFeaturePoints() const { return m_featurePoints; }
    // The job's cloud thinning, or the datum's own when it does not use the job's.
    const CloudThinner& GetCloudThinner() const;
    // Gathers the measured points unless they are gathered already.
    void GatherPoints();
    const BKWObArray<PointBucketPoint>& GetGatheredPoints() const { return m_gatheredPoints; }
    // Forgets the gathered points, so that the next evaluation gathers them again.
    void ClearGatheredPoints() { m_gatheredPoints.DeleteAll(); }
    // Builds the feature's engine feature from the measured points moved by the point transform
    // and hands it to the label; 0 with messages when it cannot.
    int BuildEngineDatum(GDTAnalysis::IGDTAnnotation* label, const Transform& pointTransform,
                         PointMotionTracker& tracker, CStringArray& messages, int alignment);
    // The label lets go of its feature.
    static void DetachEngineDatum(GDTAnalysis::IGDTAnnotation* label);

    // The engine pattern joining one point feature per datum target name, each built from the
    // measured points nearest to that name's nominal; none without targets, with a target name
    // whose nominals disagree or with a target no point went to (told in the messages).
    GDTAnalysis::IGDTFeature* BuildDatumTargetPattern(const Transform& pointTransform, PointMotionTracker& tracker,
                                                      CStringArray& messages, int unused);
    // The last target pattern's targets merged by name (sorted), and the points each one took.
    const BKWObArray<DatumTarget>& GetMergedTargets() const { return m_mergedTargets; }
    const BKWObArray<PointWithOffsetBucket>& GetTargetPointLists() const { return m_targetPointLists; }
    // Whether the engine feature is a target point of the last target pattern.
    bool IsTargetFeature(const GDTAnalysis::IGDTFeature* feature) const;

    // ---- The operations the datum adds, in their order ----
    // A node under the parent with the tree label, image 31 while an instrument traps into the datum.
    virtual void InsertTreeItem(HTREEITEM parent);
    using DatabaseItem::InsertTreeItem;
    // The nearest point of the datum's feature (its projection); false without a feature.
    virtual bool FindClosestFeaturePoint(Vector point, double& distance, Vector& closest, Vector& normal, int& found);
    // Reference upkeep of the item and the points and objects it holds.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnBlobRemoved(const CollectionRef& removed);
    virtual bool OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    // A datum behind the removed one in the same collection moves down; true when it was this datum.
    virtual bool OnDatumRemoved(const DatumRef& removed);
    virtual void OnAnnotationRemoved(const AnnotationRef& removed);
    virtual void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    virtual void RemapReferencesForMerge(MergeHelper& tables);
    // The active view turns to the datum's saved view when the item is this datum.
    virtual void ApplyDatumView(DatabaseItem* item);
    virtual void SetActive(bool active) { m_highlighted = active ? 1 : 0; }
    virtual bool IsActive() const { return m_highlighted != 0; }
    // Grows the box by the datum's annotation, its targets' annotations and its feature's CAD faces,
    // all mapped through the transform.
    virtual void GetExtents(const Transform& transform, Vector& minimum, Vector& maximum);
    // Draws the feature and the annotations highlighted while the datum is active or is the job
    // tree's current item.
    virtual void DrawFeatures(CTView* view);
    // A change of the job's length unit: the feature, the targets, the last evaluation's points,
    // the text height, the picks and the saved view follow it.
    virtual void ScaleLengths(double factor);
    // Under the developer option GDTDEBUG: the debug objects of the datum's feature.
    virtual void CreateDebugObjects() const;
    // ---- The GD&T datum editor's working datum (not stored) ----
    virtual bool FillPropertyGrid(CExtPropertyGridCtrl& grid, int flag);
    // Deletes the property store and builds the rows the editor shows; the flag is not read.
    // Always null: the store is the datum's own.
    virtual CBKWPropertyStore* BuildPropertyStore(int flag);
    // 1 when the view rows no longer match the job's saved views.
    virtual int PropertiesOutOfDate();

    // 0 "Move Up", 1 "Move Down", 2 "Move Top", 3 "Move Bottom": the datum exchanges places with
    // the one before, after, first or last; every check keeps naming the same datums.
    void ChangeOrder(int how) override;
    // Exchanges the datum with the one at the index (none for -1 or the own index); the list
    // refuses an index outside it.
    void MoveToIndex(int index);
    // The measured points become these point references (or these groups, points and clouds).
    void SetMeasuredTargets(const BKWObArray<TargetRef>& targets);
    void SetMeasuredItems(const CObArray& items);

    // The "Datum" properties dialog, one at a time.
    void ShowProperties() override;

    // Adds the rows of the annotation's view and text and, for a cylinder, its mode to the store.
    void BuildViewProperties();
    // The most common text height of the job's annotations; unchanged without annotations.
    void AdoptCommonTextHeight();
    // True while the document's face-selection handler is this datum's feature picker.
    bool IsPickingFeature() const;
    CBKWPropertyStore* GetPropertyStore() const { return m_propertyStore.Get(); }

    ModelessDialogTracker& GetPropertiesTracker() { return m_propertiesTracker; }
    int GetUseJobThinning() const { return m_useJobThinning; }
    void SetUseJobThinning(int use) { m_useJobThinning = use; }
    CloudThinner& GetOwnCloudThinner() { return *m_cloudThinning; }

    // The job tree's commands of the popup "Datum".
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // The datum and the items its measured points refer to change highlight together.
    void ToggleHighlight() override;
    // After the operator's Yes the datum leaves its collection.
    void Delete() override;
    // Start picking points (clouds) in the view; the picks become the datum's measured points.
    void AssociatePoints(int choice) override;
    void AssociateClouds(int choice) override;
    // After the operator's Yes the datum forgets every measured point reference.
    void ClearAssociations() override;
    // A point joins the measured points of this datum and of every datum and check built on the
    // same feature.
    void AddAssociation(const CollectionRef& item) override;
    // Starting also asks for the instrument to measure with.
    void TrapMeasurements(bool start, int choice) override;
    // The trapped measurement goes to the datum's trap group under the datum's point prefix.
    void AddTrappedMeasurement(Measurement* measurement) override;
    void OnTrapStart() override;
    void OnTrapStop() override;
    void OnTreeSelect() override;
    // "Design", "Rehearse" and "Inspect": the job's guide runs its workflow for this datum alone.
    void InspectionDesign() override;
    void InspectionRehearse() override;
    void Inspect() override;
    bool NewRef(CollectionRef*& ref) override;
    bool HasReportTable() override { return true; }
    // The points handed to the feature by the last evaluation, in the working frame.
    bool GetReportTable(GReportTable& table) override;
    bool HasDetailReportTable() override { return true; }
    // The feature's own rows.
    bool GetDetailReportTable(GReportTable& table) override;

private:
    // What the names of a trapping run start with.
    CString TrapLead();
    // The picker behind the "CAD Feature" row (FeaturePickers.h).
    class GDTDatumFeaturePicker;

    // The members in their declaration order.
    CString m_name;
    std::unique_ptr<PointBucket> m_measuredPoints;
    std::unique_ptr<PointBucket> m_nominalPoints;
    BKWObHolder<GDTFeatureBase> m_feature;
    std::unique_ptr<AnnotationRef> m_annotationReference;
    BKWObArray<DatumTarget> m_targets;
    // The working state of the last target pattern; not stored.
    BKWObArray<PointBucketPoint> m_targetWorkPoints;
    BKWObArray<PointBucketPoint> m_featurePoints;
    BKWObArray<DatumTarget> m_mergedTargets;
    BKWObArray<PointWithOffsetBucket> m_targetPointLists;
    BKWObArray<PointBucketPoint> m_gatheredPoints;
    CString m_measurementProfileName;
    int m_guideAutoMeasure = 0;
    int m_useJobThinning = 1;
    std::unique_ptr<CloudThinner> m_cloudThinning;
    CBKWPropertyStoreHolder m_propertyStore;

public:
    CString m_cadFeatureText;
    CString m_cadFaceIdentifier;
    VectorArray m_cadPickPoints;
    VectorArray m_annotationPoints;
    int m_viewChoice = 0;
    CStringArray m_viewNames;
    double m_textHeight = 0.0;
    double m_textRotation = 0.0;
    int m_cylinderMode = 0;

private:
    int m_hasPresetView = 0;
    std::unique_ptr<PresetView> m_presetView;
    ModelessDialogTracker m_propertiesTracker;
    // The last target pattern; the feature pool owns it, as it owns its member point features.
    GDTAnalysis::CGDTPattern* m_targetPattern = nullptr;
    BYTE m_highlighted = 0;
    std::unique_ptr<GDTDatumFeaturePicker> m_featurePicker;
    CString m_trapGroupName;
    CString m_trapPointPrefix;
    CollectionGDTDatums* m_ownerList = nullptr;
    DatumIndex m_index;
    int m_includeInCompositeReport = 1;
};
