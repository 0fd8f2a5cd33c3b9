// Frame: the record, identity, placement and display geometry.
#include "objects/Frame.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"

#include <memory>

// Serialize reads every earlier record layout by its version byte, so a new field needs a higher
// kVersion and its own test on reading.
IMPLEMENT_SERIAL(Frame, Blob, 0)

void Frame::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_leftHanded;
        m_reportOptions->Serialize(ar);
        return;
    }

    BYTE version;
    ar >> version;
    // A version 0 record carries the name here; version 1 has neither name nor flag, version 2
    // adds the flag and version 3 the report options. Whatever a record lacks keeps its default:
    // the flag is reset to 0 and the options stay as constructed.
    if (version < 1)
        ar >> m_name;
    m_leftHanded = 0;
    if (version >= 2) {
        BYTE leftHanded;
        ar >> leftHanded;
        m_leftHanded = leftHanded ? 1 : 0;
    }
    if (version >= 3)
        m_reportOptions->Serialize(ar);
}

CString Frame::GetFullName()
{
    CString name = Blob::GetFullName();
    if (IsLeftHanded())
        name += BKWLang.Get(" (Left-Handed)");
    return name;
}

// True implies that there is a job, which is why MoveScaledFromOriginal uses GetDoc() without
// testing it.
bool Frame::IsWorkingFrame() const
{
    CTDoc* doc = GetDoc();
    return doc && doc->GetWorkingFrameRef() == GetRef();
}

bool Frame::GetDirection(Vector& direction)
{
    direction = m_transform.GetZAxis();
    return true;
}

bool Frame::GetCenter(Vector& centre)
{
    centre = m_transform.GetTranslation();
    return true;
}

void Frame::MoveScaledFromOriginal(const Transform& motion, double scale, const Vector& centre)
{
    Blob::MoveScaledFromOriginal(motion, scale, centre);
    if (IsWorkingFrame())
        GetDoc()->SetWorkingFrame(GetRef());
}

Blob* Frame::Clone()
{
    auto copy = std::make_unique<Frame>();
    copy->m_leftHanded = m_leftHanded;
    // The values are copied into the clone's own options object, so later changes to one frame's
    // options do not reach the other.
    copy->m_reportOptions->CopyFrom(*m_reportOptions);
    CopyBaseTo(*copy);
    copy->UpdateGeometry();
    return copy.release();
}

void Frame::UpdateGeometry()
{
    ClearGraphics();
    Vector lengths(1.0, 1.0, 1.0);
    double yEnd = 1.0;
    if (CTDoc* doc = GetDoc()) {
        lengths = doc->m_frameAxisLengths;
        // Only the drawn Y axis is mirrored. With axis lengths of 5, a left-handed frame gets its
        // Y end at (0,-5,0).
        yEnd = IsLeftHanded() ? -lengths.y : lengths.y;
    }
    const int origin = AddVertexXYZ(0, 0, 0);
    const int x = AddVertexXYZ(lengths.x, 0, 0);
    const int y = AddVertexXYZ(0, yEnd, 0);
    const int z = AddVertexXYZ(0, 0, lengths.z);
    AddEdge(origin, x);
    AddEdge(origin, y);
    AddEdge(origin, z);
    SetFacesShown(false);
    Blob::UpdateGeometry();
}

// The direction must not be zero and the point must lie off the Z line through the origin, or the
// cross product has no direction. For direction (0,0,2) and an offset of (3,0,4) to the point, Z
// is (0,0,1), Y is (0,1,0) and X is (1,0,0).
void Frame::MakeClockedTransform(const Vector& direction, const Vector& origin, const Vector& point,
                                 Transform& transform)
{
    Vector zAxis = direction;
    zAxis.Normalize();
    Vector yAxis = zAxis.Cross(point - origin);
    yAxis.Normalize();
    Vector xAxis = yAxis.Cross(zAxis);
    xAxis.Normalize();
    transform.SetAxes(xAxis, yAxis, zAxis);
    transform.SetTranslation(origin);
}
