// Annotation: leader completion, the editors' leader list, extents, anchor and display colour.
#include "gdt/Annotation.h"

#include "document/CTDoc.h"
#include "document/display/GLBackground.h"
#include "controls/CVXTree.h"
#include "document/tree/VXTreeBase.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"

void Annotation::ScaleLengths(const double& factor)
{
    m_placement.Scale(factor);
    m_placement2.Scale(factor);
    m_leaderPoints.Scale(factor);
    m_textHeight *= factor;
}

void Annotation::UpdatePlacement()
{
    // Only a leader with exactly one point is completed. The call below makes it two, so calling
    // this again adds nothing.
    if (m_leaderPoints.GetSize() != 1)
        return;
    AppendNearestAttachPoint();
}

void Annotation::AppendNearestAttachPoint()
{
    // Without attach points the leader ends at the placement's origin. Past this test the search
    // needs m_leaderPoints[0] to exist, which UpdatePlacement ensures.
    if (m_attachPoints.GetSize() == 0) {
        m_leaderPoints.Add(m_placement.GetTranslation());
        return;
    }
    double best = 1000000.0;
    INT_PTR bestIndex = 0;
    for (INT_PTR i = 0; i < m_attachPoints.GetSize(); ++i) {
        const double distance = m_attachPoints[i].Distance(m_leaderPoints[0]);
        // The strict comparison keeps the earlier attach point when two are equally near.
        if (distance < best) {
            best = distance;
            bestIndex = i;
        }
    }
    m_leaderPoints.Add(m_attachPoints[bestIndex]);
}

// Takes points in the placement's own coordinates and stores them transformed, together with the
// four corners of their bounding rectangle at z 0.
void Annotation::StoreAttachPoints(const VectorArray& attach)
{
    m_attachPoints.RemoveAll();
    m_outlinePoints.RemoveAll();
    // The box starts at the origin, so it always contains it: points (1, 1, 0) and (4, 3, 0) give
    // corners from (0, 0) to (4, 3). It is measured before the transform, so the rectangle turns
    // with the placement.
    Vector low(0, 0, 0), high(0, 0, 0);
    for (INT_PTR i = 0; i < attach.GetSize(); ++i) {
        low.SetMin(attach[i]);
        high.SetMax(attach[i]);
        m_attachPoints.Add(m_placement.Multiply(attach[i]));
    }
    for (const Vector& corner :
         {Vector(low.x, high.y, 0), Vector(high.x, high.y, 0), Vector(high.x, low.y, 0), Vector(low.x, low.y, 0)})
        m_outlinePoints.Add(m_placement.Multiply(corner));
}

namespace
{
// The end of the pair that is not the candidate; false when the candidate is neither end.
bool FreeEndOf(const Vector& first, const Vector& second, const Vector& candidate, Vector& freeEnd)
{
    if (first == candidate) {
        freeEnd = second;
        return true;
    }
    if (second == candidate) {
        freeEnd = first;
        return true;
    }
    return false;
}

bool FreeEndAmong(const Vector& first, const Vector& second, const VectorArray& candidates, Vector& freeEnd)
{
    // The first candidate that matches decides; freeEnd is left untouched when none does.
    for (INT_PTR i = 0; i < candidates.GetSize(); ++i)
        if (FreeEndOf(first, second, candidates[i], freeEnd))
            return true;
    return false;
}
} // namespace

// Reads the leader points as segments of two. The first segment that touches the annotation is
// held back and its free end goes last: with A-B and C-D, where C is an attach point, out becomes
// A, B, D. An odd count in out thus means that a free end was found.
void Annotation::GetLeaderPoints(VectorArray& out, int& mode) const
{
    mode = 1;
    out.RemoveAll();
    const INT_PTR count = m_leaderPoints.GetSize();
    // A single segment or an unpaired list gives an empty result, with mode still set to 1.
    if (count <= 2 || count % 2 != 0)
        return;
    bool found = false;
    Vector freeEnd;
    for (INT_PTR i = 0; i + 1 < count; i += 2) {
        const Vector& first = m_leaderPoints[i];
        const Vector& second = m_leaderPoints[i + 1];
        if (!found) {
            // Attach points are tried first, then outline corners, then the placement's origin.
            // Once a segment is found, later ones are copied without a test.
            found = FreeEndAmong(first, second, m_attachPoints, freeEnd) ||
                    FreeEndAmong(first, second, m_outlinePoints, freeEnd) ||
                    FreeEndOf(first, second, m_placement.GetTranslation(), freeEnd);
            if (found)
                continue;
        }
        out.Add(first);
        out.Add(second);
    }
    if (found)
        out.Add(freeEnd);
}

void Annotation::GetExtents(const Transform& transform, Vector& minimum, Vector& maximum)
{
    // A hidden annotation leaves the extents as they came in. A shown one only widens them, so the
    // caller must have given them starting values.
    if (!IsShown())
        return;
    for (INT_PTR i = 0; i < m_outlinePoints.GetSize(); ++i) {
        const Vector q = transform.Multiply(m_outlinePoints[i]);
        minimum.SetMin(q);
        maximum.SetMax(q);
    }
}

bool Annotation::GetPickPoints(VectorArray& out)
{
    out.Add(m_placement.GetTranslation());
    return true;
}

bool Annotation::GetFaces(std::vector<CadFace>& faces, CWordArray& words) const
{
    // The result is true even without a document, so callers test whether faces is empty, as
    // GetAnchorPoint does.
    if (CTDoc* document = GetJobDocument())
        document->FindFacesByIds(m_faceIds, faces, words);
    return true;
}

Vector Annotation::GetAnchorPoint() const
{
    // The first leader point wins; failing that, the vertex mean of the first face is used, and a
    // default Vector when there is no face or no vertex.
    if (m_leaderPoints.GetSize() > 0)
        return m_leaderPoints[0];
    std::vector<CadFace> faces;
    CWordArray words;
    GetFaces(faces, words);
    if (faces.empty())
        return Vector();
    const std::vector<IwVector3d> vertices = faces.front().surface->GetBrep()->GetFaceVertices(faces.front().face);
    Vector sum;
    for (const IwVector3d& v : vertices)
        sum += Vector(v.x, v.y, v.z);
    return vertices.empty() ? Vector() : sum / double(vertices.size());
}

// Compares each leader point with each attach point and returns null if either list is empty. The
// pointer refers to an element of m_leaderPoints, so it must not be kept across a change to that
// list.
const Vector* Annotation::FindNearestLeaderPoint() const
{
    const Vector* nearest = nullptr;
    double best = 0.0;
    for (INT_PTR i = 0; i < m_leaderPoints.GetSize(); ++i) {
        for (INT_PTR j = 0; j < m_attachPoints.GetSize(); ++j) {
            const double distance = m_leaderPoints[i].Distance(m_attachPoints[j]);
            // Testing nearest lets the first pair in, since best starts at 0 and no distance is
            // below that.
            if (!nearest || distance < best) {
                nearest = &m_leaderPoints[i];
                best = distance;
            }
        }
    }
    return nearest;
}

COLORREF Annotation::GetDisplayColor() const
{
    // Being active overrides the background test; without a document the colour is black.
    if (IsActive())
        return RGB(255, 0, 0);
    const CTDoc* document = GetCurrentDoc();
    return document && document->GetBackground().IsDark() ? RGB(255, 255, 255) : RGB(0, 0, 0);
}

bool Annotation::IsDrawnActive() const
{
    if (IsActive())
        return true;
    // The tree's current item counts as active too, even when its own active flag is off.
    VXTreeBase* tree = CVXTree::GetActiveTree();
    return tree && tree->GetCurrentItem() == this;
}
