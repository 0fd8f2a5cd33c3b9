#pragma once
// A plate in a millimetre job: datum faces A (top, z = 0), B (y = 0) and C (x = 0), and four bores
// of diameter 10 through it (z from -20 to 0) at (20, 20), (60, 20), (20, 50) and (60, 50). Each
// face and bore is measured as a point group; the bores' measured axes lie off their nominal axes
// by known amounts, the fourth bore is measured 0.08 oversize, and the whole measurement can stand
// in another place (a rigid motion). Features carry CAD face ids unless the plate is made without.
// The plate's corner, the point the coordinates above are taken from, may stand away from the origin.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "gdt/DatumBase.h"
#include "gdt/GDTBetweenChecks.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTFeatureCylinder.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFormChecks.h"
#include "gdt/GDTOrientationChecks.h"
#include "gdt/GDTSizeChecks.h"
#include "objects/Container.h"
#include "olmarek/Transform.h"

#include <cmath>
#include <string>
#include <vector>

class MeasuredPlate
{
public:
    static constexpr double kRadius = 5.0;
    struct Bore {
        double x, y;           // nominal axis
        double dx, dy;         // measured axis offset
        double oversize = 0.0; // measured diameter less the nominal 10
    };
    // Position values 0, 0.1, 0.2 and 0.3 (twice the axis offset).
    static std::vector<Bore> Bores()
    {
        return {{20, 20, 0, 0}, {60, 20, 0.03, -0.04}, {20, 50, -0.06, 0.08}, {60, 50, 0.09, 0.12, 0.08}};
    }

    explicit MeasuredPlate(CTDoc& doc, const Transform& placement = Transform(), bool withFaceIds = true,
                           const Vector& corner = Vector(0, 0, 0))
        : doc(doc), placement(placement), withFaceIds(withFaceIds), corner(corner)
    {
        doc.m_nUnits = 2; // millimetres, the engine's own unit
        collection = doc.GetDatabase().GetActiveCollection();
        MeasureFace("A", {0, 0, 1}, [](double u, double v) { return Vector(5 + 10 * u, 5 + 10 * v, 0); });
        MeasureFace("B", {0, -1, 0}, [](double u, double v) { return Vector(5 + 10 * u, 0, -2 - 2 * v); });
        MeasureFace("C", {-1, 0, 0}, [](double u, double v) { return Vector(0, 5 + 10 * u, -2 - 2 * v); });
        const std::vector<Bore> bores = Bores();
        for (size_t b = 0; b < bores.size(); ++b)
            MeasureBore("Bore" + std::to_string(b + 1), bores[b]);
    }

    // A datum on the plane feature of the face, its measured points associated.
    DatumBase* AddDatum(const char* face)
    {
        auto* datum = new DatumBase;
        datum->SetName(face);
        auto* feature = new GDTFeaturePlane;
        const Face& f = faces.at(face[0] - 'A');
        feature->SetPlane(corner, f.normal);
        if (withFaceIds)
            feature->GetFaceIds().Add(DWORD(face[0]));
        datum->SetFeature(feature);
        datum->GetMeasuredPoints().AddGroup(f.group);
        collection->GetDatums().Add(datum);
        return datum;
    }

    // A position check of the bores (the first `count`) in the named datums (primary first), with
    // every bore's group measured; the check is added to the collection.
    GDTCheckTruePosition* AddPositionCheck(const char* name, double tolerance, const std::vector<DatumBase*>& datums,
                                           size_t count = 4)
    {
        std::vector<size_t> first;
        for (size_t b = 0; b < count; ++b)
            first.push_back(b);
        return AddPositionCheckOfBores(name, tolerance, datums, first);
    }
    // The same of the listed bores (indices from 0).
    GDTCheckTruePosition* AddPositionCheckOfBores(const char* name, double tolerance,
                                                  const std::vector<DatumBase*>& datums,
                                                  const std::vector<size_t>& which)
    {
        auto* check = new GDTCheckTruePosition;
        check->SetName(name);
        check->SetTolerance(tolerance);
        check->GetZone().SetKind(1); // cylindrical
        DatumList* tiers[3] = {&check->GetDatums().GetPrimary(), &check->GetDatums().GetSecondary(),
                               &check->GetDatums().GetTertiary()};
        for (size_t t = 0; t < datums.size(); ++t)
            tiers[t]->GetPairs().Add(new DatumMaterialPair(datums[t]->GetDatumRef(), MCM(0)));
        for (size_t b : which) {
            check->GetFeatures().Add(BoreFeature(b));
            check->GetMeasuredPoints().AddGroup(bores[b]);
        }
        collection->GetFeatureChecks().Add(check);
        return check;
    }

    // A diameter check of one bore between two limits, with the bore's measured points.
    GDTCheckDiameter* AddDiameterCheck(const char* name, double lower, double upper, size_t bore)
    {
        auto* check = new GDTCheckDiameter;
        check->SetName(name);
        auto* limits = new GDTDimensionLimit;
        limits->m_minValue = lower;
        limits->m_maxValue = upper;
        check->SetDimension(limits);
        check->GetFeatures().Add(BoreFeature(bore));
        check->GetMeasuredPoints().AddGroup(bores[bore]);
        collection->GetFeatureChecks().Add(check);
        return check;
    }

    // A flatness check of the face's plane feature with the face's measured points.
    GDTCheckFlatness* AddFlatnessCheck(const char* name, double tolerance, const char* face)
    {
        auto* check = new GDTCheckFlatness;
        check->SetName(name);
        check->SetTolerance(tolerance);
        const Face& f = faces.at(face[0] - 'A');
        auto* feature = new GDTFeaturePlane;
        feature->SetPlane(corner, f.normal);
        if (withFaceIds)
            feature->GetFaceIds().Add(DWORD(face[0]));
        check->GetFeatures().Add(feature);
        check->GetMeasuredPoints().AddGroup(f.group);
        collection->GetFeatureChecks().Add(check);
        return check;
    }

    // A fifth bore at (40, 35) whose measured axis leans `lean` per unit length towards +Y: two
    // rings of eight points square to it, 10 apart along it, so its axis needs an orientation zone
    // of 10 * lean about the Z axis.
    BlobRef MeasureLeaningBore(double lean)
    {
        Container* group = NewGroup("Bore5");
        const Vector axis(0, lean, std::sqrt(1 - lean * lean));
        const Vector e1(1, 0, 0), e2 = axis.Cross(e1);
        for (int ring = 0; ring < 2; ++ring)
            for (int k = 0; k < 8; ++k) {
                const double angle = k * M_PI / 4;
                const Vector at = corner + Vector(40, 35, -20) + axis * (5.0 + 10.0 * ring) +
                                  (e1 * std::cos(angle) + e2 * std::sin(angle)) * kRadius;
                group->AddTarget(placement * at, ("Bore5_" + std::to_string(8 * ring + k)).c_str(), 0.0);
            }
        return group->GetRef();
    }

    // An orientation check of the nominal fifth bore (axis along Z) in `datum`, measured by `group`.
    template <class Check>
    Check* AddOrientationCheck(const char* name, double tolerance, int zone, DatumBase* datum, const BlobRef& group)
    {
        auto* check = new Check;
        check->SetName(name);
        check->SetTolerance(tolerance);
        check->GetZone().SetKind(zone);
        check->GetDatums().GetPrimary().GetPairs().Add(new DatumMaterialPair(datum->GetDatumRef(), MCM(0)));
        auto* feature = new GDTFeatureCylinder;
        feature->SetName("Bore5");
        feature->SetCylinder(corner + Vector(40, 35, -20), Vector(0, 0, 1), kRadius, 20);
        if (withFaceIds)
            feature->GetFaceIds().Add(DWORD(104));
        check->GetFeatures().Add(feature);
        check->GetMeasuredPoints().AddGroup(group);
        collection->GetFeatureChecks().Add(check);
        return check;
    }

    // A distance check from bore `origin` to bore `feature` (indices), between two limits.
    GDTCheckDistanceBetween* AddBoreDistanceCheck(const char* name, double lower, double upper, size_t origin,
                                                  size_t feature)
    {
        auto* check = new GDTCheckDistanceBetween;
        check->SetName(name);
        auto* limits = new GDTDimensionLimit;
        limits->m_minValue = lower;
        limits->m_maxValue = upper;
        check->SetDimension(limits);
        for (size_t b : {origin, feature}) {
            check->GetFeatures().Add(BoreFeature(b));
            check->GetMeasuredPoints().AddGroup(bores[b]);
        }
        collection->GetFeatureChecks().Add(check);
        return check;
    }

    // The measured points of face 'A', 'B' or 'C'.
    BlobRef FaceGroup(char face) const { return faces.at(face - 'A').group; }

    GDTFeatureCylinder* BoreFeature(size_t b) const
    {
        const Bore bore = Bores()[b];
        auto* feature = new GDTFeatureCylinder;
        feature->SetName(("Bore" + std::to_string(b + 1)).c_str());
        feature->SetCylinder(corner + Vector(bore.x, bore.y, -20), Vector(0, 0, 1), kRadius, 20);
        if (withFaceIds)
            feature->GetFaceIds().Add(DWORD(100 + b));
        return feature;
    }

    // A face measured at the nine points `at(u, v)`, u and v from 0 to 2; faces take the letters
    // from A in the order measured.
    template <class At> void MeasureFace(const char* name, const Vector& normal, At at)
    {
        Container* group = NewGroup(std::string("Face") + name);
        for (int u = 0; u < 3; ++u)
            for (int v = 0; v < 3; ++v)
                group->AddTarget(placement * (corner + at(u, v)),
                                 (std::string(name) + std::to_string(3 * u + v)).c_str(), 0.0);
        faces.push_back({normal, group->GetRef()});
    }

    CTDoc& doc;
    Transform placement;
    bool withFaceIds;
    Vector corner;
    Collection* collection = nullptr;
    std::vector<BlobRef> bores;

private:
    struct Face {
        Vector normal;
        BlobRef group;
    };

    Container* NewGroup(const std::string& name)
    {
        auto* group = new Container;
        group->SetName(name.c_str());
        collection->GetBlobs().Add(group);
        return group;
    }

    // Two rings of eight points at z = -5 and z = -15 around the measured axis.
    void MeasureBore(const std::string& name, const Bore& bore)
    {
        Container* group = NewGroup(name);
        for (int ring = 0; ring < 2; ++ring)
            for (int k = 0; k < 8; ++k) {
                const double angle = k * M_PI / 4;
                const double radius = kRadius + bore.oversize / 2;
                const Vector at(bore.x + bore.dx + radius * std::cos(angle),
                                bore.y + bore.dy + radius * std::sin(angle), ring == 0 ? -5.0 : -15.0);
                group->AddTarget(placement * (corner + at), (name + "_" + std::to_string(8 * ring + k)).c_str(), 0.0);
            }
        bores.push_back(group->GetRef());
    }

    std::vector<Face> faces;
};
