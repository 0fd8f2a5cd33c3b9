#pragma once
// What shape a set of measured points makes and how far it is from a nominal object: evaluation
// fits a shape of the type's kind to the points, writes it into the measured object (made on the
// first successful fit) and compares the two objects criterion by criterion.
#include "document/selection/SelectionMode.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/BKWObHolder.h"
#include "relationships/GeomRelTypeBase.h"
#include "relationships/Relationship.h"

class Blob;
class Criteria;

class GeometryRelationship : public Relationship
{
    DECLARE_SERIAL(GeometryRelationship)
public:
    static constexpr BYTE kVersion = 1;

    GeometryRelationship();

    // The base record, version byte 1, fit valid, groups, points, measured and nominal object,
    // the type object with its class. Version 0 kept the profile and criteria after the type.
    void Serialize(CArchive& ar) override;

    // Makes the type the first kind whose objects are of that class, initialised; false, type
    // unchanged, when no kind is.
    bool SetTypeFromObjectClass(const CRuntimeClass* objectClass);
    void SetPointsAndNominal(const BKWObArray<BlobRef>& groups, const BKWObArray<TargetRef>& points,
                             const BlobRef& nominal);
    void SetPoints(const BKWObArray<BlobRef>& groups, const BKWObArray<TargetRef>& points);
    // Compares two existing objects; no points.
    void SetObjects(const BlobRef& nominal, const BlobRef& measured);
    // The job's default settings of the type's kind, when it has an entry for it.
    void ApplyDocumentDefaults();
    // Every point of every group (in order), then the single points; duplicates stay.
    void GatherPoints(BKWObArray<TargetRef>& points) const;
    bool HasPoints() const { return m_pointGroups.GetSize() != 0 || m_points.GetSize() != 0; }
    bool HasMeasuredObject() const { return m_measured.IsValid(); }
    bool HasNominalObject() const { return m_nominal.IsValid(); }
    // A listed group equals the reference; or a single point equals it (a point reference) or
    // lies in it (an object reference).
    bool UsesGroupOrPoint(const CollectionRef& ref) const;

    GeomRelTypeBase& GetType() const { return *m_type.Get(); }
    CriteriaGroup& GetCriteria() const { return GetType().m_criteria; }
    GFitProfile& GetFitProfile() const { return *GetType().m_fitProfile.Get(); }
    Blob* GetNominalObject() const;
    Blob* GetMeasuredObject() const;
    const BlobRef& GetNominalRef() const { return m_nominal; }
    const BlobRef& GetMeasuredRef() const { return m_measured; }
    bool IsFitValid() const { return m_fitValid != 0; }
    const BKWObArray<BlobRef>& GetPointGroups() const { return m_pointGroups; }
    const BKWObArray<TargetRef>& GetPoints() const { return m_points; }

    // Whether the picks of a geometry comparison mode can make a relationship: a nominal object
    // of one of the kinds; for a comparison of two objects, both of the same kind. When not, the
    // valid type names go to validTypes.
    static bool CheckPickedObjectTypes(const CTDoc& doc, SelectionMode mode, const BKWObArray<CollectionRef>& picks,
                                       CString& validTypes);

    // The report options dialog's settings commands.
    bool EditFitSettings();
    void SaveSettingsAsDefault();
    void ApplySettingsToAllOfType();

    void ShowProperties() override { ShowReportOptions(); }
    void ShowReportOptions() override;
    void AddAssociation(const CollectionRef& item) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable&) override { return false; }
    bool HasDetailReportTable() override { return true; }
    bool GetDetailReportTable(GReportTable& table) override;
    void HandleCommand(int& commandId) override;

    void ScaleLengths(double factor) override;
    CString GetTypeName() const override { return "Geometry Relationship"; }
    int Evaluate() override;
    bool OnCollectionDeleted(const CollectionRef& removed) override;
    bool OnObjectDeleted(const BlobRef& removed) override;
    bool OnTargetDeleted(const TargetRemoval& removed) override;
    void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index) override;
    void OnObjectMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapReferences(MergeHelper& tables) override;
    void OnObjectChanged(const BlobRef& changed) override;
    void CopySettingsFrom(Relationship* other) override;
    // The origin of the measured object (else the nominal one) in the current view.
    bool QueryValue(int position[2]) override;
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;
    bool IsResultDisplayed() override { return true; }
    // Already flagged, or a listed group or point is the reference (then flagged).
    bool UsesObject(const CollectionRef& ref);

private:
    // Fits the gathered points and writes the result into the measured object (made when none).
    void FitPoints();
    // Builds the fitting residuals from the criteria that take part in relationship fitting.
    void ComputeResiduals();
    // Drops the references for which lost(ref) is true; true when any went.
    template <class Lost> bool DropLost(Lost lost);

    BKWObHolder<GeomRelTypeBase> m_type;
    BlobRef m_measured;
    BlobRef m_nominal;
    LONG m_fitValid = 0;
    int m_pendingCommand = -1;
    BKWObArray<BlobRef> m_pointGroups;
    BKWObArray<TargetRef> m_points;
};
