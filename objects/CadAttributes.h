#pragma once
// The name and colour an object's CAD entities carry.
#include "kernel/HwReceptacle.h"
#include "objects/ObjectColor.h"
#include "olmarek/Vector.h"
#include "platform/core/CString.h"
#include "surfacing/SurfUtils.h"

inline HwAttributes CadAttributes(const CString& name, const Vector& rgb)
{
    HwAttributes attributes;
    SurfUtils::ToKernelString(name, attributes.name);
    attributes.hasColor = true;
    attributes.red = rgb.x, attributes.green = rgb.y, attributes.blue = rgb.z;
    return attributes;
}

inline HwAttributes CadAttributes(const CString& name, const ObjectColor& color)
{
    Vector rgb;
    color.GetColorVector(rgb);
    return CadAttributes(name, rgb);
}
