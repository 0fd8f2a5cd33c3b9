#pragma once
// A calibrated artefact: two points, named by collection, group and point, with a known distance.
#include "platform/core/CObject.h"
#include "objects/TargetRef.h"
#include "platform/core/CString.h"

class VXIPScaleBar;

class ScaleBar : public CObject
{
    DECLARE_SERIAL(ScaleBar)
public:
    ScaleBar() = default;
    ScaleBar(const ScaleBar& other) : CObject() { *this = other; }
    ScaleBar& operator=(const ScaleBar& other);
    ~ScaleBar() override = default;
    bool operator==(const ScaleBar& other) const;

    // Multiplies the length and the uncertainty.
    void ScaleLengths(double factor);
    // The six names, the length and the uncertainty of the packet, lengths as sent (inches).
    void SetFromPacket(const VXIPScaleBar& packet);

    // Version byte 2, the begin and end group and point names, length, uncertainty, the begin and
    // end collection names; the uncertainty from version 1, the collections from version 2.
    void Serialize(CArchive& ar) override;

    CString m_strBeginCollection; // empty: the active collection
    CString m_strBeginGroup = "Undefined";
    CString m_strBeginPoint = "A";
    CString m_strEndCollection;
    CString m_strEndGroup = "Undefined";
    CString m_strEndPoint = "B";
    double m_dLength = 64.0;
    double m_dUncertainty = 0.0; // 0: no uncertainty

    // Not stored: set by ScaleBarWrapper::RecomputeMeasuredLengths when both end points exist.
    bool m_bMeasured = false;
    TargetRef m_beginRef;
    TargetRef m_endRef;
    double m_dMeasuredLength = 0.0;
};
