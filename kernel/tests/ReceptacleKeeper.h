/*
 * Stands at the receiving end of a reader and stores what arrives: points, lines, circles, curves
 * and models go into vectors in order of arrival together with their names, while coordinate
 * systems and exceptions are only counted. A Pass call adds one to the counter and answers
 * success, so a test can check how many calls came; the one other answer is the stop from
 * PassBrep. Curves and models passed in as raw pointers belong to the keeper from then on and are
 * freed with it.
 */
#pragma once
// A CAD receptacle for the readers' tests: keeps what it was given, and answers a stop after a number of
// models when asked to.
#include "kernel/HwReceptacle.h"

#include <memory>
#include <string>
#include <vector>

struct ReceptacleKeeper : HwTSLibReceptacleInterface

{
    int GetFormatCode() const override { return 1; }
    IwStatus PassHeader(const HwHeader& h) override
    {
        header = h;
        ++calls;
        return IW_SUCCESS;
    }
    IwStatus PassEntityCounts(long, long, long, long b) override
    {
        breps = b;
        ++calls;
        return IW_SUCCESS;
    }
    IwStatus PassPoint(long, const IwVector3d& at, const HwAttributes& attributes) override
    {
        points.push_back({at, attributes.name});
        return Call();
    }
    IwStatus PassLine(long, const IwVector3d& start, const IwVector3d& end, const HwAttributes& attributes) override
    {
        lines.push_back({start, end, attributes.name});
        return Call();
    }
    IwStatus PassCircle(long, const IwVector3d& centre, const IwVector3d& xAxis, const IwVector3d& yAxis, double radius,
                        double sweep, const HwAttributes& attributes) override
    {
        circles.push_back({centre, xAxis, yAxis, radius, sweep, attributes.name});
        return Call();
    }
    IwStatus PassCurve(long, IwBSplineCurve* curve, const HwAttributes& attributes) override
    {
        // Takes over the raw pointer, so the caller must not delete the curve. Its name lands at
        // the same index of curveNames.
        curves.emplace_back(curve);
        curveNames.push_back(attributes.name);
        return Call();
    }
    IwStatus PassCoordinateSystem(long, const IwVector3d&, const IwVector3d&, const IwVector3d&, const IwVector3d&,
                                  const HwAttributes&) override
    {
        return Call();
    }
    IwStatus PassBrep(long, IwBrep* brep, const HwAttributes& attributes) override
    {
        models.emplace_back(brep);
        names.push_back(attributes.name);
        modelAttributes.push_back(attributes);
        ++calls;
        // The model is stored before the comparison, so the size is at least 1 here and a
        // stopAfter of 0 never stops. With stopAfter 2 the first model answers success and the
        // second the stop; a third one passed anyway would answer success again.
        return models.size() == stopAfter ? IW_ERR_STOP : IW_SUCCESS;
    }
    IwStatus PassException(const std::string&) override { return Call(); }

    struct Point

    {
        IwVector3d at;
        std::string name;
    };
    struct Line
    {
        IwVector3d start, end;
        std::string name;
    };
    struct Circle
    {
        IwVector3d centre, xAxis, yAxis;
        double radius, sweep;
        std::string name;
    };

    std::vector<HwAttributes> modelAttributes;
    HwHeader header;
    long breps = 0;
    size_t stopAfter = 0;
    int calls = 0; // every Pass call
    std::vector<std::unique_ptr<IwBrep>> models;
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    std::vector<std::string> curveNames;
    std::vector<std::string> names; // of the models
    std::vector<Point> points;
    std::vector<Line> lines;
    std::vector<Circle> circles;

private:
    IwStatus Call()
    {
        ++calls;
        return IW_SUCCESS;
    }
};
