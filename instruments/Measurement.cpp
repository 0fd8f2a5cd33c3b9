/*
 * Implements what the measurement kinds share: storage, names and reference of the observed point,
 * offsets, time and report texts. Incoming data arrives in two steps, SetFromPacket for names,
 * offsets and weather, and SetFromMeasData for time and probing direction. The point is held
 * twice, as names and as an index reference, and the upkeep methods at the end adjust the
 * reference when the job's items are removed, moved or reordered. The owning instrument is a plain
 * pointer that may be null; document access and the world probing direction depend on it.
 */
#include "instruments/Measurement.h"

#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/files/MergeHelper.h"
#include "instruments/Instrument.h"
#include "objects/TargetRemoval.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CTime.h"

#include <ctime>

IMPLEMENT_SERIAL(Measurement, CObject, 0)

Measurement::Measurement()
    : m_time(CTime::GetCurrentTime().GetTime()), m_targetRef(CollectionIndex(-1), BlobIndex(-1), TargetIndex(-1))
{
}

void Measurement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The order written here is the file format. A new field goes at the end with a higher
        // kVersion and a matching version test in the reading branch, or existing files no longer
        // read.
        ar << kVersion << m_groupName << m_targetName << m_active << m_time << m_user << m_drawMe << DWORD(m_color)
           << m_planarOffset;
        m_weather.Serialize(ar);
        ar << m_radialOffset << m_collectionName;
        m_info.Serialize(ar);
        m_probingDirection.Serialize(ar);
        m_targetRef.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_groupName >> m_targetName >> m_active;
    // Versions before 7 stored the time as text. If that text does not parse, the time set by the
    // constructor stays.
    if (version >= 7) {
        ar >> m_time;
    } else {
        CString text;
        ar >> text;
        SetTimeFromText(text);
    }
    DWORD color;
    ar >> m_user >> m_drawMe >> color;
    m_color = color;
    if (version >= 1)
        ar >> m_planarOffset;
    // Versions 2 to 5 held one info string at this place in the stream; it becomes a list with a
    // single line. From version 6 on, the whole list is read further down, after the collection
    // name.
    if (version >= 2 && version <= 5) {
        CString info;
        ar >> info;
        m_info.RemoveAll();
        m_info.Add(info);
    }
    if (version >= 3)
        m_weather.Serialize(ar);
    if (version >= 4)
        ar >> m_radialOffset;
    if (version >= 5)
        ar >> m_collectionName;
    if (version >= 6)
        m_info.Serialize(ar);
    // Older files end before these fields, which then keep their defaults; the target reference
    // stays at -1 for all its indexes, so the point is known by its names alone.
    if (version >= 8)
        m_probingDirection.Serialize(ar);
    if (version >= 9)
        m_targetRef.Serialize(ar);
}

// The base record has no observation values, so this and the other empty methods do nothing until
// a kind overrides them.
void Measurement::SetToPoint(const Vector&) {}

void Measurement::FillMeasData(VXIPMeasData&) const {}

void Measurement::SetFromPacket(const VXIPMeasurement& packet)
{
    SetNames(packet.m_collection, packet.m_group, packet.m_target);
    m_info = packet.m_info;
    CTDoc* document = GetDocument();
    // Packet offsets are in inches. Without an owner or a document no unit is known, and the
    // factor 1 leaves them in inches.
    double factor = document ? document->InchesToUnitsFactor() : 1.0;
    m_planarOffset = packet.m_planarOffset * factor;
    m_radialOffset = packet.m_radialOffset * factor;
    m_weather = packet.m_weather;
    // Without an owner the previous user name is kept.
    if (m_instrument)
        m_user = m_instrument->GetInterfaceUserName();
}

void Measurement::SetFromMeasData(const VXIPMeasData& data)
{
    m_time = data.m_time;
    m_probingDirection = data.m_probingDirection;
}

void Measurement::CopyFrom(const Measurement& other)
{
    SetNames(other.m_collectionName, other.m_groupName, other.m_targetName);
    m_targetRef = other.m_targetRef;
    m_instrument = other.m_instrument;
    m_planarOffset = other.m_planarOffset;
    m_radialOffset = other.m_radialOffset;
    m_drawMe = other.m_drawMe;
    m_color = other.m_color;
    m_active = other.m_active;
    m_time = other.m_time;
    m_user = other.m_user;
    m_info = other.m_info;
    m_probingDirection = other.m_probingDirection;
}

bool Measurement::Edit()
{
    return false;
}

void Measurement::ScaleLengths(double factor)
{
    m_planarOffset *= factor;
    m_radialOffset *= factor;
}

bool Measurement::GetPointingErrors(double& angular, double& linear) const
{
    angular = 0.0;
    linear = 0.0;
    return false;
}

bool Measurement::GetProbingVector(Vector& direction) const
{
    // The direction is stored in the instrument's axes. Only the rotation of the placement is
    // applied, since moving the instrument does not change a direction; on false the argument is
    // left untouched.
    if (!m_probingDirection.IsValid() || !m_instrument)
        return false;
    direction = m_instrument->GetPlacement().MultiplyRot(m_probingDirection.GetDirection());
    return true;
}

void Measurement::SaveReading() {}
void Measurement::PerturbReading() {}
void Measurement::RestoreReading() {}

void Measurement::GetListText(CString& text) const
{
    text.AppendFormat(" %s %s %s (%s)", GetTimeText(), BKWLang.Get("by"), m_user,
                      BKWLang.Get(IsActive() ? "Use" : "Ignore"));
}

void Measurement::GetReportFields(double values[3], CString& time, CString& user, CString& active, int& xyz) const
{
    values[0] = values[1] = values[2] = 0.0;
    time.Empty();
    user.Empty();
    active = BKWLang.Get(IsActive() ? "Yes" : "No");
    xyz = 0;
}

CTDoc* Measurement::GetDocument() const
{
    return m_instrument ? m_instrument->GetDocument() : nullptr;
}

CString Measurement::GetTimeText() const
{
    return CTime(m_time).Format("%m/%d/%y %H:%M:%S");
}

bool Measurement::SetTimeFromText(const CString& text)
{
    std::tm fields{};
    // A null result means that the text does not match; anything after the seconds is ignored.
    // Two-digit years from 69 to 99 fall in the 1900s, those from 00 to 68 in the 2000s.
    const char* end = strptime(text.GetString(), "%m/%d/%y %H:%M:%S", &fields);
    if (!end)
        return false;
    // A negative value lets mktime work out whether daylight saving time applied on that date; the
    // zero from the initialisation would shift summer times by an hour.
    fields.tm_isdst = -1;
    std::time_t time = std::mktime(&fields);
    if (time == std::time_t(-1))
        return false;
    m_time = time;
    return true;
}

bool Measurement::GetWeather(WeatherMan& weather) const
{
    if (!m_weather.AnyValid())
        return false;
    weather = m_weather;
    return true;
}

void Measurement::SetNames(const CString& collection, const CString& group, const CString& target)
{
    m_collectionName = collection;
    m_groupName = group;
    m_targetName = target;
}

void Measurement::GetDetailLines(CStringArray& lines) const
{
    // Each entry takes two lines, the title and then the value behind a tab.
    auto add = [&lines](const CString& title, const CString& value) {
        lines.Add(title);
        lines.Add("\t" + value);
    };
    add("Instrument:", m_instrument ? m_instrument->GetFullName() : CString());
    CTDoc* document = GetDocument();
    // A valid reference gives the target's name from the document; otherwise the record's own
    // names are joined, as in "A::Default::P1".
    const bool linked = document && document->GetDatabase().IsValidTargetRef(m_targetRef);
    add("Target:", linked ? document->GetTargetName(m_targetRef)
                          : m_collectionName + "::" + m_groupName + "::" + m_targetName);
    add("Time:", GetTimeText());
    add("User:", m_user);
    lines.Add("Info:");
    for (INT_PTR i = 0; i < m_info.GetSize(); ++i)
        lines.Add("\t" + m_info[i]);
    CString weather = m_weather.GetSummary();
    if (!weather.IsEmpty())
        add("Weather:", weather);
    Vector direction;
    if (GetProbingVector(direction)) {
        // GetProbingVector answers in world axes; the inverse of the working transform turns the
        // vector into the working frame.
        if (document)
            direction = document->GetWorkingTransform().GetInverse().MultiplyRot(direction);
        lines.Add("Probing Vector (in Working):");
        CString line;
        line.Format("\tX = %.3f", direction.x);
        lines.Add(line);
        line.Format("\tY = %.3f", direction.y);
        lines.Add(line);
        line.Format("\tZ = %.3f", direction.z);
        lines.Add(line);
    }
}

bool Measurement::OnCollectionRemoved(const CollectionRef& removed)
{
    return m_targetRef.AdjustForRemovedCollection(removed);
}

bool Measurement::OnObjectRemoved(const BlobRef& removed)
{
    return m_targetRef.AdjustForRemovedItem(removed);
}

bool Measurement::OnTargetRemoved(const TargetRemoval& removed)
{
    return removed.Adjust(m_targetRef);
}

void Measurement::OnObjectMoved(const BlobRef& from, const BlobRef& to, const CString& newCollectionName)
{
    // Calls the BlobRef comparison explicitly, so the target index plays no part: records of any
    // target in the moved object follow it. Group and target names stay the same, and only the
    // collection name changes.
    if (m_targetRef.BlobRef::operator!=(from))
        return;
    m_targetRef.Replace(from, to);
    m_collectionName = newCollectionName;
}

void Measurement::OnTargetIndexChanged(const TargetRef& target, const TargetIndex& other)
{
    m_targetRef.AdjustForSwappedTargets(target, other);
}

void Measurement::OnCollectionOrderChanged(MergeHelper& tables)
{
    // The reference and the name are stored separately, so both are converted to keep them on the
    // same collection.
    tables.ConvertCollectionRef(m_targetRef);
    tables.ConvertCollectionName(m_collectionName);
}
