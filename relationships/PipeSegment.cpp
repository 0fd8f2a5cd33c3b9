/*
 * Keeps one tube's dimensions and cuts, and measures how well a cut plane suits the tube. A
 * proposal becomes the applied cut through ApplyProposedCut, while ApplyFrameCut converts a world
 * placement directly; GetCutTransform turns the stored cut back into world coordinates. The object
 * is looked up through the owner and the side on every call, so a changed reference in the
 * relationship takes effect at once. ComputeCutErrors changes no member and returns its findings
 * through its arguments, so trial planes can be tested freely.
 */
#include "relationships/PipeSegment.h"

#include "document/CTDoc.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/Ray.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"
#include "relationships/DPipeCutProperties.h"
#include "relationships/DPipeSegmentProperties.h"
#include "relationships/RelPipeToPipe.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_SERIAL(PipeSegment, CObject, 0)

namespace
{
// asin and acos of a component that rounding may have pushed just past 1.
double ClampedToUnit(double value) { return std::clamp(value, -1.0, 1.0); }
} // namespace

PipeSegment::PipeSegment() : m_errors(std::make_unique<PipeSegmentErrors>()) {}

PipeSegment::PipeSegment(RelPipeToPipe* owner, bool firstSide)
    : m_errors(std::make_unique<PipeSegmentErrors>()), m_owner(owner), m_firstSide(firstSide)
{
}

// The error record is not copied: the new tube starts with all three measures at zero.
PipeSegment::PipeSegment(const PipeSegment& other)
    : CObject(other), m_innerDiameter(other.m_innerDiameter), m_outerDiameter(other.m_outerDiameter),
      m_begin(other.m_begin), m_end(other.m_end), m_proposalValid(other.m_proposalValid),
      m_proposedCut(other.m_proposedCut), m_cutApplied(other.m_cutApplied), m_appliedCut(other.m_appliedCut),
      m_errors(std::make_unique<PipeSegmentErrors>()), m_owner(other.m_owner), m_firstSide(other.m_firstSide)
{
}

// Owner and side stay, so a tube that takes over another one's values still finds its own object.
PipeSegment& PipeSegment::operator=(const PipeSegment& other)
{
    m_innerDiameter = other.m_innerDiameter;
    m_outerDiameter = other.m_outerDiameter;
    m_begin = other.m_begin;
    m_end = other.m_end;
    m_proposalValid = other.m_proposalValid;
    m_proposedCut = other.m_proposedCut;
    m_cutApplied = other.m_cutApplied;
    m_appliedCut = other.m_appliedCut;
    return *this;
}

PipeSegment::~PipeSegment() = default;

void PipeSegment::SetOwner(RelPipeToPipe* owner, bool firstSide)
{
    m_owner = owner;
    m_firstSide = firstSide;
}

Blob* PipeSegment::GetObject() const
{
    // The relationship's object getters do not test the reference, so it has to resolve first.
    // Callers get null for a missing owner or object.
    if (!m_owner || !m_owner->Resolves(m_firstSide ? m_owner->GetFirstRef() : m_owner->GetSecondRef()))
        return nullptr;
    return m_firstSide ? m_owner->GetFirstObject() : m_owner->GetSecondObject();
}

Transform PipeSegment::GetObjectTransform() const
{
    const Blob* object = GetObject();
    return object ? object->GetTransform() : Transform();
}

CString PipeSegment::GetObjectName() const
{
    const Blob* object = GetObject();
    return object ? object->GetName() : CString();
}

bool PipeSegment::IsObjectShown() const
{
    Blob* object = GetObject();
    return object && !object->IsHidden();
}

CTDoc* PipeSegment::GetDocument() const
{
    CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr;
    // The current document can be null as well, which is why callers test the result.
    return doc ? doc : GetCurrentDoc();
}

void PipeSegment::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kVersion << m_innerDiameter << m_outerDiameter << m_begin << m_end;
        ar << m_proposalValid << m_cutApplied;
        m_proposedCut.Serialize(ar);
        m_appliedCut.Serialize(ar);
        return;
    }
    BYTE version = 0;
    ar >> version;
    // The layout of a newer record is unknown, so reading stops before any field is changed.
    if (version > kVersion)
        ar.ThrowError(CArchiveException::badSchema, "pipe segment record of an unknown version");
    ar >> m_innerDiameter >> m_outerDiameter >> m_begin >> m_end;
    // A version 0 record ends with the four dimensions. The flags and cuts keep their values,
    // which in a new segment means no proposal and no cut.
    if (version < 1)
        return;
    ar >> m_proposalValid >> m_cutApplied;
    m_proposedCut.Serialize(ar);
    m_appliedCut.Serialize(ar);
}

void PipeSegment::Scale(double factor)
{
    m_innerDiameter *= factor;
    m_outerDiameter *= factor;
    m_begin *= factor;
    m_end *= factor;
    // Both cuts are scaled whatever the flags say, so a cut that is not in force keeps the same
    // unit as the dimensions.
    m_proposedCut.Scale(factor);
    m_appliedCut.Scale(factor);
}

bool PipeSegment::GetCutTransform(Transform& out) const
{
    // An applied cut takes precedence over a proposal. Multiplying by the object's transform on
    // the left brings the stored cut from object to world coordinates.
    if (m_cutApplied)
        out = GetObjectTransform() * m_appliedCut;
    else if (m_proposalValid)
        out = GetObjectTransform() * m_proposedCut;
    else
        return false;
    return true;
}

bool PipeSegment::ApplyProposedCut()
{
    if (!m_proposalValid) {
        AfxMessageBox("Cannot apply cut -- no valid proposed cut.", MB_OK);
        return false;
    }
    // The question comes up just for a tube that is already cut; any answer but yes keeps the old
    // cut.
    if (m_cutApplied && AfxMessageBox("Pipe already cut.  Do you wish to replace the cut?", MB_YESNO) != IDYES)
        return false;
    m_cutApplied = 1;
    // A copy, so a later proposal does not move the applied cut.
    m_appliedCut = m_proposedCut;
    if (CTDoc* doc = GetDocument()) {
        CString entry;
        entry.Format("Proposed cut applied to: %s", GetObjectName().GetString());
        doc->AddLogEntry(entry, LogEntry::eDataChange);
    }
    return true;
}

void PipeSegment::ApplyFrameCut(const Transform& frame)
{
    // The inverse cancels the factor that GetCutTransform puts in front, so the world cut comes
    // out as frame again while the object stays put. An existing cut is replaced without a
    // question.
    m_appliedCut = GetObjectTransform().GetInverse() * frame;
    m_cutApplied = 1;
    if (CTDoc* doc = GetDocument()) {
        CString entry;
        entry.Format("Frame-based Cut applied to: %s", GetObjectName().GetString());
        doc->AddLogEntry(entry, LogEntry::eDataChange);
    }
}

bool PipeSegment::RemoveCut()
{
    if (!m_cutApplied)
        return false;
    // Clearing the flag is enough: GetCutTransform then falls back to the proposal if that is
    // valid.
    m_cutApplied = 0;
    if (CTDoc* doc = GetDocument()) {
        CString entry;
        entry.Format("Cut removed: %s", GetObjectName().GetString());
        doc->AddLogEntry(entry, LogEntry::eReferenceChange);
    }
    return true;
}

bool PipeSegment::ComputeCutErrors(const Transform& cutWorld, const PipeSegment& other, PipeSegmentErrors& errors,
                                   GenVec& residuals) const
{
    errors.Clear();
    // The plane in the tube's own coordinates: the axis is z, from the object's origin.
    const Transform local = GetObjectTransform().GetInverse() * cutWorld;
    const Vector origin = local.GetTranslation();
    // Dropping z leaves the offset square to the axis. A plane origin at (3, 4, 12) gives a radial
    // offset of 5.
    const Vector across(origin.x, origin.y, 0.0);
    const double radial = across.Length();

    // Both directions of the normal describe the same plane. Without the flip, a negative z would
    // give an angle above 90 degrees and a negative align below.
    Vector normal = local.GetZAxis();
    if (normal.z < 0.0)
        normal = -normal;
    // The tilt is expressed as a length at the outer wall. With an outer diameter of 40 and a
    // normal of (0.6, 0, 0.8), spreadX is 20 * 0.75 = 15, spreadY is 0 and align is 15. The two
    // spreads carry a sign, align does not.
    const double radius = m_outerDiameter / 2.0;
    const double spreadX = radius * std::tan(std::asin(ClampedToUnit(normal.x)));
    const double spreadY = radius * std::tan(std::asin(ClampedToUnit(normal.y)));
    const double align = radius * std::tan(std::acos(ClampedToUnit(normal.z)));

    // Where the axis crosses the plane.
    const double crossing = Ray(Vector(), Vector(0.0, 0.0, 1.0)).IntersectWithPlane(local).z;

    // The whole tilted cut has to fit between begin and end, not just its centre. With a region of
    // 3 to 10 and align 2, a crossing at 1 gives 2 + 2 = 4, one at 4 gives 2 - 1 = 1, and one at 6
    // gives 0 because both ends are at least 3 away.
    double beyondAxial = 0.0;
    if (crossing < m_begin)
        beyondAxial = (m_begin - crossing) + align;
    else if (crossing > m_end)
        beyondAxial = (crossing - m_end) + align;
    else
        beyondAxial = std::max(0.0, align - std::min(crossing - m_begin, m_end - crossing));

    // The smaller half difference of the diameters is the offset tolerated between the tubes.
    // Inner diameters 30 and 28 with outer diameters 40 and 36 allow min(1, 2) = 1, so a radial
    // offset of 5 exceeds it by 4. Equal tubes allow none.
    const double allowance = std::min(std::fabs(m_innerDiameter - other.m_innerDiameter) / 2.0,
                                      std::fabs(m_outerDiameter - other.m_outerDiameter) / 2.0);
    const double beyondRadial = std::max(0.0, radial - allowance);
    // Signed distance from the crossing to the middle of the region: 6.5 - 4 = 2.5 for a region of
    // 3 to 10. It is a residual but does not count towards feasibility.
    const double centre = (m_begin + m_end) / 2.0 - crossing;

    // The order is fixed, since callers address the residuals by index. A change in their number
    // must go into kResidualCount too.
    residuals.Create(kResidualCount);
    residuals[0] = across.x;
    residuals[1] = across.y;
    residuals[2] = spreadX;
    residuals[3] = spreadY;
    residuals[4] = centre;
    residuals[5] = beyondAxial;
    residuals[6] = beyondRadial;

    errors.Offset = radial;
    errors.Align = align;
    errors.Beyond = beyondAxial + beyondRadial;
    return !(errors.Beyond > 0.0);
}

bool PipeSegment::EditDimensions()
{
    DPipeSegmentProperties dialog;
    dialog.m_inner = m_innerDiameter;
    dialog.m_outer = m_outerDiameter;
    dialog.m_begin = m_begin;
    dialog.m_end = m_end;
    DlgFontCode::PreModalWithFont(&dialog, DPipeSegmentProperties::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    // The members are written after OK, so a cancelled dialog leaves the tube as it was.
    m_innerDiameter = dialog.m_inner;
    m_outerDiameter = dialog.m_outer;
    m_begin = dialog.m_begin;
    m_end = dialog.m_end;
    return true;
}

bool PipeSegment::EditCut()
{
    DPipeCutProperties dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DPipeCutProperties::IDD);
    return dialog.DoModal() == IDOK;
}

CString PipeSegment::GetDimensionsText() const
{
    const CTDoc* doc = GetDocument();
    // Four decimals are used without a document. Each %.*f takes this count first, so with two
    // decimals 30 is shown as 30.00.
    const int decimals = doc ? doc->m_nDecimalPlaces : 4;
    CString text;
    text.Format("ID: %.*f, OD: %.*f\r\r\nBegin: %.*f, End: %.*f", decimals, AdjustDoubleForRounding(m_innerDiameter),
                decimals, AdjustDoubleForRounding(m_outerDiameter), decimals, AdjustDoubleForRounding(m_begin),
                decimals, AdjustDoubleForRounding(m_end));
    return text;
}

CString PipeSegment::GetCutStatusText() const
{
    // Tested first, as in GetCutTransform, so an available proposal is not mentioned for a cut
    // tube.
    if (m_cutApplied)
        return "CUT !";
    return CString("Not Cut.") + (m_proposalValid ? " Valid Cut Available." : " No cut available.");
}
