#pragma once
// The angle between the characteristic directions of two objects (plane normals, axes), or its
// difference from a nominal angle, and the mutual perpendicular distance of their axes, each with a
// tolerance and both fed to relationship fitting through an axis constraint.
#include "document/settings/Tolerance.h"
#include "relationships/AxisConstraint.h"
#include "relationships/ObjectToObjectRelationship.h"
#include "olmarek/BKWObArray.h"

class ObjectToObjectDirectionRel : public ObjectToObjectRelationship
{
    DECLARE_SERIAL(ObjectToObjectDirectionRel)
public:
    static constexpr BYTE kVersion = 2;

    ObjectToObjectDirectionRel() = default;

    // The object pair's record, then version byte 2, the axis constraint (from 1), the nominal angle
    // (from 2), the distance tolerance and the angle tolerance.
    void Serialize(CArchive& ar) override;

    int Evaluate() override;
    void ScaleLengths(double factor) override;
    // Dialog "Direction Relationship Tolerance" on both tolerances; OK reports the change.
    void EditTolerance() override;
    void EditFitConstraints() override;
    // Dialog "Object to Object Direction Relationship" with the nominal angle.
    void ShowProperties() override;
    void GetTextWindowLayout(DoubleArray& widths, DoubleArray& heights) override;
    void BuildTextBoxes(BKWObArray<TextBoxData>& boxes) override;
    bool HasReportTable() override { return true; }
    bool GetReportTable(GReportTable& table) override;
    void HandleCommand(int& commandId) override;
    bool HandleContextMenu(UINT commandId, CMenu* menu) override;
    bool SetFromSelection(const std::vector<const CollectionRef*>& picks, int command) override;

    // Stores a computed result: the angle, the distance, the result values and the fit residuals.
    void TakeResult(double angle, double distance);

    double GetNominalAngle() const { return m_nominalAngle; }
    void SetNominalAngle(double degrees) { m_nominalAngle = degrees; }
    double GetAngle() const { return m_angle; }
    double GetDistance() const { return m_distance; }
    Tolerance& GetAngleTolerance() { return m_angleTolerance; }
    Tolerance& GetDistanceTolerance() { return m_distanceTolerance; }
    AxisConstraint& GetConstraint() { return m_constraint; }

protected:
    // The angle and distance results of a kind that computes its own values and residuals.
    void SetAngleAndDistance(double angle, double distance)
    {
        m_angle = angle;
        m_distance = distance;
    }

private:
    double m_nominalAngle = 0.0;
    double m_angle = 0.0;
    double m_distance = 0.0;
    Tolerance m_angleTolerance;
    Tolerance m_distanceTolerance;
    AxisConstraint m_constraint;
    int m_pendingCommand = -1;
};
