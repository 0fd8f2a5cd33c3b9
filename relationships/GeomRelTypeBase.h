#pragma once
// The shape-dependent part of a geometry relationship: which object it fits and makes, which fit
// and fit profile it uses, which criteria it reports and how it reads them from the nominal and
// measured objects, and the statistics of its last fit. The eight kinds derive from it; the same
// classes serve as the job's default settings per kind.
#include "olmarek/BKWObHolder.h"
#include "relationships/CriteriaGroup.h"
#include "tessagar/GFitProfile.h"

#include <initializer_list>
#include <utility>
#include <vector>

class Blob;
class GeomFit;
class GeometryRelationship;
class GReportTable;
class Transform;

// Criterion values by name, in the order computed.
using CriteriaValues = std::vector<std::pair<const char*, double>>;

class GeomRelTypeBase : public CObject
{
    DECLARE_SERIAL(GeomRelTypeBase)
public:
    GeomRelTypeBase() = default;
    GeomRelTypeBase(const GeomRelTypeBase&) = delete;
    GeomRelTypeBase& operator=(const GeomRelTypeBase&) = delete;
    ~GeomRelTypeBase() override = default;

    // Version byte 1, the four statistics, then (from version 1) the criteria and the fit profile
    // with its class; each kind appends its own version byte.
    void Serialize(CArchive& ar) override;

    virtual CString GetName() const { return "Generic"; }
    // The relationship's profile into the fit's own profile of the kind's profile class; false
    // for the base or a profile of another class.
    virtual bool ApplyProfile(const GFitProfile& profile, GeomFit& fit) const;
    // The class of the objects the kind compares and makes; none for the base.
    virtual const CRuntimeClass* GetObjectClass() const { return nullptr; }
    // The run-time class of the kind's fit profile; none for the base.
    virtual const CRuntimeClass* GetProfileClass() const { return nullptr; }
    // The run-time class of the kind's fit; none for the base.
    virtual const CRuntimeClass* GetFitClass() const { return nullptr; }
    // Fills the criteria from the relationship's nominal and measured objects, seen from its
    // reporting frame, and from the fit statistics. False for a kind without objects.
    virtual bool Compare(GeometryRelationship& relationship);
    // The relationship's detail table: one row per reported criterion with a value.
    virtual bool FillReportTable(GeometryRelationship& relationship, GReportTable& table);
    // A change of the job's length unit: statistics, profile and criteria.
    virtual void Scale(double factor);
    // Declares the kind's criteria in report order.
    virtual void BuildCriteria() {}

    // Empties the list and appends one new object of each kind, initialised; returns the count.
    static int MakePrototypes(BKWObArray<GeomRelTypeBase>& list);
    // " Circle, Sphere, ..." in prototype order, untranslated.
    static CString ListTypeNames();
    // A new profile of the kind's class, then the kind's criteria.
    void Init();
    // The other's profile and criteria settings; the statistics stay.
    void CopySettingsFrom(const GeomRelTypeBase& other);

    CriteriaGroup m_criteria;
    BKWObHolder<GFitProfile> m_fitProfile;
    double m_dRms = 0.0;
    double m_dHighDeviation = 0.0;
    double m_dLowDeviation = 0.0;
    double m_dFirstStatistic = 0.0;

protected:
    // The version byte 0 of a kind's own part; read and ignored.
    static void SerializeKindVersion(CArchive& ar);
    // Declares criteria from "name" and "name!" (hidden) entries, in order.
    void DeclareCriteria(std::initializer_list<const char*> names);
    // The values the kind reads from one object: placement is the object's placement seen from
    // the reporting frame (normalised), frame the reporting frame's own placement.
    virtual void ReadValues(Blob&, const Transform&, const Transform&, CriteriaValues&) const {}
    // The delta values computed by formula from both objects.
    virtual void ReadDeltas(Blob&, Blob&, const Transform&, const Transform&, CriteriaValues&) const {}
    // The criterion that takes the fit's form (high minus low deviation); none for some kinds.
    virtual const char* GetFormCriterion() const { return nullptr; }

    // "Rx from Y", "Ry from Z", "Rz from X" of the placement's Z axis.
    static void AddAxisAngles(const Transform& placement, CriteriaValues& values);
    // The placement's origin under the three names.
    static void AddPosition(const Transform& placement, const char* x, const char* y, const char* z,
                            CriteriaValues& values);
    // The length of the origins' difference, and (when named) of its XY part.
    static void AddPositionDeltas(const Transform& nominal, const Transform& measured, const char* magnitude,
                                  const char* planar, CriteriaValues& deltas);
    // "Angle Between" and "Mutual Perp. Dist." of the objects' rays (origin, direction) in the job.
    static void AddAxisDeltas(Blob& nominal, Blob& measured, CriteriaValues& deltas);
};
