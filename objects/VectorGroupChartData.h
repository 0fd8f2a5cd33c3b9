#pragma once
// The vector components a control chart of a vector group shows
// (VectorContainer::FillChartData).

// Vector components a chart can show: the X, Y or Z component of the vector in the working frame's
// axes, or its signed length.
enum VectorComponent { kNoComponent = 0, kComponentX = 1, kComponentY = 2, kComponentZ = 3, kComponentMagnitude = 4 };

