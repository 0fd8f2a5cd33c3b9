/*
 * Pairs measured points with their closest points on CAD faces and passes the pairs to the
 * engine's surface feature. BuildAnalysisShape must succeed first: until then FindClosestPoint
 * returns false, and BuildEngineFeature counts every point as a failed projection. Each build also
 * records which points landed on an edge, and IsEdgePoint answers from that list until the next
 * build. The shape belongs to one feature object and is never copied, so a copy or clone needs its
 * own BuildAnalysisShape call.
 */
#include "gdt/GDTFeatureSurface.h"

#include "document/CTDoc.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/EngineValues.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/InterfaceIds.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "surfacing/SurfAnalysisShape.h"

#include <algorithm>
#include <vector>

IMPLEMENT_SERIAL(GDTFeatureSurface, GDTFeatureBase, 0)

GDTFeatureSurface::GDTFeatureSurface() : m_analysisShape(std::make_unique<SurfAnalysisShape>(m_shapeTolerance))
{
    m_name = BKWLang.Get("Surface");
}

// Delegating to the default constructor gives the copy a shape bound to its own tolerance; sharing
// the other object's shape would tie it to a member that may be destroyed first.
GDTFeatureSurface::GDTFeatureSurface(const GDTFeatureBase& other) : GDTFeatureSurface()
{
    *this = other;
}

GDTFeatureSurface::GDTFeatureSurface(const GDTFeatureSurface& other) : GDTFeatureSurface()
{
    *this = other;
}

// Defaulted here rather than in the header because unique_ptr needs the complete SurfAnalysisShape
// to delete it, and the header only forward-declares that class.
GDTFeatureSurface::~GDTFeatureSurface() = default;

GDTFeatureSurface& GDTFeatureSurface::operator=(const GDTFeatureBase& other)
{
    GDTFeatureBase::operator=(other);
    return *this;
}

GDTFeatureSurface& GDTFeatureSurface::operator=(const GDTFeatureSurface& other)
{
    // Neither the shape nor the edge points follow, so a shape built earlier may not match the
    // feature's faces until BuildAnalysisShape runs again.
    GDTFeatureBase::operator=(other);
    return *this;
}

void GDTFeatureSurface::Serialize(CArchive& ar)
{
    GDTFeatureBase::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1);
        return;
    }
    BYTE version;
    ar >> version;
    // Only version 0 has face ids at this place; for version 1 reading ends with the byte, and
    // trying to read ids would eat into whatever follows in the archive.
    if (version == 0) {
        m_faceIds.Serialize(ar);
        GetIdentifier(); // repeated ids removed, as for the base part
    }
}

GDTFeatureBase* GDTFeatureSurface::Clone() const
{
    return new GDTFeatureSurface(*this);
}

CString GDTFeatureSurface::GetTypeName() const
{
    return BKWLang.Get("Surface");
}

bool GDTFeatureSurface::BuildAnalysisShape(CTDoc& document)
{
    std::vector<CadFace> faces;
    CWordArray words;
    document.FindFacesByIds(m_faceIds, faces, words);
    std::vector<short> swapFlags;
    // The order is kept, so flag i still belongs to word i. The cast makes the value signed: 65535
    // becomes -1.
    for (INT_PTR i = 0; i < words.GetSize(); ++i)
        swapFlags.push_back(short(words[i]));
    return m_analysisShape->BuildFromFaces(faces, swapFlags);
}

bool GDTFeatureSurface::FindClosestPoint(const Vector& point, Vector& closest, Vector& normal, int& onEdge) const
{
    // On this path closest, normal and onEdge are left as the caller passed them.
    if (!m_analysisShape->IsBuilt())
        return false;
    onEdge = 0;
    return m_analysisShape->FindClosestPoint(point, closest, normal, &onEdge, nullptr) != 0;
}

GDTAnalysis::IGDTFeature* GDTFeatureSurface::BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                                const Transform& pointTransform,
                                                                PointMotionTracker& tracker, CStringArray& messages,
                                                                int datumPassOn, bool skipPool)
{
    // Cleared before the early return, so a build that ends there leaves no edge indices from the
    // previous one.
    m_edgePoints.clear();
    GDTAnalysis::IGDTFeature* result;
    if (EndsBeforeBuilding(points, pointTransform, tracker, messages, datumPassOn, skipPool, result))
        return result;
    const CString identifier = GetIdentifier();
    const VXJobUnitsProfile jobUnits;
    const OstregaUnitsProfile engineUnits;
    const bool tracing = IsTracing();
    const bool debugging = IsDebugging();

    BKWObArray<PointBucketPoint> working;
    CopyPoints(points, working);
    std::vector<GDTAnalysis::CProbePoint> probes;
    int failures = 0;
    for (unsigned long j = 0; j < working.GetSize(); ++j) {
        const PointBucketPoint& entry = working[j];
        const Vector actual = pointTransform * entry.m_position;
        tracker.AddMotion(entry.m_position, actual);
        Vector nominal, surfaceNormal;
        int onEdge = 0;
        // The motion is already tracked, but a failed point gets no probe point, so the two lists
        // can differ in length. With five points and a failure at index 2 there are four probe
        // points, and point 4 becomes probe 3.
        if (!FindClosestPoint(actual, nominal, surfaceNormal, onEdge)) {
            ++failures;
            continue;
        }
        // j counts the working points, including failed ones, and only grows, which keeps the list
        // sorted for IsEdgePoint.
        if (onEdge)
            m_edgePoints.push_back(j);
        Vector nominalNormal = surfaceNormal;
        nominalNormal.Normalize();
        // Reversed before ActualNormal and the probe point use it, so both see the same direction.
        if (m_measuredIndirectly)
            nominalNormal = -nominalNormal;
        const Vector actualNormal = ActualNormal(entry, pointTransform, nominalNormal);

        if (debugging)
            AddDebugVectors(int(j), actual, actualNormal, nominal, nominalNormal);

        Vector engineActual = actual;
        engineActual.Convert(jobUnits, engineUnits);
        Vector engineNominal = nominal;
        engineNominal.Convert(jobUnits, engineUnits);
        const double radius = BKWUnits::Length::Convert(entry.m_offset1, jobUnits, engineUnits);
        probes.emplace_back(EnginePoint(engineActual), EngineVector(actualNormal), EnginePoint(engineNominal),
                            EngineVector(nominalNormal), radius);
        if (tracing) {
            CString line;
            line.Format("surface feature [%s],probe point,sactpt=(%.16e,%.16e,%.16e),actnormal=(%.16e,%.16e,%.16e),"
                        "nompt=(%.16e,%.16e,%.16e),nomnormal=(%.16e,%.16e,%.16e),radius=%.16e\n",
                        identifier.GetString(), engineActual.x, engineActual.y, engineActual.z, actualNormal.x,
                        actualNormal.y, actualNormal.z, engineNominal.x, engineNominal.y, engineNominal.z,
                        nominalNormal.x, nominalNormal.y, nominalNormal.z, radius);
            Trace(line);
        }
    }
    // One summary instead of a message per point, added both to the feature's own messages and to
    // the caller's list.
    if (failures > 0) {
        CString text;
        text.Format("%d %s", failures, BKWLang.Get("failed point projections").GetString());
        m_messages.Add(text);
        messages.Add(text);
    }

    // No nominal is set on the engine feature itself, unlike for a plane or a point; the nominal
    // side is carried entirely by the probe points.
    auto* surface = new GDTAnalysis::CGDTSurface;
    surface->SetName(GDTAnalysis::CMyString(m_name.GetString()));
    void* answer = nullptr;
    if (surface->QueryInterface(GDTIds::MeasurePoints, &answer))
        static_cast<GDTAnalysis::IMeasurePoints*>(answer)->SetProbePoints(probes);
    surface->Solve();
    return PoolEngineFeature(surface);
}

bool GDTFeatureSurface::IsEdgePoint(unsigned long index) const
{
    // The binary search relies on the ascending order in which BuildEngineFeature adds the
    // indices.
    return std::binary_search(m_edgePoints.begin(), m_edgePoints.end(), index);
}

void GDTFeatureSurface::ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                                     int& onEdge) const
{
    GDTFeatureBase::ProjectPoint(point, distance, closest, normal, onEdge);
    FindClosestPoint(point, closest, normal, onEdge);
    normal.Normalize();
    // Must come before the sign test below, which compares with the reversed normal. A point 2
    // above a face with normal (0,0,1) gives 2, or -2 when measured indirectly, whereas a plane
    // feature keeps the same sign in both cases.
    if (m_measuredIndirectly)
        normal = -normal;
    Vector away = point - closest;
    distance = away.Length();
    // The length is taken before away is normalized. The result of Normalize is checked first, so
    // a point lying on the surface keeps distance 0 without a sign test.
    if (away.Normalize() && away.Dot(normal) < 0)
        distance = -distance;
}

bool GDTFeatureSurface::AddReportRows(GReportTable& table, int& row, bool withTitle)
{
    AddTitleRows(table, row, withTitle, 7);
    return true;
}
