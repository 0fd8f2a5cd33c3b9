#pragma once
// A measuring adapter of the measurement cluster: measured at two or three positions, it gives with its
// base offsets and angles the location it stands for. Points name it by AdapterID. Stored in the
// cluster file under the class name "TAdapters"; as a record set, a row of the table "[dbo].[Adapters]"
// of the site's adapter data source (the setting kAdapterDataSource).
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"
#include "reports/outputs/database/CRecordset.h"

class TAdapters : public CRecordset
{
    DECLARE_SERIAL(TAdapters)
public:
    // The settings section and entry naming the site's adapter data source.
    static constexpr const char* kSettingsSection = "Cluster";
    static constexpr const char* kAdapterDataSource = "Adapter Data Source";

    explicit TAdapters(CDatabase* database = nullptr);
    void Serialize(CArchive& ar) override;
    void CopyFrom(const TAdapters& other);

    // "ODBC;DSN=" and the site's adapter data source.
    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override { return "[dbo].[Adapters]"; }
    // The fifteen fields in their order, AdapterID a text of at most 255 characters.
    void DoFieldExchange(CFieldExchange* exchange) override;

    // Two-point adapters: the tip |BaseX| beyond the first point, away from the second.
    bool ExtendPoint(const Vector& first, const Vector& second, Vector& tip) const;
    // Three-point adapters: the location of the base, from the frame of the three measured points.
    bool LocateFromThreePoints(const Vector& first, const Vector& second, const Vector& third, Vector& location) const;
    // The adapter placed by the transform: kind 1 its base, 2 its first point, 3 its second point; another
    // kind leaves the point unchanged.
    bool GetAdapterPoint(const Transform& transform, int kind, Vector& point) const;

    CString m_AdapterID;
    CString m_Type; // "SMR", "SMRCENTER", "SPHERE", "SHIFT", "2POINT", "2POINTSP", "3POINT", "3POINTSP"
    CString m_Description;
    double m_BaseX = 0;
    double m_BaseY = 0;
    double m_BaseZ = 0;
    double m_BaseRX = 0;
    double m_BaseRY = 0;
    double m_BaseRZ = 0;
    double m_P1X = 0;
    double m_P1Y = 0;
    double m_P1Z = 0;
    double m_P2X = 0;
    double m_P2Y = 0;
    double m_P2Z = 0;

private:
    Transform BaseTransform() const;
};
