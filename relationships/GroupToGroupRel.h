#pragma once
// Two point groups compared point by point: every point of group A is paired with each equally named
// point of group B, each pair is a point-to-point relationship owned here (rebuilt on every
// evaluation), and the pairs' results are gathered with their AbsMax and RMS.
#include "objects/VectorTolerance.h"
#include "olmarek/BKWObArray.h"
#include "relationships/ObjectToObjectRelationship.h"
#include "relationships/PointToPointRel.h"
#include "relationships/VectorConstraint.h"
#include "reports/ReportOptionsABDelta.h"

class ReportHelperPointCompare;
class VectorContainer;

class GroupToGroupRel : public ObjectToObjectRelationship
{
    DECLARE_SERIAL(GroupToGroupRel)
public:
    static constexpr BYTE kVersion = 2;

    GroupToGroupRel() = default;

    // The object pair's record, then version byte 2, the fit constraint (from 1), the report
    // options (from 2), the group tolerance and the pairs.
    void Serialize(CArchive& ar) override;

    CString GetTypeName() const override { return "Group To Group Relationship"; }
    // 1 when results were made: the pairs rebuilt from the current point names and evaluated.
    int Evaluate() override;
    // One pair per equally named point of group B for every point of group A, in A's then B's order.
    void BuildPairs();
    int GetDeviation(double& value, double& magnitude) override;
    bool GetToleranceRange(double& range) override;
    void GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights) override;
    void GetTextWindowFontGroup(CWordArray& boxes) override;
    void BuildTextBoxes(BKWObArray<TextBoxData>& boxes) override;
    void ScaleLengths(double factor) override;
    void SetShown(bool shown) override;
    void UpdateTreeLabel() override;
    void RemoveFromTree() override;
    // The result lines, the reporting frame line and one line per pair.
    void UpdateTreeItem() override;
    bool HasReportTable() override { return true; }
    bool HasDetailReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    bool GetDetailReportTable(GReportTable& table) override;
    void ShowProperties() override;
    // The report options' own edit dialog ("Report Options").
    void ShowReportOptions() override { m_reportOptions.ShowDialog(); }
    void EditTolerance() override;
    void EditFitConstraints() override;
    void MakeVectorGroup() override;
    bool MakeVectorGroupNamed(const CString& collection, const CString& group, bool showProperties) override;
    void HandleCommand(int& commandId) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;
    // The first pick must be a point group: 33746 sets group A, 33747 group B.
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;

    bool OnCollectionDeleted(const CollectionRef& removed) override;
    bool OnObjectDeleted(const BlobRef& removed) override;
    bool OnTargetDeleted(const TargetRemoval& removed) override;
    void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index) override;
    void OnObjectMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapReferences(MergeHelper& tables) override;

    // Empties the vector group, then adds one vector per pair from its first to its second point.
    void FillVectorGroup(VectorContainer& group);
    // One entry per pair and the two group names, for the report tables.
    void FillPointCompare(ReportHelperPointCompare& compare);

    int GetPairCount() const { return int(m_pairs.GetSize()); }
    PointToPointRel& GetPair(int index) const { return *m_pairs.GetAt(static_cast<unsigned long>(index)); }
    double GetAbsMax() const { return m_absMax; }
    double GetRMS() const { return m_rms; }
    VectorTolerance& GetGroupTolerance() { return m_groupTolerance; }
    VectorConstraint& GetFitConstraint() { return m_fitConstraint; }
    ReportOptionsABDelta& GetReportOptions() { return m_reportOptions; }

private:
    // The pairs' nodes are children of this node and go with it.
    void DetachPairNodes();
    void DeletePairs();
    // True when the point belongs to group A or group B.
    bool IsInEitherGroup(const BlobRef& group) const;
    // Deletes the pairs for which lost() is true; flags a new evaluation when any went.
    template <class Lost> void PrunePairs(Lost lost);

    ReportOptionsABDelta m_reportOptions;
    VectorTolerance m_groupTolerance;
    VectorConstraint m_fitConstraint;
    BKWObArray<PointToPointRel> m_pairs;
    double m_absMax = 0.0;
    double m_rms = 0.0;
    int m_pendingCommand = -1;
};
