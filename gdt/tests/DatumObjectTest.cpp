// The datum symbol of older jobs: read back by class from the job file, its planar and axis
// symbols, its projections, its copy and scaling, and the properties command that only says it is
// extinct.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "gdt/Datum.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace
{
std::unique_ptr<Datum> Symbol(int kind, double size)
{
    auto datum = std::make_unique<Datum>();
    datum->m_kind = kind;
    datum->m_size = size;
    datum->UpdateGeometry();
    return datum;
}

// The largest distance of a vertex at the height from the Z axis, and the Z range of all vertices.
double RadiusAt(const Datum& datum, double z)
{
    double radius = -1.0;
    for (int i = 0; i < datum.GetVertexCount(); ++i)
        if (std::fabs(datum.GetVertex(i).z - z) < 1e-12)
            radius = std::max(radius, std::hypot(datum.GetVertex(i).x, datum.GetVertex(i).y));
    return radius;
}
double Height(const Datum& datum, bool top)
{
    double z = top ? -1e9 : 1e9;
    for (int i = 0; i < datum.GetVertexCount(); ++i)
        z = top ? std::max(z, datum.GetVertex(i).z) : std::min(z, datum.GetVertex(i).z);
    return z;
}
} // namespace

TEST(DatumObject, AJobReadsItBackByClass)
{
    CollectionArray job;
    auto* collection = new Collection;
    job.AddCollection(collection);
    auto* datum = new Datum;
    datum->m_kind = Datum::kAxis;
    datum->m_size = 6.0;
    collection->GetBlobs().Add(datum);
    CollectionArray loaded;
    Load(StoreRecord([&](CArchive& ar) { job.Serialize(ar); }), loaded);
    auto* read = DYNAMIC_DOWNCAST(Datum, loaded.GetAt(0)->GetBlobs().GetAt(BlobIndex(0)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->m_kind, Datum::kAxis);
    EXPECT_EQ(read->m_size, 6.0);
    EXPECT_EQ(read->GetTypeName(), CString("Datum"));
}

TEST(DatumObject, PlanarAndAxisSymbols)
{
    // Axis: a circle of radius size / 3 with two diameters, and the axis from -size to size.
    const std::unique_ptr<Datum> axisSymbol = Symbol(Datum::kAxis, 6.0);
    const Datum& axis = *axisSymbol;
    EXPECT_NEAR(RadiusAt(axis, 0.0), 2.0, 1e-12);
    EXPECT_EQ(Height(axis, false), -6.0);
    EXPECT_EQ(Height(axis, true), 6.0);
    EXPECT_EQ(axis.GetEdgeCount(), 16 + 2 + 1);

    // Plane: a cross of half-width size / 2 and an arrow of height size / 2 whose head starts at
    // 0.85 of it with half-width 0.105 of it.
    const std::unique_ptr<Datum> planarSymbol = Symbol(Datum::kPlanar, 6.0);
    const Datum& planar = *planarSymbol;
    EXPECT_NEAR(RadiusAt(planar, 0.0), 3.0, 1e-12);
    EXPECT_EQ(Height(planar, true), 3.0);
    EXPECT_NEAR(RadiusAt(planar, 2.55), 0.315, 1e-12);
    EXPECT_EQ(planar.GetEdgeCount(), 4 + 2 + 1 + 4 + 4);
}

TEST(DatumObject, ProjectionsCopiesAndScaling)
{
    for (auto [kind, expected] : {std::pair{Datum::kPlanar, Vector(1, 2, 0)}, {Datum::kAxis, Vector(0, 0, 3)}}) {
        const std::unique_ptr<Datum> datum = Symbol(kind, 5.0);
        Vector projected, normal;
        ASSERT_TRUE(datum->ProjectPoint(Vector(1, 2, 3), projected, normal));
        EXPECT_LT(projected.Distance(expected), 1e-12) << kind;
        EXPECT_LT(normal.Distance(Vector(0, 0, 1)), 1e-12) << kind;
    }
    const std::unique_ptr<Datum> moved = Symbol(Datum::kPlanar, 5.0);
    Transform placement;
    placement.SetTranslation(Vector(0, 0, 10));
    moved->SetTransform(placement);
    Vector projected, normal;
    ASSERT_TRUE(moved->ProjectPoint(Vector(1, 2, 3), projected, normal));
    EXPECT_LT(projected.Distance(Vector(1, 2, 10)), 1e-12);

    const std::unique_ptr<Datum> axis = Symbol(Datum::kAxis, 4.0);
    axis->ScaleGeometry(2.0);
    EXPECT_EQ(axis->m_size, 8.0);
    std::unique_ptr<Blob> copy(axis->Clone());
    auto* same = dynamic_cast<Datum*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->m_kind, Datum::kAxis);
    EXPECT_EQ(same->m_size, 8.0);
    EXPECT_EQ(Height(*same, true), 8.0) << "its geometry rebuilt";
}

TEST(DatumObject, ItTakesNoDefaultNameAndHasNoProperties)
{
    CollectionArray job;
    auto* collection = new Collection;
    job.AddCollection(collection);
    auto* datum = new Datum;
    collection->GetBlobs().Add(datum);
    datum->UpdateGeometry();
    EXPECT_TRUE(datum->GetName().IsEmpty());

    platform::testing::ScriptedUi ui;
    ui.AnswerMessageBox(IDOK);
    datum->OpenPropertiesDialog();
    EXPECT_EQ(ui.MessageTexts(), std::vector<CString>{"Extinct Object."});
    EXPECT_EQ(ui.Prompts().size(), 1u) << "no dialog";
}
