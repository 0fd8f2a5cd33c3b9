#include "tools/plate_inspection/InspectionSummary.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/measuring/CollectionInstruments.h"
#include "gdt/GDTCheckBase.h"
#include "gdt/GDTCheckTruePosition.h"
#include "instruments/Instrument.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "tools/plate_inspection/InspectionChecks.h"
#include "tools/plate_inspection/InspectionPart.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>

namespace inspection
{

namespace
{

constexpr double kDegrees = 180.0 / std::numbers::pi;

template <class Kind> Kind* Object(CTDoc& doc, const std::string& name)
{
    BlobRef found;
    return doc.FindObjectInActiveCollection(name.c_str(), Kind::GetThisClass(), found)
               ? dynamic_cast<Kind*>(doc.GetDatabase().GetBlob(found))
               : nullptr;
}

// Peak to valley of the measured points of the feature about its fitted plane, in millimetres.
double PlaneForm(CTDoc& doc, const PartFeature& feature, const Plane& plane, double toMillimetres)
{
    auto* group = Object<Container>(doc, MeasuredGroup(feature.nominals.name));
    if (!group || group->GetTargets().GetSize() == 0)
        return std::numeric_limits<double>::quiet_NaN();
    double low = std::numeric_limits<double>::max(), high = -low;
    const ContainerTargetArray& targets = group->GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i) {
        const double distance = plane.SignedDistance(*targets.GetAt(i)->GetPosition());
        low = std::min(low, distance);
        high = std::max(high, distance);
    }
    return (high - low) * toMillimetres;
}

void PrintPlane(CTDoc& doc, const PartFeature& feature, std::ostream& out, double toMillimetres)
{
    auto* plane = Object<Plane>(doc, feature.name);
    Vector normal, centre;
    if (!plane || !plane->GetDirection(normal) || !plane->GetCenter(centre)) {
        out << "  " << std::left << std::setw(9) << feature.name << " not fitted\n";
        return;
    }
    if (normal.Dot(feature.direction) < 0)
        normal = normal * -1.0;
    const double offset = (centre * toMillimetres - feature.point).Dot(feature.direction);
    const double tilt = std::acos(std::clamp(normal.Dot(feature.direction), -1.0, 1.0)) * kDegrees;
    out << "  " << std::left << std::setw(9) << feature.name << " plane     offset " << std::right
        << std::showpos << std::setw(8) << offset << std::noshowpos << " mm  tilt " << std::setw(7) << tilt
        << " deg  form " << std::setw(7) << PlaneForm(doc, feature, *plane, toMillimetres) << " mm\n";
}

void PrintBore(CTDoc& doc, const PartFeature& feature, std::ostream& out, double toMillimetres)
{
    auto* bore = Object<Cylinder>(doc, feature.name);
    Vector axis, centre;
    if (!bore || !bore->GetDirection(axis) || !bore->GetCenter(centre)) {
        out << "  " << std::left << std::setw(9) << feature.name << " not fitted\n";
        return;
    }
    // The fitted axis where it crosses the nominal point's height, against the nominal axis.
    if (axis.Dot(feature.direction) < 0)
        axis = axis * -1.0;
    const Vector at = centre * toMillimetres;
    const Vector crossing = at + axis * ((feature.point - at).Dot(feature.direction) / axis.Dot(feature.direction));
    const Vector offset = crossing - feature.point;
    const double diameter = bore->m_diameter * toMillimetres;
    out << "  " << std::left << std::setw(9) << feature.name << " bore      diameter " << std::right << std::setw(8)
        << diameter << " (" << std::showpos << diameter - feature.diameter << std::noshowpos
        << ") mm  axis off (" << offset.x << ", " << offset.y << ") mm, position " << 2 * offset.Length()
        << " mm\n";
}

// The job file keeps the measurements, not the results: each check is evaluated again from them.
void PrintChecks(CTDoc& doc, std::ostream& out)
{
    CollectionFeatureChecks& checks = doc.GetDatabase().GetActiveCollection()->GetFeatureChecks();
    out << "GD&T checks:\n";
    if (checks.GetSize() == 0)
        out << "  none\n";
    for (unsigned long i = 0; i < checks.GetSize(); ++i) {
        FeatureCheckBase* check = checks.GetAt(FeatureCheckIndex(int(i)));
        CString type, upper, lower;
        check->GetTypeName(type);
        auto* gdt = dynamic_cast<GDTCheckBase*>(check);
        if (gdt)
            gdt->GetToleranceText(upper, lower);
        check->Evaluate();
        const FeatureCheckBase::FeatureCheckStatus status = check->GetStatus();
        out << "  " << std::left << std::setw(16) << check->GetName().GetString() << std::setw(14)
            << type.GetString() << std::right;
        if (status == FeatureCheckBase::incomplete) {
            const CStringArray& messages = check->GetMessages();
            out << " not evaluated" << (messages.GetSize() ? ": " + std::string(messages[0].GetString()) : "") << "\n";
            continue;
        }
        out << " value " << std::setw(8) << (gdt ? gdt->GetMeasuredValue() : 0.0) << "  tolerance "
            << upper.Trim().GetString();
        // A position's zone with the bonus its feature's size earns: the value less twice the excess,
        // which the engine takes from the zone's radius.
        if (dynamic_cast<GDTCheckTruePosition*>(check) && gdt->HasOutOfTolerance())
            out << "  with bonus " << gdt->GetMeasuredValue() - 2 * gdt->GetOutOfTolerance();
        out << "  " << (status == FeatureCheckBase::passed ? "PASS" : "FAIL") << "\n";
    }
}

} // namespace

void PrintSummary(CTDoc& doc, std::ostream& out)
{
    const double toMillimetres = doc.UnitsToInchesFactor() * 25.4;
    out << std::fixed << std::setprecision(4);
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    out << "Instruments:\n";
    CollectionInstruments& instruments = collection.GetInstruments();
    for (unsigned long i = 0; i < instruments.GetSize(); ++i) {
        const Instrument& instrument = *instruments.GetAt(InstrumentIndex(int(i)));
        Vector translation, angles;
        instrument.GetPlacement().GetTranslationRotation(translation, angles);
        translation = translation * toMillimetres;
        out << "  " << instrument.GetFullName().GetString() << " located at (" << std::setprecision(3)
            << translation.x << ", " << translation.y << ", " << translation.z << ") mm, turned (" << angles.x
            << ", " << angles.y << ", " << angles.z << ") deg\n"
            << std::setprecision(4);
    }
    out << "Features against their nominals:\n";
    for (const PartFeature& feature : Features()) {
        if (feature.shape == FeatureShape::Plane)
            PrintPlane(doc, feature, out, toMillimetres);
        else
            PrintBore(doc, feature, out, toMillimetres);
    }
    PrintChecks(doc, out);
}

} // namespace inspection
