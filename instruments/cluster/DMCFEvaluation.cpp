// DMCF: a measured cluster point compensated for temperature and evaluated against its nominal.
#include "instruments/cluster/DMCF.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/cluster/ClusterFile.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The form must hold exactly two %s, filled with the group's measurement ID and then the point's
// description; the form is translated before it is filled.
CString GroupPointMessage(const char* form, const TMeas& group, const TPoint& point)
{
    CString text;
    text.Format(BKWLang.Get(form), group.m_MeasurementID.GetString(), point.m_Description.GetString());
    return text;
}

bool IsNamed(const CString& text, const char* name)
{
    return StringHelper::NameCompare(text, name) != FALSE;
}

// The reflector's offset from the surface that the adapter stands for.
double AdapterOffset(const TAdapters& adapter, const TPoint& point)
{
    if (IsNamed(adapter.m_Type, "SMR"))
        return point.m_TargetOffset;
    // The sign is turned round: a base X of 0.25 gives an offset of -0.25.
    if (IsNamed(adapter.m_Type, "SHIFT"))
        return -adapter.m_BaseX;
    // Other adapter types, the 2-point and 3-point ones among them, are evaluated without an
    // offset.
    return 0.0;
}
} // namespace

// Reads m_measuredPosition and writes m_workingPosition, so it can be repeated at another
// temperature without one correction building on the last. On failure neither the working position
// nor the stored temperature changes.
bool DMCF::CompensateTemperature(double temperature, double coefficient, int group, int point)
{
    if (!IsValidPoint(group, point))
        return false;
    const TMeas& measurement = *m_cluster.m_Measurements[group];
    TPoint& target = *measurement.m_points[point];
    CString message;
    if (measurement.m_FrameName.IsEmpty()) {
        message.Format(BKWLang.Get("Temperature axis frame is blank!\nMeasurement ID '%s'\nContact Administrator."),
                       measurement.m_MeasurementID.GetString());
        AfxMessageBox(message);
        return false;
    }
    Collection* collection = GetActiveCollection();
    BlobIndex frame;
    if (!collection || !collection->GetBlobs().FindByName(measurement.m_FrameName, frame, RUNTIME_CLASS(Frame))) {
        message.Format(
            BKWLang.Get("Temperature axis frame, '%s' not found.\nMeasurement ID '%s'\nContact Administrator."),
            measurement.m_FrameName.GetString(), measurement.m_MeasurementID.GetString());
        AfxMessageBox(message);
        return false;
    }
    // Only the frame's origin matters, as the fixed point of the scaling; its rotation is not
    // used. With a coefficient of 0.0000131, a part at 78 degrees is 10 above the reference, which
    // makes about 0.0131 over a distance of 100 from the origin.
    const Vector origin = collection->GetBlobs().GetAt(frame)->GetTranslation();
    CTDoc::ThermalScalePoint(origin, target.m_measuredPosition, temperature, kReferenceTemperature, coefficient,
                             target.m_workingPosition);
    target.m_Temperature = temperature;
    return true;
}

// Works on m_workingPosition, so CompensateTemperature has to run first. The processed flags are
// set only at the end, after the deviation is stored; a failure leaves them as they were.
bool DMCF::EvaluatePoint(int group, int point, CString& error)
{
    if (!IsValidPoint(group, point)) {
        error.Format(BKWLang.Get("Error Processing GD&T - See Administrator (%s::%s)"), "", "");
        return false;
    }
    const TMeas& measurement = *m_cluster.m_Measurements[group];
    TPoint& target = *measurement.m_points[point];
    // Filled in beforehand so that a failing deviation call that writes no text still leaves a
    // message naming the group and point. The text also remains after success, so callers must go
    // by the return value.
    error = GroupPointMessage("Error Processing GD&T - See Administrator (%s::%s)", measurement, target);
    const Vector actual = target.m_workingPosition;
    target.m_ActualX = actual.x;
    target.m_ActualY = actual.y;
    target.m_ActualZ = actual.z;

    const TAdapters* adapter = m_cluster.FindAdapter(target.m_Adapter);
    if (!adapter) {
        error = GroupPointMessage("Error Processing GD&T - Unrecognized Adapter, See Administrator (%s::%s)", measurement,
                        target);
        return false;
    }
    const double offset = AdapterOffset(*adapter, target);

    Vector deviation;
    double magnitude = 0;
    const CString& kind = measurement.m_FeatureType;
    if (IsNamed(kind, "SURFACE") || IsNamed(kind, "PLANE") || IsNamed(kind, "LINE")) {
        // A point's own component takes precedence; the group's is used only when the point names
        // none.
        const CString nominal = target.m_ComponentID.IsEmpty() ? measurement.m_ComponentID : target.m_ComponentID;
        Vector corrected;
        const bool evaluated =
            IsNamed(kind, "SURFACE")
                ? m_document.DeviationFromSurface(actual, nominal, offset, deviation, magnitude, corrected, error)
            : IsNamed(kind, "PLANE")
                ? m_document.DeviationFromPlane(actual, nominal, offset, deviation, magnitude, corrected, error)
                : m_document.DeviationFromLine(actual, nominal, offset, deviation, magnitude, corrected, error);
        if (!evaluated)
            return false;
        Collection* collection = GetActiveCollection();
        BlobIndex shifted;
        // The corrected point is also put in the job for a SHIFT adapter, provided the group
        // already exists there; it is not created here. Point "P4" with a base X of 0.25 is named
        // "P4-shifted(-0.2500)".
        if (IsNamed(adapter->m_Type, "SHIFT") && collection &&
            collection->GetBlobs().FindGroup(measurement.m_MeasurementID, shifted)) {
            CString name;
            name.Format("%s-shifted(%.4f)", target.m_Description.GetString(), offset);
            static_cast<Container*>(collection->GetBlobs().GetAt(shifted))->AddTarget(corrected, name, 0.0);
        }
        // For these three types the corrected point replaces the actual one. The working position
        // is left alone, so evaluating again does not apply the offset twice.
        target.m_ActualX = corrected.x;
        target.m_ActualY = corrected.y;
        target.m_ActualZ = corrected.z;
    } else if (IsNamed(kind, "POINT")) {
        // The offset plays no part for a POINT. An actual of (10.003, 5, 2.004) against a nominal
        // of (10, 5, 2) gives the deviation (0.003, 0, 0.004) and the magnitude 0.005.
        deviation = actual - Vector(target.m_NominalX, target.m_NominalY, target.m_NominalZ);
        magnitude = deviation.Length();
    } else {
        error = GroupPointMessage("Error Processing GD&T - Unrecognized FeatureType, See Administrator (%s::%s)", measurement,
                        target);
        return false;
    }
    target.m_GDTX = deviation.x;
    target.m_GDTY = deviation.y;
    target.m_GDTZ = deviation.z;
    target.m_GDTMag = magnitude;
    // EvaluateSession picks its points by this flag.
    target.m_resultFlag = 1;
    m_cluster.m_Processed = 1;
    return true;
}

void DMCF::EvaluateSession(double temperature, double coefficient)
{
    for (int group = 0; group < int(m_cluster.m_Measurements.GetSize()); ++group) {
        const TMeas& measurement = *m_cluster.m_Measurements[group];
        CString compensatedGroup;
        // The temperature is rounded to one decimal, so group "WING" at 72.5 becomes
        // "WING-TC(72.5F)", and sessions at different tenths go to different groups.
        compensatedGroup.Format("%s-TC(%2.1fF)", measurement.m_MeasurementID.GetString(), temperature);
        for (int point = 0; point < int(measurement.m_points.GetSize()); ++point) {
            const TPoint& target = *measurement.m_points[point];
            // Points that have not been evaluated successfully before are left out, so unmeasured
            // ones do not reach the job.
            if (!target.m_resultFlag)
                continue;
            CompensateTemperature(temperature, coefficient, group, point);
            CString error;
            if (!EvaluatePoint(group, point, error)) {
                AfxMessageBox(error);
                continue;
            }
            TargetRef added;
            m_document.AddTargetInActive(added, compensatedGroup, target.m_Description,
                                         Vector(target.m_ActualX, target.m_ActualY, target.m_ActualZ));
        }
    }
}
