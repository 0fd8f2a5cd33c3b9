#pragma once
// A control chart's data made from the vectors of a vector group.
class CTDoc;
class VectorContainer;
class Wiggle;

// Vector components a chart can show: the X, Y or Z component of the vector in the working frame's
// axes, or its signed length.
enum VectorComponent { kNoComponent = 0, kComponentX = 1, kComponentY = 2, kComponentZ = 3, kComponentMagnitude = 4 };

// The chart's data becomes one item per vector, labelled with the vector's name: the data component,
// then the aux component when that is not kNoComponent. A missing data component counts as the
// signed length when an aux component is given; with neither the chart is left without data and the
// result is false.
bool FillChartData(const CTDoc& doc, const VectorContainer& group, Wiggle& chart, int data, int aux);
