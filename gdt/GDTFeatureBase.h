#pragma once
// Base of the program's GD&T features: the CAD faces a datum or a check is evaluated on, and the
// feature pool that shares one engine feature per face set during an evaluation iteration.
#include "gdt/GDTResult.h"
#include "gdt/PointBucketPoint.h"
#include "objects/CadFace.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"

#include <map>
#include <vector>

namespace GDTAnalysis
{
class IGDTFeature;
class IGDTObject;
} // namespace GDTAnalysis
class CTDoc;
class CTView;
class CollectionRef;
class DatumBase;
class GeomFit;
class GReportTable;
class PointMotionTracker;
class Transform;

class GDTFeatureBase : public CObject
{
    DECLARE_SERIAL(GDTFeatureBase)
public:
    GDTFeatureBase();
    GDTFeatureBase(const GDTFeatureBase& other);
    // Takes the name, label, measured-indirectly flag and face ids; not the evaluation state.
    GDTFeatureBase& operator=(const GDTFeatureBase& other);
    ~GDTFeatureBase() override = default;

    // Version byte 6, the name, the measured-indirectly flag, the face ids and the nominal label.
    void Serialize(CArchive& ar) override;

    virtual GDTFeatureBase* Clone() const;
    virtual CString GetTypeName() const;
    // A highlighted feature draws its faces in red (the body lives with the view's drawing).
    virtual void Draw(CTView* view);
    virtual void SetHighlighted(bool highlighted) { m_highlighted = highlighted; }
    virtual bool IsHighlighted() const { return m_highlighted; }
    virtual bool AddReportRows(GReportTable& table, int& row, bool withTitle);
    virtual void ScaleLengths(double factor);
    // Builds, solves and pools the engine feature of the points; the pool owns what is returned.
    virtual GDTAnalysis::IGDTFeature* BuildEngineFeature(const BKWObArray<PointBucketPoint>& points,
                                                         const Transform& pointTransform, PointMotionTracker& tracker,
                                                         CStringArray& messages, int datumPassOn, bool skipPool);
    // Distance used to associate a measured point with the nearest feature.
    virtual double DistanceTo(const Vector& point) const;
    virtual void ProjectPoint(const Vector& point, double& distance, Vector& closest, Vector& normal,
                              int& onEdge) const;
    virtual Vector GetDirection() const { return Vector(0, 0, 1); }
    virtual Vector GetLocation() const { return Vector(0, 0, 0); }
    // Grows the box by the vertices of the feature's faces, in their models' own coordinates.
    virtual void GetFaceExtents(Vector& minimum, Vector& maximum);
    virtual void CreateDebugObjects(const CString&) {}
    // The kind and nominal geometry as text: the identifier of a feature without face ids.
    virtual CString GetNominalIdentifier() const;

    // The face ids without repeats (removed in place) formed into one text, or without ids the
    // feature's kind and nominal geometry.
    CString GetIdentifier();
    // The pool entry of the engine feature that the last build answered: the identifier, or for a
    // feature without face ids the identifier with a digest of the points it was built from (and
    // for a build keeping out of the pool, a number of its own).
    const CString& GetPoolKey() const { return m_poolKey; }
    // Whether the pool holds an engine feature of this feature: under its identifier, or without
    // face ids under its identifier and any points.
    bool IsPooled();
    // Copies the entries; pin-nest groups (three or more points sharing offsets with offset 1
    // above offset 2) are moved along the normal of a plane fitted through them.
    void CopyPoints(const BKWObArray<PointBucketPoint>& in, BKWObArray<PointBucketPoint>& out);
    // The job's faces that carry the feature's ids, each with its normal-swap word; surfaces
    // without faces are passed over.
    bool GetFaces(std::vector<CadFace>& faces, CWordArray& words);
    // Drop the ids whose faces are gone from the job; called by the owner after a removal.
    bool OnCollectionRemoved(CTDoc& document, const CollectionRef& removed);
    bool OnObjectRemoved(CTDoc& document, const CollectionRef& removed);

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    const CString& GetNominalLabel() const { return m_nominalLabel; }
    void SetNominalLabel(const CString& label) { m_nominalLabel = label; }
    int GetMeasuredIndirectly() const { return m_measuredIndirectly; }
    void SetMeasuredIndirectly(int flag) { m_measuredIndirectly = flag; }
    CStringArray& GetMessages() { return m_messages; }
    // The result records a check's last evaluation filed under this feature (its lower tier apart).
    BKWObArray<GDTResult>& GetResults() { return m_results; }
    BKWObArray<GDTResult>& GetLowerTierResults() { return m_lowerTierResults; }
    DatumBase* GetDatumOwner() const { return m_datumOwner; }
    void SetDatumOwner(DatumBase* owner) { m_datumOwner = owner; }
    int GetMakeComparisonPoints() const { return m_makeComparisonPoints; }
    void SetMakeComparisonPoints(int flag) { m_makeComparisonPoints = flag; }
    CDWordArray& GetFaceIds() { return m_faceIds; }

    // The feature pool, class-wide; it owns the engine features it holds.
    static GDTAnalysis::IGDTFeature* FindPooledFeature(const CString& identifier);
    static void AddPooledFeature(const CString& identifier, GDTAnalysis::IGDTFeature* feature);
    static bool FindPoolIdentifier(const GDTAnalysis::IGDTFeature* feature, CString& identifier);
    // Whether an engine object of the pool is at this address (the address of the whole object;
    // an object the pool deleted is only compared, never read).
    static bool PoolHoldsObject(const void* object);
    static void ClearFeaturePool();
    static void LogFeaturePool();

    // The developer traces of the GD&T evaluation: on with the developer option GDTLOGGING.
    static bool IsTracing();
    static void Trace(const CString& text);
    // True when the developer option GDTDEBUG asks for debug objects and identifiers in titles.
    static bool IsDebugging();

protected:
    // The steps every kind's build starts with: clears the messages, then answers the datum
    // owner's target pattern, the pooled engine feature (unless skipPool), or none with a message
    // when there are no points. True when the build ends there with `result`.
    bool EndsBeforeBuilding(const BKWObArray<PointBucketPoint>& points, const Transform& pointTransform,
                            PointMotionTracker& tracker, CStringArray& messages, int datumPassOn, bool skipPool,
                            GDTAnalysis::IGDTFeature*& result);
    // The nominal normal, or in the first two evaluations of a check the entry's probing
    // direction turned by the point transform and reversed.
    static Vector ActualNormal(const PointBucketPoint& entry, const Transform& pointTransform, const Vector& nominal);
    // Report rows the kinds share: the title (with the identifier under GDTDEBUG), the
    // measured-indirectly note and the messages; then a centred line, the X Y Z heading and a
    // labelled row of three values.
    void AddTitleRows(GReportTable& table, int& row, bool withTitle, UINT span = 5);
    // The same with the note a feature measured indirectly shows.
    void AddTitleRows(GReportTable& table, int& row, bool withTitle, UINT span, const CString& indirectNote);
    static void AddCentredRow(GReportTable& table, int& row, const CString& text, bool lineAbove, UINT span = 5);
    static void AddCoordinateHeading(GReportTable& table, int& row);
    static void AddCoordinateRow(GReportTable& table, int& row, const char* label, const Vector& v);
    // GDTDEBUG: a named vector in the active collection's vector group of that name.
    static void AddDebugVector(const CString& groupName, const CString& name, const Vector& base,
                               const Vector& vector);
    // GDTDEBUG: probe point j's actual (along its unit actual normal) and nominal vectors in the
    // groups of this iteration's actuals and nominal projections.
    void AddDebugVectors(int j, const Vector& actual, const Vector& actualNormal, const Vector& nominal,
                         const Vector& nominalNormal);
    // GDTDEBUG: the nominal as a line of that name from the base along the vector in the active
    // collection, and as a vector of the same base in this iteration's group of nominal vectors.
    static void AddDebugNominal(const CString& lineName, const CString& vectorName, const Vector& base,
                                const Vector& vector);
    // GDTDEBUG: a frame of that name at the point with its Z axis along the direction.
    static void AddDebugFrame(const CString& name, const Vector& point, const Vector& direction);
    // A debug object name from a format taking the evaluation counter and this feature's identifier.
    CString DebugName(const char* format);
    // The job's settings for a fit of measured points: no progress, the positive-side point, the
    // optimisation parameters and guess scale, the working frame and length unit of its output.
    static void PrepareFit(GeomFit& fit, CTDoc& doc, const Vector& positiveSide);
    // Fits over the job's fit profile, leaves out every point outside tolerance and fits again.
    static void RunFit(GeomFit& fit, CTDoc& doc);
    // The solved engine object's feature answer, stored in the pool under the build's entry (GetPoolKey).
    GDTAnalysis::IGDTFeature* PoolEngineFeature(GDTAnalysis::IGDTObject* engineObject);

    CString m_name;
    CString m_nominalLabel;
    int m_measuredIndirectly = 0;
    BKWObArray<GDTResult> m_results;
    BKWObArray<GDTResult> m_lowerTierResults;
    CStringArray m_messages;
    DatumBase* m_datumOwner = nullptr;
    int m_makeComparisonPoints = 0;
    CDWordArray m_faceIds;
    bool m_highlighted = false;

private:
    CString m_poolKey;

    static std::map<CString, GDTAnalysis::IGDTFeature*> featurePool;
    // The count of entries of their own given to builds keeping out of the pool.
    static unsigned long ownEntries;
    // Engine features whose entry a later build took; kept until the pool is cleared, since the
    // check that built them may still use them in this iteration.
    static std::vector<GDTAnalysis::IGDTFeature*> replacedFeatures;
};
