/*
 * Holds the shared work of the geometry relationship kinds: storing their settings, comparing a
 * nominal with a measured object, and laying the outcome out as a table. Compare is the centre: it
 * asks the derived kind for values and deltas by name, merges them per criterion and writes them
 * to m_criteria, from which FillReportTable later reads. The fit statistics are members that
 * Compare only reads, so they must be up to date before it runs. A new kind object needs Init
 * before it has a profile and criteria.
 */
#include "relationships/GeomRelTypeBase.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Ray.h"
#include "platform/archive/CArchive.h"
#include "relationships/CriteriaDouble.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/GeomRelTypeCircle.h"
#include "relationships/GeomRelTypeCone.h"
#include "relationships/GeomRelTypeCylinder.h"
#include "relationships/GeomRelTypeEllipse.h"
#include "relationships/GeomRelTypeLine.h"
#include "relationships/GeomRelTypeParaboloid.h"
#include "relationships/GeomRelTypePlane.h"
#include "relationships/GeomRelTypeSphere.h"
#include "relationships/GeometryRelationship.h"
#include "reports/GReportTable.h"
#include "reports/GReportTableCell.h"
#include "tessagar/GeomFit.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>

IMPLEMENT_SERIAL(GeomRelTypeBase, CObject, 0)

void GeomRelTypeBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_dRms << m_dHighDeviation << m_dLowDeviation << m_dFirstStatistic;
        m_criteria.Serialize(ar);
        m_fitProfile.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_dRms >> m_dHighDeviation >> m_dLowDeviation >> m_dFirstStatistic;
    // Version 0 data ends after the four statistics, so criteria and profile keep what the object
    // already held. Reading them regardless would consume bytes that belong to whatever follows in
    // the archive.
    if (version != 0) {
        m_criteria.Serialize(ar);
        m_fitProfile.Serialize(ar);
    }
}

void GeomRelTypeBase::SerializeKindVersion(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
}

int GeomRelTypeBase::MakePrototypes(BKWObArray<GeomRelTypeBase>& list)
{
    list.DeleteAll();
    list.Add(new GeomRelTypeCircle);
    list.Add(new GeomRelTypeSphere);
    list.Add(new GeomRelTypePlane);
    list.Add(new GeomRelTypeLine);
    list.Add(new GeomRelTypeCylinder);
    list.Add(new GeomRelTypeCone);
    list.Add(new GeomRelTypeParaboloid);
    list.Add(new GeomRelTypeEllipse);
    // Init calls virtual methods of the kind, so it runs on the finished objects; from the base
    // constructor those calls would reach the base versions, which give no profile class and no
    // criteria.
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        list[i].Init();
    return int(list.GetSize());
}

void GeomRelTypeBase::Init()
{
    if (const CRuntimeClass* profileClass = GetProfileClass())
        m_fitProfile.Set(static_cast<GFitProfile*>(profileClass->CreateObject()));
    BuildCriteria();
}

void GeomRelTypeBase::DeclareCriteria(std::initializer_list<const char*> names)
{
    for (std::string_view name : names) {
        // The mark is cut off before the name is declared: "Radius!" becomes the criterion
        // "Radius" with hidden set, and "Diameter" stays as it is with hidden false. ReadValues
        // and ReadDeltas must therefore use the name without the mark.
        bool hidden = name.ends_with('!');
        if (hidden)
            name.remove_suffix(1);
        m_criteria.Declare(CString(name), hidden);
    }
}

CString GeomRelTypeBase::ListTypeNames()
{
    BKWObArray<GeomRelTypeBase> kinds;
    const int count = MakePrototypes(kinds);
    CString names;
    for (int i = 0; i < count; ++i)
        names += " " + kinds[unsigned(i)].GetName() + (i + 1 < count ? "," : "");
    return names;
}

void GeomRelTypeBase::CopySettingsFrom(const GeomRelTypeBase& other)
{
    if (&other == this)
        return;
    m_fitProfile = other.m_fitProfile;
    m_criteria.CopySettingsFrom(other.m_criteria);
}

bool GeomRelTypeBase::ApplyProfile(const GFitProfile& profile, GeomFit& fit) const
{
    const CRuntimeClass* profileClass = GetProfileClass();
    GFitProfile* own = fit.Getfp();
    // Both profiles must be of the kind's class because the assignment goes through GFitProfile
    // references, which do not show the actual class. On a mismatch the fit's profile stays
    // untouched.
    if (!profileClass || !own || !own->IsKindOf(profileClass) || !profile.IsKindOf(profileClass))
        return false;
    *own = profile;
    return true;
}

void GeomRelTypeBase::Scale(double factor)
{
    m_dRms *= factor;
    m_dHighDeviation *= factor;
    m_dLowDeviation *= factor;
    m_dFirstStatistic *= factor;
    m_fitProfile.Get()->Scale(factor);
    m_criteria.Scale(factor);
}

void GeomRelTypeBase::AddAxisAngles(const Transform& placement, CriteriaValues& values)
{
    Vector angles;
    // Only the Z axis is looked at, so turning the object about its own Z axis leaves these three
    // angles unchanged.
    placement.GetZAxis().GetProjectedAnglesInDeg(angles);
    values.emplace_back("Rx from Y", angles.x);
    values.emplace_back("Ry from Z", angles.y);
    values.emplace_back("Rz from X", angles.z);
}

void GeomRelTypeBase::AddPosition(const Transform& placement, const char* x, const char* y, const char* z,
                                  CriteriaValues& values)
{
    const Vector origin = placement.GetTranslation();
    values.emplace_back(x, origin.x);
    values.emplace_back(y, origin.y);
    values.emplace_back(z, origin.z);
}

void GeomRelTypeBase::AddPositionDeltas(const Transform& nominal, const Transform& measured, const char* magnitude,
                                        const char* planar, CriteriaValues& deltas)
{
    // Both placements must be seen from the same frame. Origins (0, 0, 0) and (3, 4, 12) give 13
    // for the magnitude and, once z is cleared, 5 for the planar part, which therefore depends on
    // how that frame's XY plane lies.
    Vector delta = measured.GetTranslation() - nominal.GetTranslation();
    deltas.emplace_back(magnitude, delta.Length());
    if (!planar)
        return;
    delta.z = 0.0;
    deltas.emplace_back(planar, delta.Length());
}

void GeomRelTypeBase::AddAxisDeltas(Blob& nominal, Blob& measured, CriteriaValues& deltas)
{
    Vector nominalDirection, measuredDirection;
    // If either object has no direction, neither delta is added, and the two criteria get no value
    // from here.
    if (!nominal.GetDirection(nominalDirection) || !measured.GetDirection(measuredDirection))
        return;
    // The rays come from the objects' own transforms, not from the placements in the reporting
    // frame. Both are in the same coordinates, and the angle and distance between two lines do not
    // change with the frame they are seen from.
    const Ray a(nominal.GetTransform().GetTranslation(), nominalDirection);
    const Ray b(measured.GetTransform().GetTranslation(), measuredDirection);
    Vector axis;
    deltas.emplace_back("Angle Between", a.GetNormal().AngleBetween(b.GetNormal(), axis));
    deltas.emplace_back("Mutual Perp. Dist.", a.RayCompare(b, nullptr, nullptr));
}

bool GeomRelTypeBase::Compare(GeometryRelationship& relationship)
{
    CTDoc* doc = relationship.GetDocument();
    // The base class has no object class and stops here, leaving m_criteria unchanged.
    if (!GetObjectClass() || !doc)
        return false;
    Transform frame, inverse;
    relationship.GetReportingFrame().GetTransforms(*doc, frame, inverse);
    // Fresh values for every criterion the kind computes, in the order it computes them.
    std::map<std::string, CriteriaDouble> fresh;
    // The map sorts by name, so the order of first use is kept separately. Names that ReadValues
    // or ReadDeltas add beyond the declared ones line up after them.
    std::vector<std::string> order;
    auto entry = [&](const char* name) -> CriteriaDouble& {
        auto [at, added] = fresh.try_emplace(name, CString(name));
        if (added)
            order.emplace_back(name);
        return at->second;
    };
    // A scratch object of the same kind supplies the declared names, whatever m_criteria holds
    // now. Each gets an entry even if no value follows, so the loop at the end also passes on
    // empty entries and a value from an earlier comparison is not simply skipped. Only
    // BuildCriteria is called, since no profile is needed for this.
    std::unique_ptr<GeomRelTypeBase> declared(static_cast<GeomRelTypeBase*>(GetRuntimeClass()->CreateObject()));
    declared->BuildCriteria();
    for (unsigned long i = 0; i < declared->m_criteria.GetSize(); ++i)
        entry(declared->m_criteria[i].m_strName.GetString());

    Blob* nominal = relationship.GetNominalObject();
    Blob* measured = relationship.GetMeasuredObject();
    Transform nominalPlacement, measuredPlacement;
    auto read = [&](Blob* object, Transform& placement, bool isNominal) {
        if (!object)
            return;
        // Multiplying by the inverse of the reporting frame turns the object's placement into one
        // relative to that frame. With the frame's origin at X 100 and the same axes, an object at
        // X 130 reads as 30.
        placement.Multiply(inverse, object->GetTransform());
        placement.Normalize();
        CriteriaValues values;
        ReadValues(*object, placement, frame, values);
        for (const auto& [name, value] : values) {
            // Both objects report under the same names, which is how the nominal and the measured
            // value meet in one criterion. With one object absent, the other's values are still
            // recorded.
            if (isNominal)
                entry(name).SetNominal(value);
            else
                entry(name).SetMeasured(value);
        }
    };
    read(nominal, nominalPlacement, true);
    read(measured, measuredPlacement, false);
    if (nominal && measured) {
        // Deltas are first derived from the stored pairs, then those from ReadDeltas are set, so a
        // formula has the last word where both exist. Swapping the two steps would let
        // ComputeDelta run over the formula results. Names such as "Mag XYZ" have no nominal or
        // measured value and depend on the formula alone.
        for (auto& [name, criterion] : fresh)
            criterion.ComputeDelta();
        CriteriaValues deltas;
        ReadDeltas(*nominal, *measured, nominalPlacement, measuredPlacement, deltas);
        for (const auto& [name, value] : deltas)
            entry(name).SetDelta(value);
    }
    const char* form = GetFormCriterion();
    // Form and RMS are left out here because they come from the fit statistics and not from the
    // objects; they are written once, below.
    for (const std::string& name : order)
        if ((!form || name != form) && name != "RMS")
            m_criteria.SetValues(CString(name.c_str()), fresh.at(name));
    // The fit's form and RMS come last, empty without a valid fit.
    CriteriaDouble formValue(form ? form : ""), rms("RMS");
    // The form is the full spread of the deviations: a high of 0.03 and a low of -0.02 give 0.05.
    // Both results go in as measured values, with no nominal and no delta.
    if (relationship.IsFitValid()) {
        formValue.SetMeasured(m_dHighDeviation - m_dLowDeviation);
        rms.SetMeasured(m_dRms);
    }
    if (form)
        m_criteria.SetValues(CString(form), formValue);
    m_criteria.SetValues("RMS", rms);
    return true;
}

bool GeomRelTypeBase::FillReportTable(GeometryRelationship& relationship, GReportTable& table)
{
    CTDoc* doc = relationship.GetDocument();
    // Without a document the table keeps the number of decimals it came with.
    table.decimals = doc ? doc->m_nDecimalPlaces : table.decimals;
    table.widthPercent = 60;
    table.title.Format("%s", relationship.GetName().GetString());
    // The title names the frame only when it is not the working frame. If the reference leads to
    // no object, the label stands with an empty name.
    if (doc && !relationship.GetReportingFrame().UsesWorkingFrame()) {
        Blob* frame = doc->GetDatabase().GetBlob(relationship.GetReportingFrame().GetFrameRef(*doc));
        table.title += "\n" + BKWLang.Get("Frame: ") + (frame ? frame->GetFullName() : CString());
    }
    const bool tolerances = m_criteria.m_bShowToleranceColumns != 0;
    // The verdict column follows the two limit columns when these are shown, so it is 6 with them
    // and 4 without.
    const UINT toleranceColumn = tolerances ? 6 : 4;
    table.AddTextCell(0, 0, "");
    table.AddTextCell(0, 1, BKWLang.Get("Nominal"));
    table.AddTextCell(0, 2, BKWLang.Get("Measured"));
    table.AddTextCell(0, 3, BKWLang.Get("Delta"));
    if (tolerances) {
        table.AddTextCell(0, 4, BKWLang.Get("Low Tol."));
        table.AddTextCell(0, 5, BKWLang.Get("High Tol."));
    }
    table.AddTextCell(0, toleranceColumn, BKWLang.Get("Tolerance"));
    table.SetHeaderRowCount(1);
    table.SetUnordered();

    bool filled[4] = {false, false, false, false}; // nominal, measured, delta, tolerance
    UINT row = 1;
    for (unsigned long i = 0; i < m_criteria.GetSize(); ++i) {
        const auto* criterion = DYNAMIC_DOWNCAST(CriteriaDouble, m_criteria.GetAt(i));
        // Skipped criteria do not advance row, so the table has no gaps. One value of the three is
        // enough for a row.
        if (!criterion || !criterion->m_bReport ||
            !(criterion->m_bNominalSet || criterion->m_bMeasuredSet || criterion->m_bDeltaSet))
            continue;
        table.AddTextCell(row, 0, BKWLang.Get(criterion->m_strName));
        // The order matches columns 1 to 3 and the first three flags in filled, so k serves all of
        // them.
        const std::pair<BOOL, double> values[3] = {{criterion->m_bNominalSet, criterion->m_dNominal},
                                                   {criterion->m_bMeasuredSet, criterion->m_dMeasured},
                                                   {criterion->m_bDeltaSet, criterion->m_dDelta}};
        for (UINT k = 0; k < 3; ++k) {
            if (!values[k].first)
                continue;
            table.AddDoubleCell(row, k + 1, values[k].second);
            filled[k] = true;
        }
        if (tolerances) {
            CString low, high;
            criterion->FormatTolerances(low, high, table.decimals);
            table.AddTextCell(row, 4, low);
            table.AddTextCell(row, 5, high);
        }
        CString text;
        int side = 0;
        double amount = 0.0;
        GReportTableCell* cell = nullptr;
        // The evaluation comes first, so a criterion without a verdict creates no cell and does
        // not mark the column as filled.
        if (criterion->EvaluateTolerance(text, side, amount, table.decimals) &&
            table.GetOrAddCell(row, toleranceColumn, cell)) {
            cell->SetText(text);
            // A side of 0 gives green text; any other side gives a red background.
            if (side == 0) {
                cell->SetTextColor(RGB(0, 150, 0));
                cell->SetAlignment(1);
            } else {
                cell->SetBackgroundColor(RGB(255, 0, 0));
            }
            filled[3] = true;
        }
        ++row;
    }
    // Columns no row filled go, each index shifted by those deleted before it.
    const UINT columns[4] = {1, 2, 3, toleranceColumn};
    UINT deleted = 0;
    // The indices must ascend for the shift to hold. If nominal and delta are empty, column 1 goes
    // first and delta, once column 3, is then deleted as column 2. The limit columns 4 and 5 are
    // not in the list and stay even when blank.
    for (int k = 0; k < 4; ++k)
        if (!filled[k])
            table.DeleteColumn(columns[k] - deleted++);
    return true;
}
