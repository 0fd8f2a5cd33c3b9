#pragma once
// A coordinate frame from an anchor point, a primary and a secondary direction: each direction
// becomes the signed axis chosen for it, the third axis completes a right-handed frame, and the
// anchor point gets the chosen coordinates in the new frame.
#include "document/database/BlobRef.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"

class CTDoc;
class Collection;
class CollectionRef;
class CStringArray;
class Transform;

class FramesByPointsAndVectors
{
public:
    // Axis codes: 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z.
    enum Axis { PlusX, MinusX, PlusY, MinusY, PlusZ, MinusZ };

    virtual ~FramesByPointsAndVectors();

    // "+X" ... "-Z"; "?" for any other code.
    static const char* GetAxisLabel(int axis);

    // The frame's placement from the fields, each direction taken as the direction of its axis as it
    // stands; false when the directions are parallel or either axis code is no axis, or both codes
    // name the same axis.
    bool ComputePlacement(Transform& placement) const;
    // Turns the direction of a negative axis round in place, then builds the frame and adds it to the
    // job: numbered without a name (its property dialog opens),
    // else named (made unique) in the collection (null: the active one), its property dialog opening
    // when asked. Logs the construction. An invalid reference when the fields define no frame.
    BlobRef Construct(CTDoc& doc, const CString* name = nullptr, int openProperties = 0,
                      const CStringArray* notes = nullptr, BYTE advanceColour = 1, Collection* collection = nullptr);

    // The interactive construction (FramesByPointsAndVectorsPicks.cpp): back to step 0, and the job's
    // views begin the origin pick; true.
    bool Start(CTDoc& doc);
    // One pick: the anchor point (step 0), then the primary and the secondary axis, each from a
    // point (isPoint) or an object's direction; after the last the frame is built. False refuses
    // the pick: an object for the anchor, an object without a direction, a point on the anchor, or
    // a secondary direction parallel to the primary.
    bool OnPick(CTDoc& doc, bool isPoint, const CollectionRef& pick);

    int m_nStep = 0;
    Vector m_anchorPoint;
    Vector m_anchorValues;
    Vector m_primaryDirection;
    int m_nPrimaryAxis = PlusX;
    Vector m_secondaryDirection;
    int m_nSecondaryAxis = PlusX;
};
