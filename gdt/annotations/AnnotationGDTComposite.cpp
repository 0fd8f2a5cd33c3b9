/*
 * Stores and loads the frame's rows, answers the texts of its compartments and places its leaders.
 * Row 0 speaks for the whole frame: it gives the type name and decides whether leader points are
 * handed out. Placement works with two arrays: the anchor points, which are saved with the frame
 * and reused while their count fits, and the leader points, which are derived from them and the
 * outline. The outline has to be known before placement if the leaders are to reach a corner of
 * the frame.
 */
#include "gdt/annotations/AnnotationGDTComposite.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTSymbolFont.h"
#include "gdt/annotations/CharacteristicAnnotations.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"

#include <algorithm>

IMPLEMENT_SERIAL(AnnotationGDTComposite, Annotation, 0)

namespace
{
// The class is looked up by name at run time, so its header is not needed here. Objects of derived
// classes match too, and a name without a registered class gives false.
bool IsObjectOfClass(const CObject& object, const char* className)
{
    const CRuntimeClass* wanted = CRuntimeClass::FromName(className);
    return wanted && object.IsKindOf(wanted);
}

// The point of a surface, curve or sphere nearest to one of the outline corners; the object's
// origin when no corner projects onto it.
Vector NearestProjection(Blob& object, const VectorArray& corners)
{
    Vector best = object.GetTranslation();
    bool found = false;
    double bestDistance = 0.0;
    for (INT_PTR j = 0; j < corners.GetSize(); ++j) {
        Vector projected, offsetPoint, compensated, normal;
        double distance = 0.0;
        int face = 0;
        if (!object.ProjectPointWithOffset(corners[j], 0.0, projected, offsetPoint, compensated, normal, distance,
                                           face))
            continue;
        // The first corner that projects is taken whatever its distance; after that only a
        // strictly smaller distance replaces it. Distances 5, 2, 2 keep the second corner's
        // projection.
        if (!found || distance < bestDistance) {
            best = projected;
            bestDistance = distance;
            found = true;
        }
    }
    return best;
}
} // namespace

AnnotationGDTComposite::AnnotationGDTComposite() = default;
AnnotationGDTComposite::~AnnotationGDTComposite() = default;

void AnnotationGDTComposite::Serialize(CArchive& ar)
{
    const BYTE baseVersion = SerializeAnnotation(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1);
        m_children.SerializeObArray(ar);
        m_anchorPoints.SerializeObArray(ar);
        return;
    }
    // Records with a base version below 3 end with the base record, so reading on would consume
    // bytes of whatever follows.
    if (baseVersion < 3)
        return;
    BYTE version = 0;
    ar >> version;
    // The reading order must mirror the storing branch. A version 0 record carries no anchor
    // points; a newly loaded frame then has none, and the next UpdatePlacement computes them.
    m_children.SerializeObArray(ar);
    if (version >= 1)
        m_anchorPoints.SerializeObArray(ar);
}

CString AnnotationGDTComposite::GetTypeName() const
{
    return m_children.GetSize() > 0 ? m_children[0].GetTypeName() : BKWLang.Get("GDT-Unknown");
}

void AnnotationGDTComposite::ScaleLengths(const double& factor)
{
    Annotation::ScaleLengths(factor);
    for (unsigned long i = 0; i < m_children.GetSize(); ++i)
        m_children[i].ScaleLengths(factor);
}

void AnnotationGDTComposite::GetLeaderPoints(VectorArray& out, int& mode) const
{
    // The size test has to come first, because GetAt(0) needs a row. Only the first row's class
    // counts, whatever rows follow it.
    if (m_children.GetSize() > 0 && dynamic_cast<const AnnotateBKWCheckPointsToObjects*>(m_children.GetAt(0))) {
        out.RemoveAll();
        mode = 0;
        return;
    }
    Annotation::GetLeaderPoints(out, mode);
}

void AnnotationGDTComposite::UpdatePlacement()
{
    if (m_associatedObjects.GetSize() == 0) {
        Annotation::UpdatePlacement();
        return;
    }
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    // Only the counts are compared: matching anchor points are kept as they are, others are
    // dropped and computed again. A single point group with 4 targets gives 4 points for 1 object,
    // so its points are recomputed on each call.
    if (m_anchorPoints.GetSize() != m_associatedObjects.GetSize())
        m_anchorPoints.DeleteAll();
    if (m_anchorPoints.GetSize() == 0) {
        for (unsigned long i = 0; i < m_associatedObjects.GetSize(); ++i) {
            // A reference of a job file that names nothing gives no anchor point.
            const BlobRef& reference = m_associatedObjects[i];
            if (const auto* target = dynamic_cast<const TargetRef*>(&reference)) {
                if (database.IsValidTargetRef(*target))
                    m_anchorPoints.Add(*database.GetTarget(*target)->GetPosition());
                continue;
            }
            Blob* object = database.IsValidBlobRef(reference) ? database.GetBlob(reference) : nullptr;
            if (!object)
                continue;
            // A group adds one anchor point per target, so from here on the index of an anchor
            // point need not match the index of its object.
            if (auto* group = dynamic_cast<Container*>(object)) {
                for (unsigned long t = 0; t < group->GetTargets().GetSize(); ++t)
                    m_anchorPoints.Add(*group->GetTargets()[t].GetPosition());
            } else if (IsObjectOfClass(*object, "TrimmedSurf") || IsObjectOfClass(*object, "BSpline") ||
                       IsObjectOfClass(*object, "Sphere")) {
                // This depends on the outline: while there are no corners, the projection falls
                // back to the object's origin.
                m_anchorPoints.Add(NearestProjection(*object, m_outlinePoints));
            } else {
                m_anchorPoints.Add(object->GetTranslation());
            }
        }
    }
    m_leaderPoints.RemoveAll();
    // A point group without targets (or a reference naming nothing) leaves fewer anchor points than objects:
    // the leaders use those there are.
    const unsigned long leaders = std::min(m_associatedObjects.GetSize(), m_anchorPoints.GetSize());
    // All leaders share one corner, the one with the smallest sum of distances to the anchor
    // points in use. With two leaders, a corner at distances 3 and 4 (sum 7) loses to one at 1 and
    // 5 (sum 6). On a tie the earlier corner stays.
    INT_PTR chosen = 0;
    double smallest = 0.0;
    for (INT_PTR j = 0; j < m_outlinePoints.GetSize(); ++j) {
        double sum = 0.0;
        for (unsigned long i = 0; i < leaders; ++i)
            sum += m_outlinePoints[j].Distance(m_anchorPoints[i]);
        if (j == 0 || sum < smallest) {
            chosen = j;
            smallest = sum;
        }
    }
    // Never drawn: no outline yet, the leaders end at the frame's origin.
    const Vector corner = m_outlinePoints.GetSize() > 0 ? m_outlinePoints[chosen] : m_placement.GetTranslation();
    // Leader points are stored in pairs, anchor point first and shared corner second, so two
    // leaders give four points.
    for (unsigned long i = 0; i < leaders; ++i) {
        m_leaderPoints.Add(m_anchorPoints[i]);
        m_leaderPoints.Add(corner);
    }
}

bool AnnotationGDTComposite::GetToleranceText(unsigned long row, CString& text) const
{
    // The row is not checked here; callers must pass an index below the number of children. The
    // result is true even for a row with an empty value.
    const Annotation& child = m_children[row];
    text.Empty();
    if (child.m_diameterSymbol)
        text += " " + GDTSymbolChar(226);
    text += " " + child.m_valueText;
    CString condition;
    if (GetMaterialConditionText(int(child.m_materialCondition), condition))
        text += condition;
    return true;
}

bool AnnotationGDTComposite::GetDatumText(unsigned long row, int compartment, CString& text) const
{
    const Annotation& child = m_children[row];
    const CString* datums[3] = {&child.m_primaryDatum, &child.m_secondaryDatum, &child.m_tertiaryDatum};
    // The compartment is tested before it is used as an index. When the result is false, the
    // caller's text is left as it was.
    if (compartment < 0 || compartment > 2 || datums[compartment]->IsEmpty())
        return false;
    text = " " + *datums[compartment];
    return true;
}

bool AnnotationGDTComposite::GetTextAbove(CString& text) const
{
    text = m_textAbove;
    return !text.IsEmpty();
}

bool AnnotationGDTComposite::GetTextBelow(CString& text) const
{
    text = m_textBelow;
    return !text.IsEmpty();
}

bool AnnotationGDTComposite::GetLowerTierDatumFlags(bool flags[3]) const
{
    // Cleared before the row count is tested, so a caller sees three false flags even when the
    // result is false.
    flags[0] = flags[1] = flags[2] = false;
    if (m_children.GetSize() < 2)
        return false;
    const Annotation& upper = m_children[0];
    const Annotation& lower = m_children[1];
    const CString* upperDatums[3] = {&upper.m_primaryDatum, &upper.m_secondaryDatum, &upper.m_tertiaryDatum};
    const CString* lowerDatums[3] = {&lower.m_primaryDatum, &lower.m_secondaryDatum, &lower.m_tertiaryDatum};
    // Datums are compared position by position, up to the first empty one of the lower row. Upper
    // A, B, C with lower A, B gives true, true, false; with lower A, C, B it gives true, false,
    // false.
    for (int k = 0; k < 3 && !lowerDatums[k]->IsEmpty(); ++k)
        flags[k] = *lowerDatums[k] == *upperDatums[k];
    return true;
}
