#pragma once
// Base of the program's GD&T features: the CAD faces a datum or a check is evaluated on.
#include "gdt/GDTResult.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/Arrays.h"

namespace GDTAnalysis
{
class IGDTFeature;
}

class GDTFeatureBase : public CObject
{
    DECLARE_SERIAL(GDTFeatureBase)
public:
    GDTFeatureBase() = default;
    GDTFeatureBase(const GDTFeatureBase& other) : CObject() { *this = other; }
    // Copies the face ids and both result lists.
    GDTFeatureBase& operator=(const GDTFeatureBase& other);

    // The feature's face ids without repeats, formed into one text.
    CString GetIdentifier() const;

    CDWordArray& GetFaceIds() { return m_faceIds; }
    // The results of the checks evaluated on this feature, and of their lower tiers.
    BKWObArray<GDTResult>& GetResults() { return m_results; }
    BKWObArray<GDTResult>& GetLowerTierResults() { return m_lowerTierResults; }

    // The engine features of one evaluation, shared under their features' identifiers.
    static GDTAnalysis::IGDTFeature* FindInFeaturePool(const CString& identifier);
    // The identifier the pool holds the engine feature under; false when it holds it not.
    static bool FindPoolIdentifier(GDTAnalysis::IGDTFeature* feature, CString& identifier);
    static void ClearFeaturePool();

protected:
    CDWordArray m_faceIds;
    BKWObArray<GDTResult> m_results;
    BKWObArray<GDTResult> m_lowerTierResults;
};
