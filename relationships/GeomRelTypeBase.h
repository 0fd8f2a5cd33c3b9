#pragma once
// The shape-dependent part of a geometry relationship: which fit profile it uses, which criteria
// it reports, and the statistics of its last fit. The eight kinds derive from it; the same classes
// serve as the job's default settings per kind.
#include "olmarek/BKWObHolder.h"
#include "relationships/CriteriaGroup.h"
#include "tessagar/GFitProfile.h"

#include <initializer_list>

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
    // The run-time class of the kind's fit profile; none for the base.
    virtual const CRuntimeClass* GetProfileClass() const { return nullptr; }
    // Declares the kind's criteria in report order.
    virtual void BuildCriteria() {}

    // Empties the list and appends one new object of each kind, initialised; returns the count.
    static int MakePrototypes(BKWObArray<GeomRelTypeBase>& list);
    // A new profile of the kind's class, then the kind's criteria.
    void Init();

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
};
