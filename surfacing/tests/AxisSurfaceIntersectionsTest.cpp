// Where the axes of objects pierce surfaces: each axis is followed from its origin both ways and
// the nearer hit (the forward one on a tie) becomes a point named after the object.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"

#include <gtest/gtest.h>

#include <string>

namespace axis_surface_intersections_test
{

class AxisSurfaceIntersections : public ::testing::Test
{
protected:
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    CollectionBlobs& Objects() { return doc.GetDatabase().GetAt(0)->GetBlobs(); }
    BlobRef AddPlate(double z)
    {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(sample::PlateWithHole().release());
        Transform placed;
        placed.SetTranslation(Vector(0, 0, z));
        surface->SetTransform(placed);
        Objects().Add(surface);
        surface->UpdateGeometry();
        return surface->GetRef();
    }
    BlobRef AddLine(const char* name, const Vector& from, const Vector& to)
    {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(from, to);
        Objects().Add(line);
        return line->GetRef();
    }
    const Container* Group(const char* name)
    {
        BlobIndex found;
        return Objects().FindGroup(name, found) ? dynamic_cast<const Container*>(Objects().GetAt(found)) : nullptr;
    }

    CTDoc doc;
};

// Plates at z 10 to 15 and -20 to -15; vertical axes between them.
TEST_F(AxisSurfaceIntersections, TheNearerHitEitherWayNamedAfterTheObject)
{
    BKWObArray<BlobRef> surfaces, axes;
    surfaces.Add(AddPlate(10.0));
    surfaces.Add(AddPlate(-20.0));
    const struct {
        const char* name;
        double z;
        double hit;
    } cases[] = {
        {"C1", 0.0, 10.0},   // 10 up, 15 down
        {"C2", -3.0, -15.0}, // 13 up, 12 down
        {"C3", -2.5, 10.0},  // 12.5 either way: the hit along the direction
    };
    for (const auto& c : cases)
        axes.Add(AddLine(c.name, Vector(20, 10, c.z), Vector(20, 10, c.z + 1)));
    axes.Add(AddLine("Flat", Vector(20, 10, 0), Vector(21, 10, 0))); // along the plates: no hit

    const CString collection = doc.GetDatabase().GetAt(0)->GetName();
    ASSERT_TRUE(doc.AxisSurfaceIntersections(axes, surfaces, collection, "Pierced", "-S"));
    ASSERT_TRUE(doc.AxisSurfaceIntersections(axes, surfaces, collection, "Pierced", "-S"));
    const Container* group = Group("Pierced");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetTargets().GetSize(), 2 * std::size(cases));
    for (size_t run = 0; run < 2; ++run)
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Target& point = *group->GetTargets().GetTarget(TargetIndex(int(run * std::size(cases) + i)));
            EXPECT_EQ(point.GetName(), CString((std::string(cases[i].name) + "-S" + (run ? "*" : "")).c_str()));
            EXPECT_LT(point.GetPosition()->Distance(Vector(20, 10, cases[i].hit)), 1e-6) << cases[i].name;
        }
}

} // namespace axis_surface_intersections_test
