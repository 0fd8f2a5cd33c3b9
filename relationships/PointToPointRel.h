#pragma once
// The vector from a first measured point to a second, in the reporting frame, with a vector
// tolerance on the delta and a vector fit constraint.
#include "objects/TargetRef.h"
#include "objects/VectorTolerance.h"
#include "olmarek/Vector.h"
#include "relationships/Relationship.h"
#include "relationships/VectorConstraint.h"
#include "olmarek/BKWObArray.h"

class PointToPointRel : public Relationship
{
    DECLARE_SERIAL(PointToPointRel)
public:
    static constexpr BYTE kVersion = 3;

    PointToPointRel();

    // The base record, then version byte 3, the two points, the tolerance and the constraint.
    // Versions 0 and 1 packed each point into one 32-bit value (group low, point high, collection 0).
    void Serialize(CArchive& ar) override;

    // The point's own tolerance when it is defined in the reporting frame or in one with the same
    // axes up to sign.
    virtual bool GetPointTolerance(const TargetRef& point, VectorTolerance& tolerance);
    // Point A's own tolerance, else point B's, else the relationship's.
    virtual int GetEffectiveTolerance(VectorTolerance& tolerance);

    CString GetTypeName() const override { return "Point To Point Relationship"; }
    void ScaleLengths(double factor) override;
    int Evaluate() override;
    bool GetToleranceRange(double& range) override;
    int GetDeviation(double& value, double& magnitude) override;
    void GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights) override;
    void GetTextWindowFontGroup(CWordArray& boxes) override;
    void BuildTextBoxes(BKWObArray<TextBoxData>& boxes) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    void ToggleHighlight() override;
    // The tolerance and the fit constraint in their dialogs.
    void EditTolerance() override;
    void EditFitConstraints() override;
    void HandleCommand(int& commandId) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;
    void AddAssociation(const CollectionRef& item) override;

    bool OnCollectionDeleted(const CollectionRef& removed) override;
    bool OnObjectDeleted(const BlobRef& removed) override;
    bool OnTargetDeleted(const TargetRemoval& removed) override;
    void OnTargetRenumbered(const TargetRef& group, const TargetIndex& index) override;
    void OnObjectMoved(const BlobRef& from, const BlobRef& to) override;
    void RemapReferences(MergeHelper& tables) override;
    void OnObjectChanged(const BlobRef& changed) override;
    void OnTargetChanged(const TargetRef& changed) override;

    // The tree node that shows this relationship as a line of an owner's node (null: none).
    void SetTreeItem(HTREEITEM node) { m_treeItem = node; }
    void SetPoints(const TargetRef& a, const TargetRef& b);
    const TargetRef& GetPointA() const { return m_pointA; }
    const TargetRef& GetPointB() const { return m_pointB; }
    const Vector& GetDelta() const { return m_delta; }
    const Vector& GetPointAInFrame() const { return m_pointAInFrame; }
    const Vector& GetPointBInFrame() const { return m_pointBInFrame; }
    VectorTolerance& GetTolerance() { return m_tolerance; }
    VectorConstraint& GetConstraint() { return m_constraint; }
    // Stores the points and delta in the reporting frame, the result values and the fit residuals.
    void TakeResult(const Vector& a, const Vector& b, const Vector& delta);

private:
    bool Resolves(const TargetRef& point) const;

    TargetRef m_pointA;
    TargetRef m_pointB;
    VectorConstraint m_constraint;
    Vector m_pointAInFrame;
    Vector m_pointBInFrame;
    Vector m_delta;
    int m_pendingCommand = -1;
    VectorTolerance m_tolerance;
};
