#pragma once
// Base of every measurement record: one observation of one point by one instrument. A record names its
// point by collection, group and target name and holds a reference to it once bound; element 0 of an
// instrument's records is its live record.
#include "objects/TargetRef.h"
#include "olmarek/ProbingDirection.h"
#include "olmarek/WeatherMan.h"
#include "platform/core/Arrays.h"

class CTDoc;
class Instrument;
class MergeHelper;
class TargetRemoval;
class VXIPMeasData;
class VXIPMeasurement;

class Measurement : public CObject
{
    DECLARE_SERIAL(Measurement)
public:
    static constexpr BYTE kVersion = 9;
    static constexpr COLORREF kDefaultColor = 0x00FF0000;

    // A new record takes the current time.
    Measurement();
    Measurement(const Measurement&) = delete;
    Measurement& operator=(const Measurement&) = delete;
    ~Measurement() override = default;

    // Version byte 9 and the fields; older versions read what they hold.
    void Serialize(CArchive& ar) override;

    // Makes the record describe an observation of a world point.
    virtual void SetToPoint(const Vector& point);
    // Writes the observation into packet data.
    virtual void FillMeasData(VXIPMeasData& data) const;
    // Names, info lines, offsets (converted from inches), weather and the owner's interface user name.
    virtual void SetFromPacket(const VXIPMeasurement& packet);
    // Time and probing direction; the kinds add their observation values.
    virtual void SetFromMeasData(const VXIPMeasData& data);
    // Names, point reference, owner, offsets, draw flag, colour, active flag, time, user, info lines and
    // probing direction of a record of the same kind; the weather is not copied.
    virtual void CopyFrom(const Measurement& other);
    // Opens the record's edit dialog; true when the point must be recomputed.
    virtual bool Edit();
    // A change of the job's length unit.
    virtual void ScaleLengths(double factor);
    virtual bool GetPointingErrors(double& angular, double& linear) const;
    // The probing direction in world axes; false without a direction or an owner.
    virtual bool GetProbingVector(Vector& direction) const;
    // The steps of an uncertainty simulation: keep the observation, replace it by the kept one plus
    // noise, put the kept one back.
    virtual void SaveReading();
    virtual void PerturbReading();
    virtual void RestoreReading();
    // Appends " <time> by <user> (Use|Ignore)".
    virtual void GetListText(CString& text) const;
    // One row of the observations report: three values, time and user texts, "Yes"/"No" of the active
    // flag, and whether the values are X, Y, Z.
    virtual void GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const;

    CTDoc* GetDocument() const;
    // "%m/%d/%y %H:%M:%S" in local time.
    CString GetTimeText() const;
    // Takes a time of that form; false (time kept) when the text does not read as one.
    bool SetTimeFromText(const CString& text);
    // Copies the weather out; false when it holds no valid reading.
    bool GetWeather(WeatherMan& weather) const;
    void SetOffsets(double planar, double radial)
    {
        m_planarOffset = planar;
        m_radialOffset = radial;
    }
    // The lines of the record's details: instrument, target, time, user, info, weather and probing
    // vector.
    void GetDetailLines(CStringArray& lines) const;

    // Reference upkeep of the bound point, called by the instrument's record list. Each returns true when
    // the record's point lay inside the removed item.
    bool OnCollectionRemoved(const CollectionRef& removed);
    bool OnObjectRemoved(const BlobRef& removed);
    bool OnTargetRemoved(const TargetRemoval& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to, const CString& newCollectionName);
    void OnTargetIndexChanged(const TargetRef& target, const TargetIndex& other);
    void OnCollectionOrderChanged(MergeHelper& tables);

    Instrument* GetInstrument() const { return m_instrument; }
    void SetInstrument(Instrument* instrument) { m_instrument = instrument; }
    const CString& GetCollectionName() const { return m_collectionName; }
    void SetCollectionName(const CString& name) { m_collectionName = name; }
    const CString& GetGroupName() const { return m_groupName; }
    void SetGroupName(const CString& name) { m_groupName = name; }
    const CString& GetTargetName() const { return m_targetName; }
    void SetTargetName(const CString& name) { m_targetName = name; }
    void SetNames(const CString& collection, const CString& group, const CString& target);
    const TargetRef& GetTargetRef() const { return m_targetRef; }
    void SetTargetRef(const TargetRef& target) { m_targetRef = target; }
    double GetPlanarOffset() const { return m_planarOffset; }
    double GetRadialOffset() const { return m_radialOffset; }
    bool GetDrawMe() const { return m_drawMe != 0; }
    void SetDrawMe(bool draw) { m_drawMe = draw ? 1 : 0; }
    COLORREF GetColor() const { return m_color; }
    void SetColor(COLORREF color) { m_color = color; }
    bool IsActive() const { return m_active != 0; }
    void SetActive(bool active) { m_active = active ? 1 : 0; }
    LONGLONG GetTime() const { return m_time; }
    void SetTime(LONGLONG time) { m_time = time; }
    const CString& GetUser() const { return m_user; }
    void SetUser(const CString& user) { m_user = user; }
    CStringArray& GetInfoLines() { return m_info; }
    const CStringArray& GetInfoLines() const { return m_info; }
    const WeatherMan& GetWeatherRecord() const { return m_weather; }
    const ProbingDirection& GetProbingDirection() const { return m_probingDirection; }

protected:
    CString m_collectionName;
    CString m_groupName = "Default";
    CString m_targetName = "Undefined";
    Instrument* m_instrument = nullptr;
    double m_planarOffset = 0.0;
    double m_radialOffset = 0.0;
    BYTE m_drawMe = 1;
    COLORREF m_color = kDefaultColor;
    BYTE m_active = 1;
    LONGLONG m_time;
    CString m_user;
    CStringArray m_info;
    TargetRef m_targetRef;
    WeatherMan m_weather;
    ProbingDirection m_probingDirection;
};
