/*
 * Models one link of an arm's chain as a fixed placement in which a joint replaces a single
 * component with its current value. GetTransform builds the pose from that placement, the joint
 * value and the offset, leaving the stored placement as it is. The placement comes from an
 * archive, from a model row, or from a modeless dialog that reports back through
 * OnTransformChanged. The joint type decides which component is driven and whether the uncertainty
 * is a length, so code that fills a link sets the type before it handles the uncertainty or joint
 * value.
 */
#include "instruments/devices/arm/Link.h"

#include "document/CTDoc.h"
#include "document/transform/DTrans.h"
#include "instruments/InstrumentType.h"
#include "instruments/devices/arm/CMM.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Link, CObject, 0)

namespace
{
// Indexed directly by the parameter codes, so the order must follow the enum in Link: code 4 gives
// "rx".
const char* const kParameterNames[] = {"none", "x", "y", "z", "rx", "ry", "rz"};
}

// The bases are default-constructed, so the copy takes over no dialog tracking from the source.
// Unlike assignment, this also takes the source's arm pointer.
Link::Link(const Link& other)
    : CObject(), TransformDialogTracker(), m_jointValue(other.m_jointValue), m_translation(other.m_translation),
      m_rotation(other.m_rotation), m_jointType(other.m_jointType), m_jointUncertainty(other.m_jointUncertainty),
      m_jointOffset(other.m_jointOffset), m_savedTranslation(other.m_savedTranslation),
      m_savedRotation(other.m_savedRotation), m_arm(other.m_arm)
{
    m_parameterIds.Copy(other.m_parameterIds);
}

// Leaves m_arm alone: a link that receives another link's data goes on refreshing the arm it
// already belongs to.
Link& Link::operator=(const Link& other)
{
    if (this != &other) {
        m_jointValue = other.m_jointValue;
        m_translation = other.m_translation;
        m_rotation = other.m_rotation;
        m_jointType = other.m_jointType;
        m_jointUncertainty = other.m_jointUncertainty;
        m_jointOffset = other.m_jointOffset;
        m_parameterIds.Copy(other.m_parameterIds);
        m_savedTranslation = other.m_savedTranslation;
        m_savedRotation = other.m_savedRotation;
    }
    return *this;
}

void Link::Serialize(CArchive& ar)
{
    // The parameter ids, the saved geometry and the arm pointer are not part of the record, so
    // reading leaves them as they were.
    if (ar.IsStoring()) {
        ar << kVersion << m_jointValue << BYTE(m_jointType) << m_jointUncertainty << m_jointOffset;
    } else {
        BYTE version, type;
        ar >> version >> m_jointValue >> type;
        m_jointType = type;
        // Set before the version checks so that older records overwrite whatever the object held.
        // A version 1 record, for example, supplies its uncertainty and ends with offset 0.
        m_jointUncertainty = kDefaultUncertainty;
        m_jointOffset = 0.0;
        if (version >= 1)
            ar >> m_jointUncertainty;
        if (version >= 2)
            ar >> m_jointOffset;
    }
    // Written and read by the same two calls, outside the branch, so the order is the same in both
    // directions and for every version.
    m_translation.Serialize(ar);
    m_rotation.Serialize(ar);
}

Transform Link::GetTransform() const
{
    // Works on copies, because the driven component is replaced here and the stored placement must
    // survive.
    Vector translation = m_translation;
    Vector rotation = m_rotation;
    // The sum replaces the placement's component and is not added to it. With type kRz, a stored
    // rz of 90, joint value 30 and offset 2, the transform gets rz 32, not 122.
    const double value = m_jointValue + m_jointOffset;
    switch (m_jointType) {
    case kX:
        translation.x = value;
        break;
    case kY:
        translation.y = value;
        break;
    case kZ:
        translation.z = value;
        break;
    case kRx:
        rotation.x = value;
        break;
    case kRy:
        rotation.y = value;
        break;
    case kRz:
        rotation.z = value;
        break;
    // A fixed link ends here, so its joint value and offset have no effect on the pose.
    default:
        break;
    }
    Transform transform;
    transform.SetTranslationRotation(translation, rotation);
    return transform;
}

void Link::ScaleLengths(double factor)
{
    // Rotations do not depend on the length unit and stay as they are. With factor 25.4 a
    // translation x of 2 becomes 50.8, and a linear joint's uncertainty of 0.01 becomes 0.254,
    // while a rotary joint keeps 0.01.
    m_translation = m_translation * factor;
    if (IsJoint() && !IsRotary())
        m_jointUncertainty *= factor;
}

// Reads the stored placement, not the pose: for the component a joint drives, this is not the
// current joint value.
double Link::GetParameter(WORD id) const
{
    switch (id) {
    case kX:
        return m_translation.x;
    case kY:
        return m_translation.y;
    case kZ:
        return m_translation.z;
    case kRx:
        return m_rotation.x;
    case kRy:
        return m_rotation.y;
    case kRz:
        return m_rotation.z;
    default:
        return 0.0;
    }
}

// Writes the stored placement only. In the component that a joint drives, the new number does not
// show in GetTransform, which puts the joint value there.
void Link::SetParameter(WORD id, double value)
{
    switch (id) {
    case kX:
        m_translation.x = value;
        break;
    case kY:
        m_translation.y = value;
        break;
    case kZ:
        m_translation.z = value;
        break;
    case kRx:
        m_rotation.x = value;
        break;
    case kRy:
        m_rotation.y = value;
        break;
    case kRz:
        m_rotation.z = value;
        break;
    default:
        break;
    }
}

// Holds a single snapshot of translation and rotation; a second call overwrites the first.
void Link::SaveGeometry()
{
    m_savedTranslation = m_translation;
    m_savedRotation = m_rotation;
}

// Brings back translation and rotation only; joint value, type, uncertainty and offset keep their
// current state.
void Link::RestoreGeometry()
{
    m_translation = m_savedTranslation;
    m_rotation = m_savedRotation;
}

bool Link::GetParameterName(WORD id, CString& name)
{
    // The table has seven entries, so id 6 is the last valid one; from 7 on, name is left
    // untouched.
    if (id >= sizeof kParameterNames / sizeof kParameterNames[0])
        return false;
    name = kParameterNames[id];
    return true;
}

void Link::SetFromModel(const InstrumentType& row, int position, bool full, double inchesToUnits)
{
    // A position outside the row's part range leaves the link completely unchanged.
    if (position < 0 || position >= InstrumentType::kMaxParts)
        return;
    // Done before the test of full, so a partial call still refreshes the ids while geometry and
    // joint data stay.
    m_parameterIds.Copy(row.m_coupledAxes[position]);
    if (!full)
        return;
    // Values 0 to 2 are the translation in inches, 3 to 5 the rotation, which takes no unit
    // factor.
    const double* values = row.m_jointParameters[position];
    m_translation = Vector(values[0], values[1], values[2]) * inchesToUnits;
    m_rotation = Vector(values[3], values[4], values[5]);
    // Codes above kRz become a fixed link, so the switches on the joint type meet only known
    // codes. This has to come before the uncertainty, since IsJoint and IsRotary read the type.
    m_jointType = row.m_jointAxis[position] <= kRz ? row.m_jointAxis[position] : WORD(kFixed);
    m_jointUncertainty = row.m_jointIncrement[position];
    if (IsJoint() && !IsRotary())
        m_jointUncertainty *= inchesToUnits;
    // Needs both the geometry and the type set above. For type kX with a model x of 10 and factor
    // 25.4, translation x and joint value are both 254; with the offset at 0, GetTransform then
    // starts at the model's placement.
    m_jointValue = IsJoint() ? GetParameter(m_jointType) : 0.0;
    m_jointOffset = 0.0;
}

void Link::SetUncertaintyFromModel(const InstrumentType& row, int position, double inchesToUnits)
{
    if (position < 0 || position >= InstrumentType::kMaxParts || !IsJoint())
        return;
    // Uses the link's current joint type, not the row's. A row value of 0.001 with factor 25.4
    // gives 0.0254 for a linear joint and stays 0.001 for a rotary one.
    m_jointUncertainty = row.m_jointIncrement[position] * (IsRotary() ? 1.0 : inchesToUnits);
}

void Link::EditTransform()
{
    if (IsAlreadyPopped(true))
        return;
    // The link's own placement, without the joint's value in the driven component.
    Transform placement;
    placement.SetTranslationRotation(m_translation, m_rotation);
    // The dialog is modeless, so this method returns while the edit is still open; the result
    // arrives later in OnTransformChanged. The link is handed over as a plain pointer.
    auto* dialog = new DTrans(this);
    dialog->SetTransformAndReference(placement);
    DlgFontCode::PreModelessWithFont(dialog, DTrans::IDD);
    dialog->ShowWindow(SW_SHOW);
}

void Link::OnTransformChanged(const Transform& transform)
{
    // The placement is taken over even when the link has no arm or the arm has no document; only
    // the refresh is skipped then.
    transform.GetTranslationRotation(m_translation, m_rotation);
    CTDoc* document = m_arm ? m_arm->GetDocument() : nullptr;
    if (!document)
        return;
    // Poses are updated before the view, so that the view is refreshed with the new placement.
    document->UpdateAllInstrumentPoses();
    document->UpdateView();
}
