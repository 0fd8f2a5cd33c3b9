#pragma once
// One link of an arm's kinematic chain: its placement relative to the previous link (translation and
// fixed XYZ rotation) and, for a joint, the pose component that the joint drives. A joint's transform
// puts joint value + joint offset into that component.
#include "document/transform/TransformDialogTracker.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/Arrays.h"

class CMM;
class InstrumentType;

class Link : public CObject, public TransformDialogTracker
{
    DECLARE_SERIAL(Link)
public:
    // Joint types and parameter ids share the codes: 0 none, 1 x, 2 y, 3 z, 4 rx, 5 ry, 6 rz.
    enum { kFixed = 0, kX = 1, kY = 2, kZ = 3, kRx = 4, kRy = 5, kRz = 6 };
    static constexpr BYTE kVersion = 2;
    static constexpr double kDefaultUncertainty = 0.01;

    Link() = default;
    Link(const Link& other);
    Link& operator=(const Link& other);

    // Version byte 2, joint value, joint type (byte), uncertainty (from 1), offset (from 2), translation,
    // rotation. Missing fields keep their defaults.
    void Serialize(CArchive& ar) override;

    Transform GetTransform() const;
    bool IsJoint() const { return m_jointType != kFixed; }
    bool IsRotary() const { return m_jointType >= kRx && m_jointType <= kRz; }
    // Translation times the factor; a linear joint's uncertainty too.
    void ScaleLengths(double factor);
    // The pose component of a parameter id (0 for any other id); writing another id does nothing.
    double GetParameter(WORD id) const;
    void SetParameter(WORD id, double value);
    bool IsAngularParameter(WORD) const { return false; }
    void SaveGeometry();
    void RestoreGeometry();
    // The parameter ids from the model row's link at the position; with full, also its geometry, joint
    // type and uncertainty (inches to job units by the factor), the joint value taken from the driven
    // component and the offset cleared.
    void SetFromModel(const InstrumentType& row, int position, bool full, double inchesToUnits);
    // Only the joint's uncertainty from the model row's link at the position (a linear joint's in job
    // units by the factor); a fixed link keeps its own.
    void SetUncertaintyFromModel(const InstrumentType& row, int position, double inchesToUnits);
    // The transform dialog on the link's placement, unless it is open already.
    void EditTransform();
    // The name of a parameter id ("none" for 0); false for codes above 6.
    static bool GetParameterName(WORD id, CString& name);

    void OnTransformChanged(const Transform& transform) override;

    // The arm whose models are refreshed after an applied transform.
    void SetArm(CMM* arm) { m_arm = arm; }

    double m_jointValue = 0.0;
    Vector m_translation;
    Vector m_rotation;
    WORD m_jointType = kFixed;
    double m_jointUncertainty = kDefaultUncertainty;
    double m_jointOffset = 0.0;
    CWordArray m_parameterIds;
    Vector m_savedTranslation;
    Vector m_savedRotation;

private:
    CMM* m_arm = nullptr;
};
