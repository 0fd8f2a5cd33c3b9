#pragma once
// The signed deviation of one measured point from one object: the point projected onto the object,
// the projection raised by the point's offset along the outward normal unless the offset is ignored;
// delta and projection in the reporting frame, with a tolerance and a fit constraint.
#include "document/database/BlobRef.h"
#include "document/settings/Tolerance.h"
#include "objects/TargetRef.h"
#include "olmarek/Vector.h"
#include "relationships/Constraint.h"
#include "relationships/Relationship.h"
#include "olmarek/BKWObArray.h"

class PointToObjectRel : public Relationship
{
    DECLARE_SERIAL(PointToObjectRel)
public:
    static constexpr BYTE kVersion = 3;

    PointToObjectRel();

    // The base record, then version byte 3, the object, the point, the constraint, the ignore-offset
    // switch and the tolerance. Version 0 packed the object into an index and the point into one
    // 32-bit value (group low, point high), both of collection 0.
    void Serialize(CArchive& ar) override;

    CString GetTypeName() const override { return "Point To Object Relationship"; }
    void ScaleLengths(double factor) override;
    int Evaluate() override;
    bool GetToleranceRange(double& range) override;
    // Value and magnitude are the length of the delta, not the signed deviation.
    int GetDeviation(double& value, double& magnitude) override;
    void GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights) override;
    void GetTextWindowFontGroup(CWordArray& boxes) override;
    void BuildTextBoxes(BKWObArray<TextBoxData>& boxes) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    void ToggleHighlight() override;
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

    void SetReferences(const TargetRef& point, const BlobRef& object);
    const TargetRef& GetPoint() const { return m_point; }
    const BlobRef& GetObject() const { return m_object; }
    bool IgnoresOffset() const { return m_ignoreOffset != 0; }
    void SetIgnoreOffset(bool ignore);
    const Vector& GetDelta() const { return m_delta; }
    const Vector& GetProjectionInFrame() const { return m_projectedInFrame; }
    double GetSignedDeviation() const { return m_deviation; }
    Tolerance& GetDistanceTolerance() { return m_distanceTolerance; }
    Constraint& GetConstraint() { return m_constraint; }
    // Stores the projection and delta in the reporting frame, the deviation, the result value and
    // the fit residual.
    void TakeResult(const Vector& projection, const Vector& delta, double deviation);
    // The point's current position in the reporting frame; false when the point does not resolve.
    bool GetActualInFrame(Vector& actual) const;

private:
    bool HasPoint() const;
    bool HasObject() const;
    // Zeroes the stored projection, delta and deviation with the result values and residuals.
    void ForgetResult();

    Tolerance m_distanceTolerance;
    Constraint m_constraint;
    Vector m_projectedInFrame;
    Vector m_delta;
    double m_deviation = 0.0;
    LONG m_ignoreOffset = 0;
    BlobRef m_object;
    TargetRef m_point;
    int m_pendingCommand = -1;
};
