#pragma once
// A value a style holds under a numeric user attribute id, beside the style's own attributes. The
// grid keeps its own copy of each value it is given (Clone); styles composed from the grid's share
// that copy, which nothing changes. A value may show a picture in its cell, fitted into the cell
// with a margin free on every side.
#include "platform/core/CObject.h"

struct CGXImage;

class CGXAbstractUserAttribute : public CObject
{
    DECLARE_DYNAMIC(CGXAbstractUserAttribute)
public:
    // A new value equal to this one; the caller owns it.
    virtual CGXAbstractUserAttribute* Clone() const = 0;
    // The picture the value shows, and its margin in pixels; none for most values.
    virtual const CGXImage* GetPicture() const { return nullptr; }
    virtual int GetPictureMargin() const { return 0; }
};
