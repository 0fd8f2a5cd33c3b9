#pragma once
// The motion from a reference frame to a corresponding frame: translation dx, dy, dz and rotation
// Rx, Ry, Rz in the reporting frame, with the translation length and the total rotation angle,
// checked by a frame tolerance and turned into fit residuals by a frame constraint.
#include "olmarek/Transform.h"
#include "relationships/FrameConstraint.h"
#include "relationships/FrameTolerance.h"
#include "relationships/ObjectToObjectRelationship.h"
#include "olmarek/BKWObArray.h"

class FrameToFrameRel : public ObjectToObjectRelationship
{
    DECLARE_SERIAL(FrameToFrameRel)
public:
    static constexpr BYTE kVersion = 1;

    FrameToFrameRel() = default;

    // The object pair's record, then version byte 1, the tolerance and the constraint.
    void Serialize(CArchive& ar) override;

    void EditTolerance() override;
    void EditFitConstraints() override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    void HandleCommand(int& commandId) override;
    void ScaleLengths(double factor) override;
    void GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights) override;
    void GetTextWindowFontGroup(CWordArray& boxes) override;
    void BuildTextBoxes(BKWObArray<TextBoxData>& boxes) override;
    int Evaluate() override;
    int GetDeviation(double& value, double& magnitude) override;
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;

    // Stores a computed motion: the relative transform, the six result values and the residuals.
    void TakeResult(const Transform& relative, const Vector& translation, const Vector& rotation, double totalAngle);

    FrameTolerance& GetTolerance() { return m_tolerance; }

    // The two frames and the motion between them in the reporting frame, as the reports show them,
    // with the tolerance's flags (x, y, z, length, angle) on the motion.
    struct ReportedMotion {
        Transform aInFrame, bInFrame, motion;
        Vector translation, rotation, orientationA, orientationB;
        double totalAngle = 0.0;
        int flags[5] = {};
    };
    // False when a frame no longer resolves.
    bool GetReportedMotion(ReportedMotion& out);
    FrameConstraint& GetConstraint() { return m_constraint; }
    const Transform& GetRelativeTransform() const { return m_relative; }
    double GetTotalAngle() const { return m_totalAngle; }
    // The six components dx, dy, dz, Rx, Ry, Rz; zeros before a successful evaluation.
    Vector GetTranslation() const;
    Vector GetRotation() const;

private:
    FrameTolerance m_tolerance;
    FrameConstraint m_constraint;
    double m_totalAngle = 0.0;
    Transform m_relative;
    int m_pendingCommand = -1;
};
