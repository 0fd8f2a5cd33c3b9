#include "tools/plate_inspection/InspectionChecks.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/DatumMaterialPair.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTDimension.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTSizeChecks.h"
#include "objects/Container.h"
#include "tools/plate_inspection/InspectionPart.h"

namespace inspection
{

namespace
{

constexpr int kMaximumMaterial = 1;

// The letter of a datum plane, the name of a bore: its nominal group's name.
std::string ShortName(const PartFeature& feature)
{
    return feature.nominals.name;
}

BlobRef AddMeasuredGroup(Collection& collection, const PartFeature& feature)
{
    auto* group = new Container;
    group->SetName(MeasuredGroup(feature.nominals.name).c_str());
    collection.GetBlobs().Add(group);
    return group->GetRef();
}

GDTFeaturePlane* PlaneFeature(const PartFeature& feature)
{
    auto* plane = new GDTFeaturePlane;
    plane->SetName(feature.name.c_str());
    plane->SetPlane(feature.point, feature.direction);
    return plane;
}

GDTFeatureCylinder* BoreFeature(const PartFeature& feature)
{
    auto* bore = new GDTFeatureCylinder;
    bore->SetName(feature.name.c_str());
    bore->SetCylinder(feature.point - feature.direction * kPlateThickness, feature.direction, feature.diameter / 2,
                      kPlateThickness);
    return bore;
}

DatumBase* AddDatum(Collection& collection, const PartFeature& feature, const BlobRef& measured)
{
    auto* datum = new DatumBase;
    datum->SetName(ShortName(feature).c_str());
    datum->SetFeature(PlaneFeature(feature));
    datum->GetMeasuredPoints().AddGroup(measured);
    collection.GetDatums().Add(datum);
    return datum;
}

void AddFlatness(Collection& collection, const PartFeature& feature, const BlobRef& measured)
{
    auto* check = new GDTCheckFlatness;
    check->SetName(("Flatness " + ShortName(feature)).c_str());
    check->SetTolerance(kFlatnessTolerance);
    check->GetFeatures().Add(PlaneFeature(feature));
    check->GetMeasuredPoints().AddGroup(measured);
    collection.GetFeatureChecks().Add(check);
}

// The bore's size; its smallest size is the maximum material condition its position check refers to.
void AddDiameter(Collection& collection, const PartFeature& feature, const BlobRef& measured)
{
    auto* check = new GDTCheckDiameter;
    check->SetName(("Diameter " + ShortName(feature)).c_str());
    auto* limits = new GDTDimensionLimit;
    limits->m_minValue = feature.diameter;
    limits->m_maxValue = feature.diameter + kDiameterTolerance;
    check->SetDimension(limits);
    check->GetFeatures().Add(BoreFeature(feature));
    check->GetMeasuredPoints().AddGroup(measured);
    collection.GetFeatureChecks().Add(check);
}

void AddPosition(Collection& collection, const PartFeature& feature, const BlobRef& measured,
                 const std::vector<DatumBase*>& datums)
{
    auto* check = new GDTCheckTruePosition;
    check->SetName(("Position " + ShortName(feature)).c_str());
    check->SetTolerance(kPositionTolerance);
    check->GetZone().SetKind(1); // cylindrical
    check->GetMaterialModifier().SetKind(kMaximumMaterial);
    for (size_t tier = 0; tier < datums.size(); ++tier)
        check->GetDatums().GetTier(int(tier)).GetPairs().Add(
            new DatumMaterialPair(datums[tier]->GetDatumRef(), MCM(0)));
    check->GetFeatures().Add(BoreFeature(feature));
    check->GetMeasuredPoints().AddGroup(measured);
    collection.GetFeatureChecks().Add(check);
}

} // namespace

std::string MeasuredGroup(const std::string& nominalGroup)
{
    return nominalGroup + " Measured";
}

void AddGdt(CTDoc& doc)
{
    Collection& collection = *doc.GetDatabase().GetActiveCollection();
    std::vector<DatumBase*> datums;
    for (const PartFeature& feature : Features()) {
        const BlobRef measured = AddMeasuredGroup(collection, feature);
        if (feature.shape == FeatureShape::Plane) {
            datums.push_back(AddDatum(collection, feature, measured));
            if (datums.size() == 1)
                AddFlatness(collection, feature, measured);
        } else {
            AddDiameter(collection, feature, measured);
            AddPosition(collection, feature, measured, datums);
        }
    }
}

} // namespace inspection
