#pragma once
// A live read-out of an instrument, base of every watch kind. Only the settings are stored: the
// record serves the templates of watch configurations and the copying of items.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class WatchItem : public CObject
{
    DECLARE_SERIAL(WatchItem)
public:
    enum CoordinateMode { cartesian = 0, cylindrical = 1, spherical = 2 };

    WatchItem() = default;
    WatchItem(const WatchItem&) = delete;
    WatchItem& operator=(const WatchItem&) = delete;
    ~WatchItem() override = default;

    // Version byte 0, coordinate mode, tolerance, tolerance switch; each kind appends its part.
    void Serialize(CArchive& ar) override;

    CString m_strName;
    double m_dTolerance = 0.0;
    BOOL m_bToleranceOn = 0;
    int m_nCoordinateMode = cartesian;

protected:
    // The version byte 0 that each kind writes for its own part; read and not used.
    static void SerializeKindVersion(CArchive& ar);
};
