/*
 * Sorts measured points into face, wall and unassigned lists, fits a circle to the wall points and
 * keeps the result as the measured hole. Evaluate drives this: it empties the lists, runs the base
 * evaluation, sorts the points, and fits only if no message has been collected. The surface method
 * first fits the face plane and projects the wall points onto it, while the pin puck method uses
 * the positions as measured; both end in FitCircle. The measurement method is shared state that
 * steers the filter, the point minimums, the fit and the grid's rows. Settings are edited in
 * place, so the properties dialog relies on a copy to undo changes.
 */
#include "gdt/BKWFeatureHoleCheck.h"

#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/DHoleFeatureProperties.h"
#include "gdt/HoleTolerance.h"
#include "gdt/PointBucketPoint.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "reports/ReportOptionsHoleCheck.h"
#include "tessagar/CircleFit.h"
#include "tessagar/PlaneFit.h"

#include <vector>

IMPLEMENT_SERIAL(BKWFeatureHoleCheck, BKWFeatureCheckBase, 0)

namespace
{
// Raise this with each block added at the end of Serialize, and guard the new block with the new
// number.
constexpr BYTE kFeatureHoleCheckVersion = 5;
} // namespace

BKWFeatureHoleCheck::BKWFeatureHoleCheck()
    : m_reportOptions(std::make_unique<ReportOptionsHoleCheck>()), m_tolerance(std::make_unique<HoleTolerance>()),
      m_facePoints(std::make_unique<BKWObArray<PointBucketPoint>>()),
      m_holePoints(std::make_unique<BKWObArray<PointBucketPoint>>())
{
    // Zero is none of the kinds that the base class lists, which start at 1.
    m_checkKind = 0;
}

BKWFeatureHoleCheck::~BKWFeatureHoleCheck() = default;

BKWFeatureHoleCheck& BKWFeatureHoleCheck::Assign(const BKWFeatureHoleCheck& other)
{
    if (this == &other)
        return *this;
    // The qualified call matters: the virtual CopySettingsFrom of this class calls Assign, so an
    // unqualified call would recurse without end.
    BKWFeatureCheckBase::CopySettingsFrom(&other);
    m_nominalHole = other.m_nominalHole;
    m_measuredHole = other.m_measuredHole;
    m_filter = other.m_filter;
    m_holeCheckType = other.m_holeCheckType;
    // The contents are copied, not the pointers, so each check keeps its own options and tolerance
    // and later edits stay separate.
    m_reportOptions->CopyFrom(*other.m_reportOptions);
    *m_tolerance = *other.m_tolerance;
    return *this;
}

BKWFeatureCheckBase* BKWFeatureHoleCheck::CopySettingsFrom(const BKWFeatureCheckBase* other)
{
    // The cast gives null both for a null argument and for another kind of check, so either case
    // returns before any setting has changed.
    const auto* hole = dynamic_cast<const BKWFeatureHoleCheck*>(other);
    if (!hole)
        return nullptr;
    return &Assign(*hole);
}

void BKWFeatureHoleCheck::Serialize(CArchive& ar)
{
    BKWFeatureCheckBase::Serialize(ar);
    // When storing, version is already 5, so the same tests write every block that they read back.
    // A version 2 stream ends after the filter and leaves the method, the report options and the
    // tolerance unchanged.
    BYTE version = kFeatureHoleCheckVersion;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    if (version >= 1) {
        m_nominalHole.Serialize(ar);
        m_measuredHole.Serialize(ar);
    }
    if (version >= 2)
        m_filter.Serialize(ar);
    if (version >= 3) {
        if (ar.IsStoring()) {
            ar << LONG(m_holeCheckType);
        } else {
            // The archive holds a LONG, so it is read into a LONG and then converted to the int
            // member.
            LONG type;
            ar >> type;
            m_holeCheckType = type;
        }
    }
    if (version >= 4)
        m_reportOptions->Serialize(ar);
    if (version >= 5)
        m_tolerance->Serialize(ar);
}

void BKWFeatureHoleCheck::ShowReportOptions()
{
    m_reportOptions->ShowDialog();
}

void BKWFeatureHoleCheck::ShowProperties()
{
    // The dialog works on this object directly, so the settings are saved beforehand and put back
    // unless it is closed with OK. The name is edited in the dialog's own member and is taken over
    // only on OK.
    BKWFeatureHoleCheck scratch;
    scratch.Assign(*this);
    DHoleFeatureProperties dialog(*this);
    dialog.m_name = m_name;
    DlgFontCode::PreModalWithFont(&dialog, DHoleFeatureProperties::IDD);
    if (dialog.DoModal() == IDOK) {
        m_name = dialog.m_name;
        UpdateTreeLabel();
    } else {
        Assign(scratch);
    }
}

void BKWFeatureHoleCheck::EditTolerance()
{
    m_tolerance->Edit();
}

// Rebuilds the three lists from scratch. Each gathered point is handed to exactly one of them, and
// that list then owns it and deletes it on the next run.
void BKWFeatureHoleCheck::AssociatePointsToFeatures()
{
    BKWObArray<PointBucketPoint> gathered;
    m_measuredPoints->GatherPoints(gathered, &GetCloudThinner());
    m_facePoints->DeleteAll();
    m_holePoints->DeleteAll();
    m_unassignedPoints->DeleteAll();
    // The filter keeps its own copy of the method. It must be brought up to date before the first
    // Classify call, or points would be sorted by the previous method.
    m_filter.classificationMode = m_holeCheckType;
    for (unsigned long i = 0; i < gathered.GetSize(); ++i) {
        PointBucketPoint* point = gathered.GetAt(i);
        switch (m_filter.Classify(*point)) {
        case HoleFilter::FacePoint:
            m_facePoints->Add(point);
            break;
        case HoleFilter::HolePoint:
            m_holePoints->Add(point);
            break;
        default:
            m_unassignedPoints->Add(point);
            break;
        }
    }
    // The three lists now hold these pointers, so the array only lets go of them; deleting the
    // points here would leave the lists dangling.
    gathered.RemoveAll();
}

// Everything here that carries a length must be scaled by the same factor, or the nominal hole,
// the filter distances and the limits would no longer fit together. A new member with a length
// belongs here too.
void BKWFeatureHoleCheck::ScaleLengths(double factor)
{
    BKWFeatureCheckBase::ScaleLengths(factor);
    m_nominalHole.ScaleLengths(factor);
    m_measuredHole.ScaleLengths(factor);
    m_filter.ScaleLengths(factor);
    m_tolerance->ScaleLengths(factor);
}

int BKWFeatureHoleCheck::Evaluate()
{
    m_facePoints->DeleteAll();
    m_holePoints->DeleteAll();
    // The return value is not used; what the base evaluation finds can stop this check only
    // through m_messages.
    BKWFeatureCheckBase::Evaluate();
    AssociatePointsToFeatures();
    const auto needMore = [this](unsigned long have, const char* what) {
        CString message;
        // Called only with fewer than three points, so the number is from 1 to 3; with one point
        // the text asks for 2 more.
        message.Format("%s %d %s", BKWLang.Get("Need at least").GetString(), 3 - int(have), BKWLang.Get(what).GetString());
        m_messages.Add(message);
    };
    const bool pinPuck = m_holeCheckType == PinPuckMeasurement;
    // Three points are the least that determine a plane, and the same holds for the circle below.
    // A pin puck is measured without a face, so this test is skipped for it.
    if (!pinPuck && m_facePoints->GetSize() < 3)
        needMore(m_facePoints->GetSize(), "more measurements on the face");
    if (m_holePoints->GetSize() < 3)
        needMore(m_holePoints->GetSize(), pinPuck ? "more measurements" : "more measurements within the hole");
    // Any message blocks the fit, including those added during the base evaluation, not just the
    // two point counts above.
    if (m_messages.GetSize() > 0)
        return 0;
    return pinPuck ? EvaluatePinPuck() : EvaluateSurfaceAndHole();
}

int BKWFeatureHoleCheck::EvaluateSurfaceAndHole()
{
    PlaneFit plane;
    plane.ShowProgress(0);
    for (unsigned long i = 0; i < m_facePoints->GetSize(); ++i) {
        const PointBucketPoint& point = (*m_facePoints)[i];
        plane.AddData(point.m_name, point.m_position, point.m_offset1, point.m_offset2);
    }
    // The fit starts from the nominal hole's face: its position as the point and its axis as the
    // normal.
    GFPlane start;
    start.point = m_nominalHole.position;
    start.normal = m_nominalHole.axis;
    plane.SetGuess(start);
    FitSummary summary;
    plane.Fit(0, &summary);
    std::vector<Vector> projected;
    for (unsigned long i = 0; i < m_holePoints->GetSize(); ++i) {
        // The foot starts as the measured position, so a point is used unprojected when the plane
        // fit has no geometry.
        Vector foot = (*m_holePoints)[i].m_position, normal;
        if (plane.GetGeometry())
            plane.Project((*m_holePoints)[i].m_position, foot, normal);
        // One entry is added per wall point, in list order, because FitCircle pairs positions and
        // points by index.
        projected.push_back(foot);
    }
    return FitCircle(*m_holePoints, projected, false);
}

int BKWFeatureHoleCheck::EvaluatePinPuck()
{
    std::vector<Vector> positions;
    for (unsigned long i = 0; i < m_holePoints->GetSize(); ++i)
        positions.push_back((*m_holePoints)[i].m_position);
    return FitCircle(*m_holePoints, positions, true);
}

// The positions must match the points one to one and in the same order; names and offsets come
// from the points, coordinates from the positions.
int BKWFeatureHoleCheck::FitCircle(const BKWObArray<PointBucketPoint>& points, const std::vector<Vector>& positions,
                                   bool pinPuck)
{
    CircleFit circle;
    circle.ShowProgress(0);
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const PointBucketPoint& point = points[i];
        if (pinPuck)
            circle.AddData(point.m_name, positions[i], point.m_offset1, point.m_offset2);
        else
            circle.AddData(point.m_name, positions[i], 0.0, point.m_offset1);
    }
    GFCircle start;
    start.normal = m_nominalHole.axis;
    start.centre = m_nominalHole.position;
    start.radius = m_nominalHole.radius;
    circle.SetGuess(start);
    FitSummary summary;
    circle.Fit(0, &summary);
    // The fit's own result is not inspected: a failed fit keeps the starting circle.
    const GFCircle& fitted = circle.GetGeometry() ? *circle.GetGeometry() : start;
    Vector normal = fitted.normal;
    // A circle's normal may come out with either sign, so it is turned to the nominal side. With a
    // nominal axis of (0, 0, 1), a fitted (0, 0, -1) has the dot product -1 and is reversed, which
    // gives the report an angle of 0 instead of 180.
    if (normal.Dot(m_nominalHole.axis) < 0)
        normal = -normal;
    m_measuredHole.axis = normal;
    m_measuredHole.position = fitted.centre;
    m_measuredHole.radius = fitted.radius;
    // IsEvaluated returns this flag, and the summary shows actual values and deviations only when
    // it is set.
    m_pointsAssociated = 1;
    return 1;
}

void BKWFeatureHoleCheck::BuildPropertyStore(int argument)
{
    CBKWPropertyStore& store = m_holeStore.Recreate();
    store.m_filled = TRUE;
    // The layers are built from the bottom up: this call fills the own-check store, whose values
    // are then copied ahead of the hole's own rows.
    BKWFeatureCheckBase::BuildPropertyStore(argument);
    CBKWPropertyStore::AppendCopies(*m_ownCheckStore.Get(), store);
    DefineHoleProperties();
}

bool BKWFeatureHoleCheck::FillPropertyGrid(CExtPropertyGridCtrl& grid, int argument)
{
    BuildPropertyStore(argument);
    return ShowStore(*m_holeStore.Get(), grid);
}

void BKWFeatureHoleCheck::DefineHoleProperties()
{
    CBKWPropertyStore& store = *m_holeStore.Get();
    const auto tr = [](const char* text) { return BKWLang.Get(text); };
    // The values receive the addresses of the members they edit, so the rows are tied to this
    // object and not to a separate set of settings.
    auto* type = new CBKWPropertyValueEnumeration(tr("Type"), tr("The type of hole check desired"), &m_holeCheckType);
    type->AddOption(tr("Surface and Hole Probing"), SurfaceAndHoleProbing);
    type->AddOption(tr("Pun Puck Measurement"), PinPuckMeasurement);
    store.AddValue(store, type, 1, tr("Feature Check"));

    m_filter.AddDistanceProperties(store, m_holeCheckType, tr("Filter"));

    // "Enabled" and "Value" of the upper, then the lower limit, under the tolerance's category path.
    const auto addLimits = [&](Tolerance& tolerance, const char* group, const char* component) {
        // Counting down puts the upper limit's rows before the lower limit's.
        for (int high = 1; high >= 0; --high) {
            const CString side = tr(high ? "High Tol" : "Low Tol");
            CExtPropertyValue* values[] = {
                new CBKWPropertyValueBoolean(tr("Enabled"), CString(), high ? &tolerance.m_bHighOn : &tolerance.m_bLowOn),
                new CBKWPropertyValueDouble(tr("Value"), CString(), high ? &tolerance.m_dHigh : &tolerance.m_dLow)};
            for (CExtPropertyValue* value : values) {
                // The number passed is the count of category texts after it, so it must change
                // together with the path: 4 with a component, 3 without.
                if (component)
                    store.AddValue(store, value, 4, tr("Tolerance"), tr(group), tr(component), side);
                else
                    store.AddValue(store, value, 3, tr("Tolerance"), tr(group), side);
            }
        }
    };
    addLimits(m_tolerance->center.m_tolerance[0], "Vector", "X");
    addLimits(m_tolerance->center.m_tolerance[1], "Vector", "Y");
    addLimits(m_tolerance->center.m_tolerance[2], "Vector", "Z");
    addLimits(m_tolerance->diameter, "Diameter", nullptr);
    addLimits(m_tolerance->angle, "Angle", nullptr);
}

// Asking consumes the change. The remembered type starts at -1, which is no method, so the first
// call returns 1 and the next returns 0 until the method changes again.
int BKWFeatureHoleCheck::PropertiesOutOfDate()
{
    if (m_holeCheckType == m_typeAtLastQuery)
        return 0;
    m_typeAtLastQuery = m_holeCheckType;
    return 1;
}

UINT BKWFeatureHoleCheck::GetPropertyBitmapId(const CExtPropertyValue* value) const
{
    if (!value)
        return 909;
    // The filter is asked before the tolerance, and 0 from either means that the row is not
    // theirs. A null value or an unclaimed row gets the default picture.
    if (const UINT picture = m_filter.GetPropertyPicture(value))
        return picture;
    if (const UINT picture = m_tolerance->GetPropertyBitmap(value))
        return picture;
    return 909;
}
