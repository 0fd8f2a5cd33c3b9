#include "gdtengine/evaluation/FittingGDT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

CCompPt At(double x, double y, double z, const CVector& normal = CVector(0, 0, 1))
{
    return CCompPt(CPoint(x, y, z), CUnitVector(normal), CPoint(x, y, z), CUnitVector(normal));
}

std::vector<std::vector<double>> Xs(const Sections& sections)
{
    std::vector<std::vector<double>> xs;
    for (const Section& s : sections) {
        xs.emplace_back();
        for (const CCompPt& p : s)
            xs.back().push_back(p.GetPoint1().GetX());
    }
    return xs;
}

TEST(Sections, SlabsStartAtTheirOwnLowestPoint)
{
    CFittingGDT fitting;
    const std::vector<CCompPt> points{At(2.2, 0, 0), At(0.9, 1, 0), At(1.5, 2, 0), At(0, 3, 0)};
    const CLine alongX(CPoint(), CVector(1, 0, 0));
    Sections sections;
    ASSERT_TRUE(fitting.CreateSections(points, sections, AlongLine, 1.0, alongX, CVector()));
    EXPECT_EQ(Xs(sections), (std::vector<std::vector<double>>{{0.9, 0}, {2.2, 1.5}}));

    // Along a direction the same; a point exactly one spacing away starts a new slab; a
    // spacing of zero counts as 1.
    sections.clear();
    ASSERT_TRUE(
        fitting.CreateSections({At(0, 0, 0), At(1, 0, 0)}, sections, AlongDirection, 0.0, CLine(), CVector(3, 0, 0)));
    EXPECT_EQ(sections.size(), 2u);

    // By side: the slab splits by the way the measured normals face.
    sections.clear();
    ASSERT_TRUE(fitting.CreateSections({At(0, 0, 0), At(0.5, 0, 1, CVector(0, 0, -1)), At(0.2, 0, 0)}, sections,
                                       AlongDirectionBySide, 1.0, CLine(), CVector(1, 0, 0)));
    EXPECT_EQ(Xs(sections), (std::vector<std::vector<double>>{{0, 0.2}, {0.5}}));

    sections.clear();
    EXPECT_FALSE(fitting.CreateSections(points, sections, 5, 1.0, alongX, CVector()));
    EXPECT_FALSE(fitting.CreateSections({}, sections, AlongLine, 1.0, alongX, CVector()));
    EXPECT_TRUE(sections.empty());
}

TEST(Sections, LineElementsAndRingsOfACylinder)
{
    CFittingGDT fitting;
    // Four generators of a cylinder of radius 5 about z, three points each, and a point on the axis.
    std::vector<CCompPt> points;
    for (int z = 0; z < 3; ++z)
        for (int k = 0; k < 4; ++k) {
            const double a = k * std::numbers::pi / 2;
            points.push_back(At(5 * std::cos(a), 5 * std::sin(a), z * 4.0));
        }
    points.push_back(At(0, 0, 1));
    const CLine axis(CPoint(0, 0, -10), CVector(0, 0, 1));
    Sections sections;
    ASSERT_TRUE(fitting.CreateSections(points, sections, ThroughAxis, 1.0, axis, CVector()));
    // Opposite generators lie in one plane through the axis but on different sides; the point on
    // the axis still ends up in a section of its own.
    ASSERT_EQ(sections.size(), 5u);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(sections[k].size(), 3u);
    EXPECT_EQ(sections[4].size(), 1u);

    // Rings: every point within one spacing of the nearest point's distance from the axis.
    sections.clear();
    ASSERT_TRUE(fitting.CreateSections(points, sections, AboutAxis, 1.0, axis, CVector()));
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].size(), 1u);
    EXPECT_EQ(sections[1].size(), 12u);
}
} // namespace
