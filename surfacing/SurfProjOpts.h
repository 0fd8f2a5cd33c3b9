#pragma once
// Settings of the queries and projections of points onto surfaces and objects: which results
// are made (flags 1 to 4 also give the indicator style of watches and relationships), how the
// probe offset is taken, the tolerance and the result names.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class SurfProjOpts : public CObject
{
    DECLARE_SERIAL(SurfProjOpts)
public:
    SurfProjOpts() = default;
    // Empty texts and no single result, then the settings of the other.
    SurfProjOpts(const SurfProjOpts& other) : CObject() { Copy(other); }
    SurfProjOpts& operator=(const SurfProjOpts&) = delete;
    ~SurfProjOpts() override = default;

    // Copies the outputs, thickness, override, arrow, tolerance and edge settings; the prefix,
    // note and single-result flag stay.
    virtual void Copy(const SurfProjOpts& other);
    // Multiplies the three lengths: extra thickness, override value, tolerance.
    virtual void Scale(double factor);
    // Indicator style 0: the first output on, the other three vector outputs off.
    void SetDefaultStyle();
    // "Query Point To Surface Options" (indicator style and probe offset) on the options; 1 on OK.
    virtual int EditOptions();

    // Version byte 2; the edge flag and the texts from version 1, the single-result flag from 2.
    void Serialize(CArchive& ar) override;

    BOOL m_bOutput[7] = {0, 1, 0, 0, 0, 0, 0};
    BOOL m_bAddExtraThickness = 0;
    double m_dExtraThickness = 0.0;
    BOOL m_bOverrideTargetValue = 0;
    double m_dOverrideValue = 0.0;
    BOOL m_bDrawArrow = 1;
    double m_dTolerance = 0.0; // 0: none
    BOOL m_bIgnoreEdgeProjections = 0;
    CString m_strResultsPrefix;
    CString m_strOffsetsNote;
    BOOL m_bSingleResult = 0;
};
