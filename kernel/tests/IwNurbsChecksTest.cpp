/*
 * Feeds curve and surface records to the validity checks, first sound ones, then copies with a
 * single fault. The sound record is built first and must pass, so a refusal afterwards can only
 * come from the fault put in.
 */
#include "kernel/IwNurbsChecks.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A clamped quadratic of four poles: knots 0, 0, 0, 0.5, 1, 1, 1.
IwNurbsCurveData Quadratic(int dimension)
{
    IwNurbsCurveData curve;
    curve.dimension = dimension;
    curve.degree = 2;
    curve.poles = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    // Seven knots fit four poles of degree 2: 4 + 2 + 1 = 7.
    curve.knots = {0, 0, 0, 0.5, 1, 1, 1};
    return curve;
}

TEST(IwNurbsChecks, ACurveRecordMustAgreeWithItself)
{
    for (int dimension : {2, 3}) {
        SCOPED_TRACE(dimension);
        EXPECT_TRUE(IwNurbsCurveValid(Quadratic(dimension)));
        IwNurbsCurveData rational = Quadratic(dimension);
        rational.weights = {1, 0.5, 0.5, 1};
        EXPECT_TRUE(IwNurbsCurveValid(rational));

        // Every entry breaks one rule and leaves the other fields alone. Seven equal knots, for
        // instance, have the right count and do not decrease, but span no parameter range.
        const struct
        {
            const char* fault;
            std::function<void(IwNurbsCurveData&)> spoil;
        } faults[] = {
            {"decreasing knots", [](IwNurbsCurveData& c) { c.knots = {0, 0, 0, 1, 0.5, 1, 1}; }},
            {"a knot too few", [](IwNurbsCurveData& c) { c.knots.pop_back(); }},
            {"a weight too few", [](IwNurbsCurveData& c) { c.weights = {1, 1, 1}; }},
            {"no poles", [](IwNurbsCurveData& c) { c.poles.clear(); }},
            {"degree 0", [](IwNurbsCurveData& c) { c.degree = 0; }},
            {"one knot value", [](IwNurbsCurveData& c) { c.knots.assign(7, 0.0); }},
        };
        for (const auto& f : faults) {
            // A fresh record for each fault keeps the faults from adding up.
            IwNurbsCurveData curve = Quadratic(dimension);
            f.spoil(curve);
            EXPECT_FALSE(IwNurbsCurveValid(curve)) << f.fault;
        }
    }
}

TEST(IwNurbsChecks, ASurfaceRecordMustAgreeWithItself)
{
    IwNurbsSurfaceData surface;
    surface.uCount = surface.vCount = 2;
    surface.poles = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    surface.uKnots = surface.vKnots = {0, 0, 1, 1};
    EXPECT_TRUE(IwNurbsSurfaceValid(surface));
    IwNurbsSurfaceData fewer = surface;
    fewer.poles.pop_back();
    EXPECT_FALSE(IwNurbsSurfaceValid(fewer));
    IwNurbsSurfaceData knots = surface;
    // Four knots is still the right count; only the step from 1 back to 0 is wrong.
    knots.vKnots = {0, 1, 0, 1};
    EXPECT_FALSE(IwNurbsSurfaceValid(knots));
}

} // namespace
