/*
 * Provides what the feature kinds share: identity by CAD faces or nominal geometry, a process-wide
 * pool of engine features, report rows, point compensation and debug output. A build first asks
 * EndsBeforeBuilding, which sets the pool key and may already have the answer; if not, the caller
 * makes the engine object and hands it to PoolEngineFeature, which files it under that key. The
 * pool owns its features until ClearFeaturePool, after which pointers from earlier builds are
 * dead. The report helpers write at the caller's row and advance it.
 */
#include "gdt/GDTFeatureBase.h"

#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "kernel/IwBrep.h"
#include "objects/Blob.h"
#include "objects/GVector.h"
#include "objects/Line.h"
#include "objects/TrimmedSurf.h"
#include "objects/VectorContainer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ConsoleWnd.h"
#include "olmarek/ObArrayHelper.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "platform/paths/AppFolders.h"
#include "reports/GReportTable.h"
#include "reports/GReportTableCell.h"
#include "tessagar/DBaseFitDlg.h"
#include "tessagar/PlaneFit.h"

#include <algorithm>
#include <functional>
#include <vector>

IMPLEMENT_SERIAL(GDTFeatureBase, CObject, 0)

std::map<CString, GDTAnalysis::IGDTFeature*> GDTFeatureBase::featurePool;
// Features pushed out of the pool by a newer one under the same key; they live on until
// ClearFeaturePool, as pointers to them may still be in use.
std::vector<GDTAnalysis::IGDTFeature*> GDTFeatureBase::replacedFeatures;
// Makes the keys of builds outside the pool unique. ClearFeaturePool does not reset it.
unsigned long GDTFeatureBase::ownEntries = 0;

namespace
{
// Raise this together with a matching branch in the reading half of Serialize.
constexpr BYTE kFeatureVersion = 6;

// Codes 0 to 10 index the table, so 4 gives "Plane"; a code outside it gives "Unknown" instead of
// reading past the end.
const char* SolvedAsText(int code)
{
    static const char* const texts[] = {"Not Solved", "Cylinder",   "Sphere",  "Circle",  "Plane", "Line",
                                        "Point",      "ClosedSlot", "Unknown", "Ellipse", "Notch"};
    return code >= 0 && code <= 10 ? texts[code] : "Unknown";
}

// A digest of the points as the transform moves them: equal for builds from the same measurements.
std::size_t PointsDigest(const BKWObArray<PointBucketPoint>& points, const Transform& pointTransform)
{
    // Starts from the count and mixes each value into the running digest, so the order of the
    // points matters as well. Point names are not part of it.
    std::size_t digest = points.GetSize();
    const auto mix = [&digest](double value) {
        digest ^= std::hash<double>{}(value) + 0x9e3779b97f4a7c15ull + (digest << 6) + (digest >> 2);
    };
    for (unsigned long i = 0; i < points.GetSize(); ++i) {
        const PointBucketPoint& p = points[i];
        const Vector at = pointTransform * p.m_position, along = pointTransform.MultiplyRot(p.m_direction);
        for (double value : {at.x, at.y, at.z, along.x, along.y, along.z, double(p.m_hasDirection), p.m_offset1,
                             p.m_offset2})
            mix(value);
    }
    return digest;
}

} // namespace

GDTFeatureBase::GDTFeatureBase() : m_name(BKWLang.Get("Feature")), m_nominalLabel(BKWLang.Get("Nominal")) {}

GDTFeatureBase::GDTFeatureBase(const GDTFeatureBase& other) : GDTFeatureBase()
{
    *this = other;
}

// Copies the name, label, indirect flag and face ids only. Messages, pool key and datum owner stay
// with the source, so a copy of a feature with a datum owner does not build through that owner.
GDTFeatureBase& GDTFeatureBase::operator=(const GDTFeatureBase& other)
{
    if (this == &other)
        return *this;
    m_name = other.m_name;
    m_nominalLabel = other.m_nominalLabel;
    m_measuredIndirectly = other.m_measuredIndirectly;
    m_faceIds.RemoveAll();
    m_faceIds.Append(other.m_faceIds);
    return *this;
}

// Writes the newest layout and reads the older ones by version. A version 3 archive, for example,
// gives the name, an unused text and number, and the flag, but no face ids and no label; what is
// not stored keeps its present value.
void GDTFeatureBase::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kFeatureVersion << m_name << LONG(m_measuredIndirectly);
        m_faceIds.Serialize(ar);
        ar << m_nominalLabel;
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 1)
        ar >> m_name;
    // These two values are no longer used but still have to be read, or the flag and the ids after
    // them would come from the wrong place.
    if (version >= 2 && version <= 4) {
        CString obsoleteText;
        LONG obsoleteNumber;
        ar >> obsoleteText >> obsoleteNumber;
    }
    if (version >= 3) {
        LONG flag;
        ar >> flag;
        m_measuredIndirectly = flag;
    }
    if (version >= 4)
        m_faceIds.Serialize(ar);
    if (version >= 6)
        ar >> m_nominalLabel;
    ObArrayHelper::RemoveDuplicates(m_faceIds);
}

// A derived kind needs its own version, as this one copies just the base part.
GDTFeatureBase* GDTFeatureBase::Clone() const
{
    return new GDTFeatureBase(*this);
}

CString GDTFeatureBase::GetTypeName() const
{
    return BKWLang.Get("FeatureBase");
}

bool GDTFeatureBase::AddReportRows(GReportTable&, int&, bool)
{
    return false;
}

void GDTFeatureBase::ScaleLengths(double) {}

GDTAnalysis::IGDTFeature* GDTFeatureBase::BuildEngineFeature(const BKWObArray<PointBucketPoint>&, const Transform&,
                                                             PointMotionTracker&, CStringArray&, int, bool)
{
    return nullptr;
}

double GDTFeatureBase::DistanceTo(const Vector&) const
{
    return 0.0;
}

void GDTFeatureBase::ProjectPoint(const Vector&, double& distance, Vector& closest, Vector& normal, int& onEdge) const
{
    distance = 0.0;
    closest = Vector(0, 0, 0);
    normal = Vector(0, 0, 0);
    onEdge = 0;
}

void GDTFeatureBase::AddDebugVector(const CString& groupName, const CString& name, const Vector& base,
                                    const Vector& vector)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionBlobs& blobs = document->GetDatabase().GetActiveCollection()->GetBlobs();
    auto* group = dynamic_cast<VectorContainer*>(blobs.GetAt(blobs.FindOrCreateVectorGroup(groupName)));
    if (!group)
        return;
    group->AddVector(new GVector(name, base, vector));
    group->UpdateGeometry();
}

// Widens the caller's box by the vertices of the faces and never resets it, so both vectors need
// sensible starting values. Without a document they stay unchanged.
void GDTFeatureBase::GetFaceExtents(Vector& minimum, Vector& maximum)
{
    std::vector<CadFace> faces;
    CWordArray words;
    if (!GetFaces(faces, words))
        return;
    for (const CadFace& face : faces)
        for (const IwVector3d& p : face.surface->GetBrep()->GetFaceVertices(face.face)) {
            const Vector vertex(p.x, p.y, p.z);
            minimum.SetMin(vertex);
            maximum.SetMax(vertex);
        }
}

// True means that there was a document to ask, not that a face was found; `faces` has to be
// checked separately.
bool GDTFeatureBase::GetFaces(std::vector<CadFace>& faces, CWordArray& words)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    document->FindFacesByIds(m_faceIds, faces, words);
    return true;
}

bool GDTFeatureBase::OnCollectionRemoved(CTDoc& document, const CollectionRef&)
{
    // The face ids form the identifier, so pruning them also changes the key under which the pool
    // is searched. Once none is left, the nominal geometry identifies the feature.
    document.PruneFaceIds(m_faceIds);
    return false;
}

bool GDTFeatureBase::OnObjectRemoved(CTDoc& document, const CollectionRef&)
{
    document.PruneFaceIds(m_faceIds);
    return false;
}

void GDTFeatureBase::AddCentredRow(GReportTable& table, int& row, const CString& text, bool lineAbove, UINT span)
{
    table.AddTextCell(UINT(row), 0, text, span);
    table.SetCellAlignment(UINT(row), 0, 1);
    if (lineAbove)
        table.SetCellBorders(UINT(row), 0, 1);
    ++row;
}

void GDTFeatureBase::AddTitleRows(GReportTable& table, int& row, bool withTitle, UINT span)
{
    AddTitleRows(table, row, withTitle, span, BKWLang.Get("(Measured Indirectly)"));
}

// Rows follow in a fixed order: title, note on indirect measurement, then the messages of the last
// build. `row` ends on the first free row.
void GDTFeatureBase::AddTitleRows(GReportTable& table, int& row, bool withTitle, UINT span,
                                  const CString& indirectNote)
{
    if (withTitle) {
        CString title = m_name;
        if (IsDebugging())
            title += " [" + GetIdentifier() + "]";
        AddCentredRow(table, row, title, true, span);
        // AddCentredRow has already moved on, so the title is found at row - 1.
        GReportTableCell* cell = nullptr;
        if (table.FindCell(UINT(row - 1), 0, cell) && cell)
            cell->SetBackgroundColor(RGB(200, 200, 200));
    }
    if (m_measuredIndirectly)
        AddCentredRow(table, row, indirectNote, false, span);
    for (INT_PTR i = 0; i < m_messages.GetSize(); ++i)
        AddCentredRow(table, row, m_messages[i], false, span);
}

void GDTFeatureBase::AddCoordinateHeading(GReportTable& table, int& row)
{
    table.AddTextCell(UINT(row), 0, "");
    table.AddTextCell(UINT(row), 1, BKWLang.Get("X"));
    table.AddTextCell(UINT(row), 2, BKWLang.Get("Y"));
    table.AddTextCell(UINT(row), 3, BKWLang.Get("Z"));
    for (UINT column = 0; column < 4; ++column)
        table.SetCellBorders(UINT(row), column, 1);
    ++row;
}

// `label` is the untranslated key, as the translation happens here.
void GDTFeatureBase::AddCoordinateRow(GReportTable& table, int& row, const char* label, const Vector& v)
{
    table.AddTextCell(UINT(row), 0, BKWLang.Get(label));
    table.AddDoubleCell(UINT(row), 1, v.x);
    table.AddDoubleCell(UINT(row), 2, v.y);
    table.AddDoubleCell(UINT(row), 3, v.z);
    ++row;
}

// True means that the build is over and `result` is the answer, which is null when measurements
// are missing. False means that the caller has to build the engine object and pass it to
// PoolEngineFeature, for which m_poolKey is now ready. Messages of an earlier build are dropped
// first.
bool GDTFeatureBase::EndsBeforeBuilding(const BKWObArray<PointBucketPoint>& points, const Transform& pointTransform,
                                        PointMotionTracker& tracker, CStringArray& messages, int datumPassOn,
                                        bool skipPool, GDTAnalysis::IGDTFeature*& result)
{
    m_messages.RemoveAll();
    result = nullptr;
    m_poolKey.Empty();
    // A feature with a datum owner is built from that datum's target pattern and leaves m_poolKey
    // empty.
    if (m_datumOwner) {
        result = m_datumOwner->BuildDatumTargetPattern(pointTransform, tracker, messages, datumPassOn);
        return true;
    }
    m_poolKey = GetIdentifier();
    if (m_faceIds.GetSize() == 0) {
        // Without face ids the feature is its nominal geometry measured by these points; a build
        // keeping out of the pool takes an entry no other build finds.
        m_poolKey.AppendFormat("#%016zx", PointsDigest(points, pointTransform));
        if (skipPool)
            m_poolKey.AppendFormat("#%lu", ++ownEntries);
    }
    // The pool is asked before the points are checked, so a pooled feature is found even without
    // measurements. With face ids, skipPool leaves the key as it is, and the new feature later
    // replaces the one pooled under it.
    if (!skipPool && (result = FindPooledFeature(m_poolKey)))
        return true;
    if (points.GetSize() == 0) {
        messages.Add(BKWLang.Get("Measurements are needed for the feature(s)"));
        return true;
    }
    return false;
}

// Gives the measured direction, turned round and moved by the transform, only while the counter is
// less than 2 past the mark. With the mark at 5, a counter of 6 still uses the measurement, and 7
// takes the nominal normal. An entry without a direction always gets the nominal one.
Vector GDTFeatureBase::ActualNormal(const PointBucketPoint& entry, const Transform& pointTransform,
                                    const Vector& nominal)
{
    if (entry.m_hasDirection && GDTEvaluationCounter - GDTEvaluationMark < 2)
        return -pointTransform.MultiplyRot(entry.m_direction);
    return nominal;
}

// Takes over the engine object: it either goes into the pool or, if it offers no feature
// interface, is deleted, so the caller must not use or delete it afterwards. m_poolKey has to come
// from EndsBeforeBuilding of the same build.
GDTAnalysis::IGDTFeature* GDTFeatureBase::PoolEngineFeature(GDTAnalysis::IGDTObject* engineObject)
{
    void* answer = nullptr;
    if (!engineObject->QueryInterface(GDTIds::Feature, &answer)) {
        delete engineObject;
        return nullptr;
    }
    GDTAnalysis::IGDTFeature* feature = GDTAnalysis::AsFeature(static_cast<GDTAnalysis::IGDTObject*>(answer));
    AddPooledFeature(m_poolKey, feature);
    return feature;
}

bool GDTFeatureBase::IsPooled()
{
    const CString identifier = GetIdentifier();
    if (m_faceIds.GetSize() != 0)
        return FindPooledFeature(identifier) != nullptr;
    // Without face ids the stored keys carry a digest that is not known here, so any key starting
    // with the identifier counts. The map is sorted, so lower_bound lands on the first such key if
    // there is one. The "#" ends the identifier and keeps one finishing in 1 from matching one
    // finishing in 12.
    const CString prefix = identifier + "#";
    const auto entry = featurePool.lower_bound(prefix);
    return entry != featurePool.end() && entry->first.Left(prefix.GetLength()) == prefix;
}

// Also tidies m_faceIds: duplicates are removed for good, so that a repeated id does not lead to a
// second key for the same faces.
CString GDTFeatureBase::GetIdentifier()
{
    ObArrayHelper::RemoveDuplicates(m_faceIds);
    if (m_faceIds.GetSize() == 0)
        return GetNominalIdentifier();
    CString identifier;
    ObArrayHelper::FormIdentifier(m_faceIds, identifier);
    return identifier;
}

// The class name keeps different kinds at the same place apart. Twelve significant digits are
// written, so geometry that differs only beyond them shares one identifier.
CString GDTFeatureBase::GetNominalIdentifier() const
{
    const Vector at = GetLocation(), along = GetDirection();
    CString identifier;
    identifier.Format("%s@%.12g,%.12g,%.12g/%.12g,%.12g,%.12g", GetRuntimeClass()->m_lpszClassName, at.x, at.y, at.z,
                      along.x, along.y, along.z);
    return identifier;
}

// Appends the points to `out` and then moves those measured with a larger first offset. Points are
// grouped by equal offsets, a plane is fitted through each group that qualifies, and the group's
// copies are shifted along its normal. `in` stays unchanged.
void GDTFeatureBase::CopyPoints(const BKWObArray<PointBucketPoint>& in, BKWObArray<PointBucketPoint>& out)
{
    // `out` may already hold points, so the copy of in[i] is out[first + i].
    const unsigned long first = out.GetSize();
    out.Append(in);

    // Entries grouped by their two offsets, in order of first appearance.
    std::vector<std::vector<unsigned long>> groups;
    for (unsigned long i = 0; i < in.GetSize(); ++i) {
        auto same = [&](const std::vector<unsigned long>& group) {
            return in[group[0]].m_offset1 == in[i].m_offset1 && in[group[0]].m_offset2 == in[i].m_offset2;
        };
        auto group = std::find_if(groups.begin(), groups.end(), same);
        group == groups.end() ? groups.push_back({i}) : group->push_back(i);
    }

    // Without a job there is no fit to compensate with: the copies stay as they are.
    CTDoc* job = GetCurrentDoc();
    if (!job)
        return;
    CTDoc& doc = *job;
    for (const auto& group : groups) {
        const PointBucketPoint& lead = in[group[0]];
        // A plane needs at least three points, and the first offset has to exceed the second by
        // more than 0.0001; other groups keep their plain copies.
        if (group.size() < 3 || lead.m_offset1 - lead.m_offset2 <= 0.0001)
            continue;
        CString message;
        message.Format("%s (%d %s, %s1=%s, %s2=%s)", BKWLang.Get("Pin Nest Measurement").GetString(), int(group.size()),
                       BKWLang.Get("pts").GetString(), BKWLang.Get("offset").GetString(),
                       doc.FormatNumber(lead.m_offset1).GetString(), BKWLang.Get("offset").GetString(),
                       doc.FormatNumber(lead.m_offset2).GetString());
        m_messages.Add(message);

        PlaneFit fit;
        // The point that decides which way the normal faces: the working frame's origin or, if the
        // group's first point has a direction, the point one unit back from it against that
        // direction.
        Vector positiveSide = doc.GetWorkingTransform().GetTranslation();
        if (lead.m_hasDirection) {
            Vector direction = lead.m_direction;
            direction.Normalize();
            positiveSide = lead.m_position - direction;
        }
        PrepareFit(fit, doc, positiveSide);
        for (unsigned long index : group)
            fit.AddData(in[index].m_name, in[index].m_position, in[index].m_offset1, in[index].m_offset2);
        RunFit(fit, doc);
        // Without a fitted plane there is no normal to shift along, so the group stays as
        // appended.
        if (!fit.GetGeometry())
            continue;
        Vector normal = fit.GetGeometry()->normal;
        normal.Normalize();

        // With offsets 10 and 2 the points move 14 against the normal. Their first offset then
        // becomes 2, equal to the second, so the copies would not qualify for another shift.
        const Vector shift = -normal * (lead.m_offset1 + 2 * lead.m_offset2);
        for (unsigned long index : group) {
            PointBucketPoint& copy = out[first + index];
            copy.m_position += shift;
            copy.m_offset1 = copy.m_offset2;
        }
    }
}

// Sets up the fit for the document's working frame and units. CopyPoints calls it before adding
// points, and RunFit comes last.
void GDTFeatureBase::PrepareFit(GeomFit& fit, CTDoc& doc, const Vector& positiveSide)
{
    fit.ShowProgress(0);
    fit.SetPointOnPositiveSide(positiveSide);
    fit.SetOptParams(doc.m_optimizationParameters);
    fit.ScaleGuessParamsToJobUnits(doc.InchesToUnitsFactor());
    Blob* frame = doc.GetWorkingFrameObject();
    // "WORLD" names the frame when the document has no working frame object. Unit numbers from 5
    // up use name 4, which keeps the index inside the range meant here.
    fit.SetOutputParams(frame ? frame->GetFullName() : CString("WORLD"), doc.GetWorkingTransform(),
                        CTDoc::m_strUnitNames[doc.m_nUnits < 5 ? doc.m_nUnits : 4], 1.0, "");
}

// IgnoreAllOOT stands between two fits, so the geometry that CopyPoints reads comes from the
// second one. The dialog object just drives the fit; nothing here shows it.
void GDTFeatureBase::RunFit(GeomFit& fit, CTDoc& doc)
{
    DBaseFitDlg dialog(&fit, doc.m_pFitProfiles.get());
    dialog.Fit();
    dialog.IgnoreAllOOT();
    dialog.Fit();
}

void GDTFeatureBase::AddDebugVectors(int j, const Vector& actual, const Vector& actualNormal, const Vector& nominal,
                                     const Vector& nominalNormal)
{
    CString name;
    name.Format("%s-Actual-%d", m_name.GetString(), j);
    // Only the actual normal is brought to unit length; the nominal one is drawn as given.
    Vector along = actualNormal;
    along.Normalize();
    AddDebugVector(DebugName("GDTDebug-Iter%d-Actuals-%s"), name, actual, along);
    name.Format("%s-Nominal-%d", m_name.GetString(), j);
    AddDebugVector(DebugName("GDTDebug-Iter%d-NominalProjections-%s"), name, nominal, nominalNormal);
}

// Draws the same geometry twice, as a line from base to base + vector and as a vector in the group
// of the current evaluation. Does nothing without a document.
void GDTFeatureBase::AddDebugNominal(const CString& lineName, const CString& vectorName, const Vector& base,
                                     const Vector& vector)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    auto* line = new Line;
    line->SetName(lineName);
    line->SetFromPoints(base, base + vector);
    document->GetDatabase().GetActiveCollection()->GetBlobs().Add(line);
    line->UpdateGeometry();
    CString group;
    group.Format("GDTDebug-Iter%d-NominalVectors", GDTEvaluationCounter);
    AddDebugVector(group, vectorName, base, vector);
}

void GDTFeatureBase::AddDebugFrame(const CString& name, const Vector& point, const Vector& direction)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    Transform placement;
    placement.Set(point, direction);
    BlobRef added;
    document->AddNamedFrame(added, placement, name);
}

// `format` has to take an integer and then a string, in this order, as the arguments are passed on
// unchecked.
CString GDTFeatureBase::DebugName(const char* format)
{
    CString name;
    name.Format(format, GDTEvaluationCounter, GetIdentifier().GetString());
    return name;
}

// A blank identifier finds nothing. Trimming serves that test only; the search uses the identifier
// as given.
GDTAnalysis::IGDTFeature* GDTFeatureBase::FindPooledFeature(const CString& identifier)
{
    CString trimmed(identifier);
    if (trimmed.Trim().IsEmpty())
        return nullptr;
    auto entry = featurePool.find(identifier);
    return entry == featurePool.end() ? nullptr : entry->second;
}

void GDTFeatureBase::AddPooledFeature(const CString& identifier, GDTAnalysis::IGDTFeature* feature)
{
    GDTAnalysis::IGDTFeature*& entry = featurePool[identifier];
    // The pool owns its engine features: one that a later build replaces is deleted with the pool.
    if (entry && entry != feature)
        replacedFeatures.push_back(entry);
    entry = feature;
}

// The cast to const void* yields the start of the complete object, which can differ from the
// address of its feature interface. `object` therefore has to be the address of the complete
// object too.
bool GDTFeatureBase::PoolHoldsObject(const void* object)
{
    for (const auto& [key, pooled] : featurePool)
        if (dynamic_cast<const void*>(pooled) == object)
            return true;
    return false;
}

// Searches by value through the whole map; `identifier` stays unchanged when the feature is not
// pooled.
bool GDTFeatureBase::FindPoolIdentifier(const GDTAnalysis::IGDTFeature* feature, CString& identifier)
{
    for (const auto& [key, pooled] : featurePool)
        if (pooled == feature) {
            identifier = key;
            return true;
        }
    return false;
}

void GDTFeatureBase::ClearFeaturePool()
{
    const bool tracing = IsTracing();
    if (tracing)
        Trace("********************************** ClearFeaturePool()\n");
    for (auto& [identifier, feature] : featurePool) {
        if (tracing) {
            CString line;
            line.Format("deleting GD&T feature from pool [%s]\n", identifier);
            Trace(line);
        }
        delete feature;
    }
    featurePool.clear();
    // The replaced features are no longer in the map, so they need a pass of their own.
    for (GDTAnalysis::IGDTFeature* feature : replacedFeatures)
        delete feature;
    replacedFeatures.clear();
}

// Writes one line per pooled feature, with its kind, its solved shape and, for planes and
// cylinders, the actual geometry. The lines are joined first, because each call of Trace sets up
// its own console and log file.
void GDTFeatureBase::LogFeaturePool()
{
    if (!IsTracing())
        return;
    CString text;
    for (const auto& [identifier, feature] : featurePool) {
        const char* kind = "Unknown";
        int solvedAs = 0;
        CString geometry;
        if (auto* plane = dynamic_cast<GDTAnalysis::IGDTPlane*>(feature)) {
            kind = "Plane";
            solvedAs = plane->GetFittedShape();
            const GDTAnalysis::CPlane actual = plane->GetActualPlane();
            const GDTAnalysis::CPoint p = actual.GetPoint();
            const GDTAnalysis::CVector n = actual.GetNormal();
            geometry.Format("ActPlane Pt (%.16e,%.16e,%.16e) Normal (%.16e,%.16e,%.16e)", p.GetX(), p.GetY(),
                            p.GetZ(), n.GetX(), n.GetY(), n.GetZ());
        } else if (auto* cylinder = dynamic_cast<GDTAnalysis::IGDTCylinder*>(feature)) {
            kind = "Cylinder";
            solvedAs = cylinder->GetFittedShape();
            const GDTAnalysis::CCylinder actual = cylinder->GetActualCylinder();
            const GDTAnalysis::CPoint p = actual.GetAxisPoint();
            const GDTAnalysis::CVector a = actual.GetAxis();
            geometry.Format("ActCylinder Pt (%.16e,%.16e,%.16e) Normal (%.16e,%.16e,%.16e) Diameter %.16e", p.GetX(),
                            p.GetY(), p.GetZ(), a.GetX(), a.GetY(), a.GetZ(), 2 * actual.GetRadius());
        } else if (auto* point = dynamic_cast<GDTAnalysis::IGDTPoint*>(feature)) {
            kind = "Point";
            solvedAs = point->GetPointModeUsed();
        }
        const char* solvedAsText = SolvedAsText(solvedAs);
        // Tested apart from the chain above, so a surface overrides whatever kind was found there;
        // it has no solved shape to report.
        if (dynamic_cast<GDTAnalysis::IGDTSurface*>(feature)) {
            kind = "Surface";
            solvedAsText = "n/a";
        }
        CString line;
        line.Format("%s Feature [%s], solved as %s%s%s\n", kind, identifier, solvedAsText,
                    geometry.IsEmpty() ? "" : ", ", geometry);
        text += line;
    }
    Trace(text);
}

// False as long as there is no application object, so the trace calls are harmless then.
bool GDTFeatureBase::IsTracing()
{
    const CTApp* app = GetTheApp();
    return app && app->HasDevOption("GDTLOGGING");
}

bool GDTFeatureBase::IsDebugging()
{
    const CTApp* app = GetTheApp();
    return app && app->HasDevOption("GDTDEBUG");
}

void GDTFeatureBase::Trace(const CString& text)
{
    // Tested here as well, so callers may trace without asking first.
    if (!IsTracing())
        return;
    // The trace file lies in the program's log folder.
    ConsoleWnd console;
    console.SetShowWindow(0);
    console.SetLogFile(platform::GetAppFolder(platform::AppFolder::Logs) + "GDTLOG.TXT");
    console.Write(text);
    console.SetLogFile(nullptr);
}
