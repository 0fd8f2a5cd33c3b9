#pragma once
// Points (whole point groups and single points) compared with objects: every point's signed,
// probe-compensated deviation from its nearest object, reduced to AbsMax, RMS, Max and Min with a
// tolerance count and outlier rejection.
#include "document/settings/Tolerance.h"
#include "fitting/Rejector.h"
#include "fitting/SubSampler.h"
#include "objects/TargetRef.h"
#include "relationships/Constraint.h"
#include "relationships/ObjectCluster.h"
#include "relationships/Relationship.h"
#include "surfacing/SurfProjOpts.h"
#include "olmarek/BKWObArray.h"

#include <vector>

class VectorContainer;

class PointsToObjectsRel : public Relationship
{
    DECLARE_SERIAL(PointsToObjectsRel)
public:
    static constexpr BYTE kVersion = 7;

    // The flag of a point on a surface edge with "Ignore edge projections": its final value is 0.
    static constexpr BYTE kExcluded = 1;

    PointsToObjectsRel();

    // The base record, then version byte 7: projection options, the two report-row flags, the
    // point groups, points and objects, the fit constraint, the result tolerance, the outlier
    // rejection and the sub-sampling. Versions up to 2 kept the references as packed words of
    // collection 0.
    void Serialize(CArchive& ar) override;

    // One raw deviation and one flag (kExcluded or 0) per evaluated point.
    virtual void ComputeDeviations(GenVec& deviations, std::vector<BYTE>& flags);

    // The evaluated points: every point of the groups, then the single points, thinned.
    void GatherPoints(BKWObArray<TargetRef>& points);
    void SetReferences(const BKWObArray<BlobRef>& groups, const BKWObArray<TargetRef>& points,
                       const BKWObArray<BlobRef>& objects);
    // The point-group list takes the clouds or groups, no single points; the index is reset.
    void SetPointsAndObjects(const BKWObArray<BlobRef>& groups, const BKWObArray<BlobRef>& objects);
    // One label per evaluated point, in the order of the result values: the points' full names.
    virtual void GetPointLabels(CStringArray& labels);
    const ObjectCluster& GetObjectIndex() const { return m_cluster; }
    bool BuildIndex();
    void InvalidateIndex();
    bool CoversPoint(const TargetRef& point) const;

    CString GetTypeName() const override { return "Points To Objects Relationship"; }
    int Evaluate() override;
    bool PrepareMemory() override;
    bool GetToleranceRange(double& range) override;
    int GetDeviation(double& value, double& magnitude) override;
    int GetDeviationRange(double& high, double& low, double& rms) override;
    void ScaleLengths(double factor) override;
    void GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights) override;
    void GetTextWindowFontGroup(CWordArray& boxes) override;
    void BuildTextBoxes(BKWObArray<TextBoxData>& boxes) override;
    bool HasReportTable() override { return true; }
    // "Points to Objects Relationship" (dialog 488) on the relationship; the automatic vector group
    // takes the dialog's switch and the relationship is evaluated again.
    void ShowProperties() override;
    // Vector groups of the evaluated points' deviations, made through the job's projection of points
    // onto objects: asked for a name in the active collection, or named by the caller. 1 when made.
    void MakeVectorGroup() override;
    bool MakeVectorGroupNamed(const CString& collection, const CString& group, bool showProperties) override;
    // Empties the group and refills it with one vector per evaluated point.
    virtual void FillVectorGroup(VectorContainer& group);
    bool GetReportTable(GReportTable& table) override;
    // The report options dialog chooses the report's rows; the relationship is evaluated again.
    void ShowReportOptions() override;
    void EditTolerance() override;
    void EditFitConstraints() override;
    void EditOutlierRejection() override;
    void ToggleHighlight() override;
    void AddAssociation(const CollectionRef& item) override;
    void HandleCommand(int& commandId) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;

    bool OnCollectionDeleted(const CollectionRef& removed) override;
    bool OnObjectDeleted(const BlobRef& removed) override;
    bool OnTargetDeleted(const TargetRemoval& removed) override;
    void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index) override;
    void OnObjectMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapReferences(MergeHelper& tables) override;
    void OnObjectChanged(const BlobRef& changed) override;
    void OnTargetChanged(const TargetRef& changed) override;

    const BKWObArray<BlobRef>& GetPointGroups() const { return m_pointGroups; }
    const BKWObArray<TargetRef>& GetPoints() const { return m_points; }
    const BKWObArray<BlobRef>& GetObjects() const { return m_objects; }
    SurfProjOpts& GetProjectionOptions() { return m_projectionOptions; }
    Tolerance& GetResultTolerance() { return m_resultTolerance; }
    Constraint& GetConstraint() { return m_constraint; }
    Rejector& GetRejector() { return m_rejector; }
    SubSampler& GetSubSampler() { return m_subSampler; }
    double GetAbsMax() const { return m_absMax; }
    double GetRMS() const { return m_rms; }
    double GetMax() const { return m_max; }
    double GetMin() const { return m_min; }
    int GetEvaluatedCount() const { return m_evaluatedCount; }
    void SetReportRows(bool summary, bool points) { m_summaryRows = summary, m_pointRows = points; }
    bool HasSummaryRows() const { return m_summaryRows != 0; }
    bool HasPointRows() const { return m_pointRows != 0; }

    // The projection options for the automatic vector group: the one vector output of the indicator
    // style (the first vector output chosen, else the options' default second), nothing else; the
    // relationship's own options stay as they are.
    SurfProjOpts AutomaticGroupOptions() const;

private:
    // Each reference of the three lists through the function; a reference it reports as lost is
    // removed. True when an object reference was removed.
    template <class Fn> bool DropLost(Fn lost, bool& anyLost);
    // True when the relationship lost all its points or all its objects.
    bool LacksReferences() const;
    void ComputeStatistics();
    // Vector groups only: the projection's point-group outputs are switched off for good.
    void SwitchOffPointOutputs();
    // The group's colour legend spans the result tolerance when both its limits are on.
    void SetLegendRange(VectorContainer& group) const;

    Tolerance m_resultTolerance;
    SurfProjOpts m_projectionOptions;
    Constraint m_constraint;
    Rejector m_rejector;
    SubSampler m_subSampler;
    ObjectCluster m_cluster;
    LONG m_summaryRows = 1;
    LONG m_pointRows = 0;
    double m_absMax = 0.0;
    double m_rms = 0.0;
    double m_max = 0.0;
    double m_min = 0.0;
    LONG m_evaluatedCount = 0;
    BKWObArray<BlobRef> m_pointGroups;
    BKWObArray<TargetRef> m_points;
    BKWObArray<BlobRef> m_objects;
    BYTE m_indexBuilt = 0;
    int m_pendingCommand = -1;
};
