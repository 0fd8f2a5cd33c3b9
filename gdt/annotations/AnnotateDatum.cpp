/*
 * Archives a datum symbol's flags and texts, and pairs feature symbols with target symbols by
 * letter. Both searches share one walk over the job's collections and compare GetMatchLetter
 * without regard to case; no link is stored, so an edited text counts from the next search on. For
 * a target, HasProperties and CanMakeFeatureCheck depend on such a search succeeding.
 */
#include "gdt/annotations/AnnotateDatum.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/display/GLBackground.h"
#include "gdt/AnnotationRef.h"
#include "gdt/DatumBase.h"
#include "gdt/annotations/AnnotationVersions.h"

IMPLEMENT_SERIAL(AnnotateDatum, Annotation, 0)

namespace
{
// Calls visit for every datum annotation of the annotation's job, collection by collection, in list
// order.
template <class Visit> void ForEachDatumAnnotation(const Annotation& of, Visit visit)
{
    CTDoc* document = of.GetJobDocument();
    if (!document)
        return;
    CollectionArray& database = document->GetDatabase();
    for (unsigned long c = 0; c < database.GetSize(); ++c) {
        CollectionAnnotations& annotations = database.GetCollection(CollectionIndex(int(c)))->GetAnnotations();
        // A visitor that answers false ends the whole walk, not just the current collection,
        // because the return leaves both loops.
        for (unsigned long a = 0; a < annotations.GetSize(); ++a)
            if (auto* datum = dynamic_cast<AnnotateDatum*>(annotations.BKWObArray<Annotation>::GetAt(a)))
                if (!visit(*datum))
                    return;
    }
}
} // namespace

AnnotateDatum::AnnotateDatum() = default;
AnnotateDatum::~AnnotateDatum() = default;

std::unique_ptr<DatumBase> AnnotateDatum::TakeEditDatum() { return std::move(m_editDatum); }

void AnnotateDatum::Serialize(CArchive& ar)
{
    const BYTE baseVersion = SerializeAnnotation(ar);
    // A negative result ends the record here; when reading, the five members below then keep the
    // values they had.
    if (SerializeClassVersion(ar, baseVersion) < 0)
        return;
    if (ar.IsStoring())
        ar << m_symbolFlag1 << m_isTarget << m_symbolFlag2 << m_upperText << m_lowerText;
    else
        ar >> m_symbolFlag1 >> m_isTarget >> m_symbolFlag2 >> m_upperText >> m_lowerText;
}

CString AnnotateDatum::GetMatchLetter() const
{
    CString letter = m_isTarget ? m_lowerText : m_upperText;
    // Only digits at the ends go, so label "A12" becomes "A" and matches the feature symbol "A",
    // while "A1B" stays whole.
    if (m_isTarget)
        letter.Trim("0123456789");
    letter.Trim();
    return letter;
}

bool AnnotateDatum::FindDatumAnnotation(AnnotationRef& found) const
{
    // Invalidating first means that a false answer leaves an invalid reference rather than one
    // from an earlier search.
    found.Invalidate();
    if (!m_isTarget)
        return false;
    const CString letter = GetMatchLetter();
    bool matched = false;
    ForEachDatumAnnotation(*this, [&](const AnnotateDatum& other) {
        // Answering true moves on to the next annotation. The first feature symbol with the letter
        // wins, so later duplicates are not looked at.
        if (other.m_isTarget || other.GetMatchLetter().CompareNoCase(letter) != 0)
            return true;
        other.GetAnnotationRef(found);
        matched = true;
        return false;
    });
    return matched;
}

bool AnnotateDatum::FindTargetAnnotations(BKWObArray<AnnotationRef>& found) const
{
    if (m_isTarget)
        return false;
    const CString letter = GetMatchLetter();
    bool any = false;
    ForEachDatumAnnotation(*this, [&](const AnnotateDatum& other) {
        if (other.m_isTarget && other.GetMatchLetter().CompareNoCase(letter) == 0) {
            // Each match is added as a separately allocated reference. The array is not emptied
            // first, so entries the caller already had remain.
            found.Add(new AnnotationRef(other.GetAnnotationRef()));
            any = true;
        }
        return true;
    });
    return any;
}

bool AnnotateDatum::HasProperties()
{
    AnnotationRef symbol;
    return !m_isTarget || FindDatumAnnotation(symbol);
}

bool AnnotateDatum::CanMakeFeatureCheck() { return HasProperties(); }

void AnnotateDatum::UpdatePlacement()
{
    if (m_leaderPoints.GetSize() == 0)
        return;
    AppendNearestAttachPoint();
}

COLORREF AnnotateDatum::GetDisplayColor() const
{
    if (IsActive())
        return RGB(255, 0, 0);
    const CTDoc* document = GetCurrentDoc();
    // Inactive symbols are yellow on a dark background and green otherwise, which includes having
    // no current job.
    return document && document->GetBackground().IsDark() ? RGB(255, 255, 0) : RGB(0, 255, 0);
}
