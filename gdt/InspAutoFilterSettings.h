#pragma once
// The settings of the inspection auto-filter: offsets, thinning, grouping and output limits.
#include "gdt/InspAutoFilter.h"
#include "surfacing/CloudThinner.h"

class CTDoc;

class InspAutoFilter::Settings : public CObject
{
    DECLARE_SERIAL(Settings)
public:
    enum Mode { featureInspection = 1, faces = 2 };
    enum Grouping { separatePerFace = 1, combined = 2 };
    enum OffsetDirection { both = 1, positiveOnly = 2, negativeOnly = 3 };

    Settings() = default;
    Settings(const Settings& other) : CObject() { *this = other; }
    Settings& operator=(const Settings& other);
    ~Settings() override = default;
    bool operator==(const Settings& other) const;

    // The job's defaults: both offsets a tenth of an inch in the job's unit, the job's own cloud
    // thinning, mode 0, separate groupings, both sides, no output limit.
    void SetDefaults(const CTDoc& document);
    // Multiplies the two offsets (the job's lengths were rescaled).
    void ScaleLengths(double factor);
    // "Inspection Auto Filter - Settings" on a copy of this record; on OK the copy is taken over
    // (not the mode, which the dialog only shows; grouping is 1 in mode 1) and the answer is true.
    bool Edit();

    // Version byte 2, the offsets, mode and grouping as bytes, the offset direction from version 1,
    // the output limits from version 2, then the thinning record. Fields an older record lacks
    // keep their values.
    void Serialize(CArchive& ar) override;

    double m_dSurfaceOffset = 0.0;
    double m_dEdgeOffset = 0.0;
    CloudThinner m_thinning;
    int m_nMode = 0;
    int m_nGrouping = separatePerFace;
    int m_nOffsetDirection = both;
    BOOL m_bEnforceMaxPoints = 0;
    DWORD m_nMaxPointsPerFace = 0;
};
