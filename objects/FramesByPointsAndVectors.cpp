/*
 * Turns an anchor and two directions into a rigid placement by cross products and adds the
 * resulting frame to a job. Construct reverses the stored direction of a negative axis first, so
 * ComputePlacement ignores the sign of the codes. Because that reversal changes the fields, each
 * Construct call needs directions set afresh.
 */
#include "objects/FramesByPointsAndVectors.h"

#include "document/CTDoc.h"
#include "document/constructions/FrameConstructionLog.h"
#include "document/database/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "platform/core/Arrays.h"

namespace
{
// Below this sine of their angle two directions are taken as parallel.
constexpr double kParallel = 1e-12;

bool IsAxisCode(int axis)
{
    return axis >= FramesByPointsAndVectors::PlusX && axis <= FramesByPointsAndVectors::MinusZ;
}

bool IsNegativeAxis(int axis)
{
    // Relies on the enum order, where each minus code follows its plus code: 3 is -Y, 2 is +Y.
    return axis % 2 != 0;
}
} // namespace

FramesByPointsAndVectors::~FramesByPointsAndVectors() = default;

const char* FramesByPointsAndVectors::GetAxisLabel(int axis)
{
    static const char* const labels[] = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};
    return IsAxisCode(axis) ? labels[axis] : "?";
}

bool FramesByPointsAndVectors::ComputePlacement(Transform& placement) const
{
    // Halving a code drops its sign: +Y (2) and -Y (3) both give slot 1, so that pair is refused.
    const int primarySlot = m_nPrimaryAxis / 2;
    const int secondarySlot = m_nSecondaryAxis / 2;
    if (!IsAxisCode(m_nPrimaryAxis) || !IsAxisCode(m_nSecondaryAxis) || primarySlot == secondarySlot)
        return false;
    Vector primary = m_primaryDirection;
    const Vector secondary = m_secondaryDirection;
    Vector normal = primary.Cross(secondary);
    // Parallel (or missing) directions span no plane: the frame would have zero axes, or axes made of
    // rounding noise.
    if (normal.Length() <= kParallel * primary.Length() * secondary.Length() || !primary.Normalize() ||
        !normal.Normalize())
        return false;
    // Squares the secondary direction to the primary: primary (1,0,0) and secondary (1,1,0) give
    // normal (0,0,1) and in-plane (0,1,0).
    const Vector inPlane = normal.Cross(primary);
    const Vector third = primary.Cross(inPlane);

    Vector axes[3];
    bool filled[3] = {false, false, false};
    axes[primarySlot] = primary, filled[primarySlot] = true;
    axes[secondarySlot] = inPlane, filled[secondarySlot] = true;
    const int thirdSlot = !filled[0] ? 0 : !filled[1] ? 1 : 2;
    axes[thirdSlot] = third;
    // A negative triple product means a left-handed set. Only the third axis is turned, so both
    // chosen directions survive: Y and X as primary and secondary first give -Z, which becomes +Z.
    if (axes[0].Cross(axes[1]).Dot(axes[2]) < 0)
        axes[thirdSlot] = third * -1.0;

    placement = Transform();
    placement.SetRotation(axes[0], axes[1], axes[2]);
    placement.SetTranslation(m_anchorPoint);
    placement.Normalize();
    // Needs the finished rotation. Unrotated, an anchor at (10,0,0) that should read (2,0,0) puts
    // the origin at (8,0,0).
    placement.SetTranslation(m_anchorPoint - placement.MultiplyRot(m_anchorValues));
    return true;
}

BlobRef FramesByPointsAndVectors::Construct(CTDoc& doc, const CString* name, int openProperties,
                                            const CStringArray* notes, BYTE advanceColour, Collection* collection)
{
    // A negative axis takes its direction turned round, in place.
    if (IsAxisCode(m_nPrimaryAxis) && IsNegativeAxis(m_nPrimaryAxis))
        m_primaryDirection = m_primaryDirection * -1.0;
    if (IsAxisCode(m_nSecondaryAxis) && IsNegativeAxis(m_nSecondaryAxis))
        m_secondaryDirection = m_secondaryDirection * -1.0;
    Transform placement;
    if (!ComputePlacement(placement)) {
        BlobRef none; // a default reference designates the first collection's first object
        none.Invalidate();
        return none;
    }
    BlobRef added;
    if (name) {
        // AddFrame works on a copy, so the caller's name stays as given.
        CString given = *name;
        added = doc.AddFrame(placement, given, openProperties, notes, advanceColour, collection);
    } else {
        added = doc.AddNumberedFrame(placement, 0, notes);
    }
    // Only a reference that resolves in the database is logged.
    if (added.IsValid() && doc.GetDatabase().IsValidBlobRef(added))
        RecordFrameConstruction(doc, added, BKWLang.Get("Constructed with Points and Vectors"), CStringArray());
    return added;
}
