#pragma once
// Base of the GD&T checks and the program's own feature checks.
#include "document/DatabaseItem.h"
#include "document/FeatureCheckIndex.h"
#include "gdt/DatumBucket.h"
#include "gdt/GDTFeatureBase.h"
#include "olmarek/BKWObArray.h"

class AnnotationRef;
struct AnnotationTextRecord;
class BlobRef;
class CollectionFeatureChecks;
class CTView;
class DatumRef;
class FeatureCheckRef;
class MergeHelper;
class TargetIndex;
class TargetRef;
class TargetRemoval;

class FeatureCheckBase : public DatabaseItem
{
    DECLARE_SERIAL(FeatureCheckBase)
public:
    FeatureCheckBase() = default;
    ~FeatureCheckBase() override = default;

    void Serialize(CArchive& ar) override;

    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    CollectionFeatureChecks* GetCollectionFeatureChecks() const { return m_ownerList; }
    void SetCollectionFeatureChecks(CollectionFeatureChecks* list) { m_ownerList = list; }
    FeatureCheckIndex GetIndex() const { return m_index; }
    void SetIndex(const FeatureCheckIndex& index) { m_index = index; }

    // Evaluation status: 0 incomplete, 1 failed, 2 passed, 3 upper tier passed and lower tier failed.
    enum FeatureCheckStatus { Incomplete = 0, Failed = 1, Passed = 2, LowerTierFailed = 3 };

    FeatureCheckRef GetRef() const;
    // The features the check is evaluated on.
    BKWObArray<GDTFeatureBase>& GetFeatures() { return m_features; }

    // Reference upkeep of the item and the points and objects it holds.
    virtual bool OnCollectionRemoved(const CollectionRef& removed);
    virtual bool OnObjectRemoved(const CollectionRef& removed);
    virtual void ReplaceObjectReference(const BlobRef& from, const BlobRef& to);
    virtual bool OnTargetRemoved(const TargetRemoval& removed);
    virtual void OnTargetsSwapped(const TargetRef& target, const TargetIndex& other);
    virtual void RemapReferencesForMerge(MergeHelper& tables);
    virtual void OnAnnotationRemoved(const AnnotationRef& removed);
    // In each datum list, references to either datum are exchanged.
    virtual void ReplaceDatum(const DatumRef& a, const DatumRef& b);
    virtual void RemoveDatum(const DatumRef& removed);
    // A check behind the removed one in the same collection moves down; true when it was this check.
    bool IsSameCheck(const FeatureCheckRef& removed);
    // The view turns to the check's saved view when the selected item is this check.
    void ApplyCheckView(DatabaseItem* item);
    virtual void ScaleLengths(double factor);
    // Resets the results (results-valid flag, messages, status, datum fit statistics); nonzero.
    virtual int Evaluate();
    virtual void AssociatePointsToFeatures() {}
    virtual CString GetTypeName() const { return "FeatureCheckBase"; }
    virtual int UsesDatumReferenceFrame() const { return 0; }
    // Resets the record, then fills the datum texts and the status text.
    virtual void UpdateAnnotation(AnnotationTextRecord& record);
    int GetStatus() const { return m_status; }
    DatumBucket& GetDatums() { return m_datums; }
    const CStringArray& GetMessages() const { return m_messages; }

    // Draws the checked features and the annotation emphasised; the check kinds hold what is drawn.
    virtual void DrawFeatures(CTView*) {}

protected:
    CString m_name;
    CollectionFeatureChecks* m_ownerList = nullptr;
    FeatureCheckIndex m_index;
    DatumBucket m_datums;
    // Per compartment: largest, mean absolute and standard deviation of the datum residuals.
    double m_datumResidualMax[3] = {0, 0, 0};
    double m_datumResidualMean[3] = {0, 0, 0};
    double m_datumResidualStdDev[3] = {0, 0, 0};
    BKWObArray<GDTFeatureBase> m_features;
    // Set once an evaluation has results.
    int m_pointsAssociated = 0;
    CStringArray m_messages;
    int m_status = Incomplete;
};
