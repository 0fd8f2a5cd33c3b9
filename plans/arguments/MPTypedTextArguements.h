#pragma once
// Arguments that hold a plain text under a type of their own: a frame, perimeter, view, cloud, collection,
// object or group name.
#include "plans/arguments/MPArguement.h"

#include <initializer_list>

class MPArgReturnString;

// A text argument of a fixed type code and type name: typed in its first mode, or taken from a reference.
class MPTypedStringArguement : public MPArguement
{
public:
    MPTypedStringArguement();
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Stores the text unchanged; always true.
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;
    MPArgReturnString& Own() const;

protected:
    void Retype(int typeCode, const CString& typeName);
    // Only "Enter Value" and "Reference", from arguments of the given types.
    void LimitToNames(std::initializer_list<WORD> acceptedTypes);
    virtual MPTypedStringArguement* MakeEmpty() const = 0;
};

class MPFrameNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPFrameNameArguement)
public:
    MPFrameNameArguement()
    {
        Retype(150, "Frame Name");
        LimitToNames({150, 103});
    }

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPFrameNameArguement; }
};

// The name of a scan perimeter, read as a text.
class MPPerimeterNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPPerimeterNameArguement)
public:
    MPPerimeterNameArguement()
    {
        Retype(115, "Perimeter Name");
        LimitToNames({115, 103});
    }

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPPerimeterNameArguement; }
};

// The name of a stored view of the job, read as a text.
class MPViewNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPViewNameArguement)
public:
    MPViewNameArguement();

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPViewNameArguement; }
};

// The name of a point cloud, read as a text.
class MPCloudNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPCloudNameArguement)
public:
    MPCloudNameArguement()
    {
        Retype(147, "Cloud Name");
        LimitToNames({147, 103});
    }

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPCloudNameArguement; }
};

class MPCollectionNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPCollectionNameArguement)
public:
    MPCollectionNameArguement()
    {
        Retype(139, "Collection Name");
        LimitToNames({139, 103});
    }

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPCollectionNameArguement; }
};

// The name of an object; it may also take a frame, chart, group or vector group name. Its copies keep
// the plan and step it belongs to.
class MPObjectNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPObjectNameArguement)
public:
    MPObjectNameArguement();
    MPArguement* Clone() override;

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPObjectNameArguement; }
};

// The name of a point group.
class MPGroupNameArguement : public MPTypedStringArguement
{
    DECLARE_SERIAL(MPGroupNameArguement)
public:
    MPGroupNameArguement();

protected:
    MPTypedStringArguement* MakeEmpty() const override { return new MPGroupNameArguement; }
};
