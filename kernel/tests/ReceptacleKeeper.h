#pragma once
// A CAD receptacle for the readers' tests: keeps what it was given, and answers a stop after a number of
// models when asked to.
#include "kernel/HwReceptacle.h"

#include <memory>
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
    IwStatus PassPoint(long, const IwVector3d&, const HwAttributes&) override { return Call(); }
    IwStatus PassLine(long, const IwVector3d&, const IwVector3d&, const HwAttributes&) override { return Call(); }
    IwStatus PassCircle(long, const IwVector3d&, const IwVector3d&, const IwVector3d&, double, double,
                        const HwAttributes&) override
    {
        return Call();
    }
    IwStatus PassCurve(long, IwBSplineCurve* curve, const HwAttributes&) override
    {
        curves.emplace_back(curve);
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
        ++calls;
        return models.size() == stopAfter ? IW_ERR_STOP : IW_SUCCESS;
    }
    IwStatus PassException(const std::string&) override { return Call(); }

    HwHeader header;
    long breps = 0;
    size_t stopAfter = 0;
    int calls = 0; // every Pass call
    std::vector<std::unique_ptr<IwBrep>> models;
    std::vector<std::unique_ptr<IwBSplineCurve>> curves;
    std::vector<std::string> names;

private:
    IwStatus Call()
    {
        ++calls;
        return IW_SUCCESS;
    }
};
