/*
 * Stores, words and places the length, diameter and angle dimensions and turns each into a size
 * check. The kinds share the length record, the leader layout and the template MakeCheck, and
 * differ in their main text and in the check class they name. MakeCheck moves the features of the
 * faces into a new check and gives it the tolerance built by NewDimension. The check then belongs
 * to the active collection of the job or, in the property editor, to m_editCheck until
 * TakeEditCheck hands it on.
 */
#include "gdt/annotations/DimensionAnnotations.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/AnnotationRef.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTSizeChecks.h"
#include "gdt/GDTSymbolFont.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"

#include <algorithm>

IMPLEMENT_SERIAL(AnnotateTTFLengthDim, Annotation, 0)
IMPLEMENT_SERIAL(AnnotateTTFDiameterDim, AnnotateTTFLengthDim, 0)
IMPLEMENT_SERIAL(AnnotateTTFAngleDim, AnnotateTTFLengthDim, 0)

namespace
{
const CString kDegree = GDTSymbolChar(0xB0);
const CString kDiameter = GDTSymbolChar(0xE2);

// The dimension tolerance of a format; null for an unknown format.
std::unique_ptr<GDTDimension> NewDimension(const AnnotateTTFLengthDim& annotation)
{
    switch (annotation.m_toleranceFormat) {
    case AnnotateTTFLengthDim::LimitsInLine:
    case AnnotateTTFLengthDim::LimitsStacked: {
        auto limits = std::make_unique<GDTDimensionLimit>();
        // Deviations are signed offsets from the nominal: 10 with -0.1 and 0.2 gives the limits
        // 9.9 and 10.2.
        limits->m_minValue = annotation.m_nominalValue + annotation.m_lowerDeviation;
        limits->m_maxValue = annotation.m_nominalValue + annotation.m_upperDeviation;
        return limits;
    }
    case AnnotateTTFLengthDim::PlusMinusHidden:
    case AnnotateTTFLengthDim::PlusMinus: {
        auto plusMinus = std::make_unique<GDTDimensionPlusMinus>();
        plusMinus->m_nominalValue = annotation.m_nominalValue;
        plusMinus->m_highVariance = annotation.m_upperDeviation;
        plusMinus->m_lowVariance = annotation.m_lowerDeviation;
        return plusMinus;
    }
    case AnnotateTTFLengthDim::Exact: {
        auto exact = std::make_unique<GDTDimensionExact>();
        exact->m_nominalValue = annotation.m_nominalValue;
        return exact;
    }
    // Serialize takes the stored format number as it is, so a value outside the enum can arrive
    // here.
    default:
        return nullptr;
    }
}

// The trailing byte of the angle and diameter kinds, written 0 and read past.
void SerializeKindByte(CArchive& ar)
{
    // The byte has to be consumed on reading, or the next item in the archive would be read from
    // one byte too early.
    BYTE kind = 0;
    if (ar.IsStoring())
        ar << kind;
    else
        ar >> kind;
}
} // namespace

// Constructor and destructor are defined here because the header only forward-declares the check
// class, and destroying the unique_ptr member needs the complete type.
AnnotateTTFLengthDim::AnnotateTTFLengthDim() = default;
AnnotateTTFLengthDim::~AnnotateTTFLengthDim() = default;

std::unique_ptr<FeatureCheckBase> AnnotateTTFLengthDim::TakeEditCheck()
{
    return std::move(m_editCheck);
}

void AnnotateTTFLengthDim::Serialize(CArchive& ar)
{
    SerializeAnnotation(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_nominalValue << m_upperDeviation << m_lowerDeviation << LONG(m_decimalPlaces)
           << m_nominalText << m_upperDeviationText << m_lowerDeviationText << LONG(m_toleranceFormat)
           << m_lowerLimitText << m_upperLimitText;
        return;
    }
    BYTE version = 0;
    LONG decimals = 0;
    ar >> version >> m_nominalValue >> m_upperDeviation >> m_lowerDeviation >> decimals >> m_nominalText >>
        m_upperDeviationText >> m_lowerDeviationText;
    m_decimalPlaces = int(decimals);
    // A version 0 record has no format and no limit texts, so these values stand for it; they also
    // replace what the object held before.
    m_toleranceFormat = PlusMinus;
    m_lowerLimitText.Empty();
    m_upperLimitText.Empty();
    if (version == 0)
        return;
    LONG format = 0;
    ar >> format >> m_lowerLimitText >> m_upperLimitText;
    m_toleranceFormat = int(format);
}

void AnnotateTTFDiameterDim::Serialize(CArchive& ar)
{
    AnnotateTTFLengthDim::Serialize(ar);
    SerializeKindByte(ar);
}

void AnnotateTTFAngleDim::Serialize(CArchive& ar)
{
    AnnotateTTFLengthDim::Serialize(ar);
    SerializeKindByte(ar);
}

int AnnotateTTFLengthDim::GetUsableDecimalPlaces() const { return std::clamp(m_decimalPlaces, 0, 15); }

bool AnnotateTTFLengthDim::HasTolerance(bool& symmetric) const
{
    // An exact value leaves symmetric unwritten.
    if (m_toleranceFormat == Exact)
        return false;
    symmetric = false;
    const double upper = prec(m_upperDeviation, GetUsableDecimalPlaces());
    const double lower = prec(m_lowerDeviation, GetUsableDecimalPlaces());
    // The rounded values are compared, so at 2 decimal places 0.101 and -0.099 count as symmetric.
    // Two zero deviations also set symmetric, but the result is false.
    if (-lower == upper)
        symmetric = true;
    return upper != 0.0 || lower != 0.0;
}

// Not virtual: the diameter and angle kinds hide it, so a call through the length type gives the
// length text. Only the in-line limits bring the suffix along, since in the other formats the
// tolerance comes before it.
CString AnnotateTTFLengthDim::GetMainText() const
{
    switch (m_toleranceFormat) {
    case LimitsInLine:
        return m_prefixText + m_lowerLimitText + " - " + m_upperLimitText + m_suffixText;
    case LimitsStacked:
        return m_prefixText;
    default:
        return m_prefixText + m_nominalText;
    }
}

CString AnnotateTTFAngleDim::GetMainText() const
{
    switch (m_toleranceFormat) {
    case LimitsInLine:
        return m_prefixText + m_lowerLimitText + kDegree + " - " + m_upperLimitText + kDegree + m_suffixText;
    case LimitsStacked:
        return m_prefixText;
    default:
        return m_prefixText + m_nominalText + kDegree;
    }
}

CString AnnotateTTFDiameterDim::GetMainText() const
{
    switch (m_toleranceFormat) {
    case Exact:
        return m_prefixText + m_nominalText;
    case LimitsInLine:
        return m_prefixText + " " + kDiameter + m_lowerLimitText + "-" + m_upperLimitText + " " + m_suffixText;
    case LimitsStacked:
        return m_prefixText + " " + kDiameter;
    default:
        return m_prefixText + " " + kDiameter + m_nominalText;
    }
}

void AnnotateTTFLengthDim::UpdatePlacement()
{
    VectorArray& leader = m_leaderPoints;
    if (leader.GetSize() == 0)
        return;
    if (m_attachPoints.GetSize() == 0) {
        leader.Add(m_placement.GetTranslation());
        return;
    }
    AppendNearestAttachPoint();
    const INT_PTR a = leader.GetSize() - 1;
    // Equal indices make the distance comparison below false, so a leader with fewer than four
    // points is never swapped.
    INT_PTR b = 0, c = 0;
    // Points are drawn in pairs. With extension lines stored as 0-1 and 2-3 and the attach point
    // at a = 4, the pair 4-5 runs from the text to the dimension line, and 6-7 is that line, set
    // one tenth along each extension line. The point first is added twice because it ends one pair
    // and starts the next.
    if (leader.GetSize() >= 4) {
        const Vector first = leader[2] * 0.9 + leader[3] * 0.1;
        const Vector second = leader[0] * 0.9 + leader[1] * 0.1;
        b = leader.Add(first);
        leader.Add(first);
        c = leader.Add(second);
    }
    // The leader meets the nearer end of the dimension line.
    if (leader[b].Distance(leader[a]) > leader[c].Distance(leader[a])) {
        // Extension lines (0,0)-(0,10) and (20,0)-(20,10) give b = (20,1) and c = (0,1). An attach
        // point at (-5,1) is 25 from b and 5 from c, so the ends change places, and b + 1 must
        // follow b to keep the lines joined.
        const Vector oldB = leader[b], oldC = leader[c];
        leader[c] = oldB;
        leader[b] = oldC;
        leader[b + 1] = oldC;
    }
}

void AnnotateTTFAngleDim::UpdatePlacement()
{
    AnnotateTTFLengthDim::UpdatePlacement();
}

void AnnotateTTFAngleDim::GetLeaderPoints(VectorArray& out, int& mode) const
{
    out.RemoveAll();
    out.Append(m_leaderPoints);
    mode = 1;
}

// Returns true only once the check has its tolerance. The property editor needs neither features
// nor a collection; otherwise both are required, and the check joins the job before its tolerance
// is known.
template <class Check> bool AnnotateTTFLengthDim::MakeCheck(CString& message, bool takesDirection)
{
    // A failed call must not leave the check of an earlier one behind.
    m_editCheck.reset();
    message.Empty();
    BKWObArray<GDTFeatureBase> working;
    CreateFeaturesFromFaces(working);
    for (unsigned long i = 0; i < working.GetSize(); ++i)
        if (auto* cylinder = dynamic_cast<GDTFeatureCylinder*>(working.GetAt(i)))
            cylinder->SetHole(int(m_holeFlag));
    if (!m_inPropertyEditor && working.GetSize() == 0) {
        message = BKWLang.Get("ERROR: No features are associated with the annotation.");
        return false;
    }
    // The job the check joins: the annotation's own, the current one for an annotation outside a job.
    CTDoc* document = GetOwnerDocument() ? GetOwnerDocument() : GetCurrentDoc();
    Collection* collection = document ? document->GetDatabase().GetActiveCollection() : nullptr;
    if (!m_inPropertyEditor && !collection)
        return false;
    auto check = std::make_unique<Check>();
    check->GetAnnotationReference() = GetAnnotationRef();
    check->SetName(m_name);
    check->SetMeasurementProfileName(m_measurementProfileName);
    // The requires test lets check classes without SetDirection compile. The direction is read
    // here because the features are handed to the check right after.
    if constexpr (requires(Check & c) { c.SetDirection(Vector()); })
        if (takesDirection && working.GetSize() != 0)
            check->SetDirection(working[0].GetDirection());
    working.MoveAllTo(check->GetFeatures());
    // This pointer stays usable when ownership passes to the collection or to m_editCheck; check
    // itself is null from then on.
    Check* made = check.get();
    if (!m_inPropertyEditor) {
        collection->GetFeatureChecks().Add(check.release());
        document->UpdateTree();
    }
    std::unique_ptr<GDTDimension> dimension = NewDimension(*this);
    if (!dimension) {
        message = BKWLang.Get("Unable to recognize Tolerance Format");
        if (!m_inPropertyEditor) {
            // The check added last leaves the job again.
            CollectionFeatureChecks& checks = collection->GetFeatureChecks();
            // This relies on Add having put the check at the end: with 5 checks, index 4 goes. The
            // pointer made must not be used afterwards.
            checks.DeleteAt(FeatureCheckIndex(int(checks.GetSize()) - 1));
            document->UpdateTree();
        }
        return false;
    }
    made->SetDimension(dimension.release());
    if (m_inPropertyEditor)
        m_editCheck = std::move(check);
    made->CreateDebugObjects();
    return true;
}

bool AnnotateTTFLengthDim::CreateFeatureCheck(CString& message)
{
    return MakeCheck<GDTCheckDistanceBetween>(message, true);
}

bool AnnotateTTFDiameterDim::CreateFeatureCheck(CString& message)
{
    return MakeCheck<GDTCheckDiameter>(message, false);
}

bool AnnotateTTFAngleDim::CreateFeatureCheck(CString& message)
{
    return MakeCheck<GDTCheckAngleBetween>(message, true);
}
