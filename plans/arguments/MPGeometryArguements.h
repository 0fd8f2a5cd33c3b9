#pragma once
// Values and arguments of geometry: a vector, a transform, and a world transform operator (a motion
// with a scale).
#include "olmarek/ScalingTransform.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"

class MPArgReturnVector : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnVector)
public:
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;

    Vector m_value;
};

class MPArgReturnTransform : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnTransform)
public:
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;

    Transform m_value;
};

class MPArgReturnWorldTransformOperator : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnWorldTransformOperator)
public:
    void Serialize(CArchive& ar) override;
    void SetValue(const MPArgReturn& source) override;

    ScalingTransform m_value;
};

// An argument whose value is entered as a fixed count of numbers, or taken by reference.
class MPNumbersArguement : public MPArguement
{
public:
    CString GetDisplayText() override;
    CString GetValueText() override;
    int SetValueText(const CString& text) override;
    MPArguement* Clone() override;

protected:
    virtual MPNumbersArguement* MakeEmpty() const = 0;
    virtual void GetNumbers(MPArgReturn& value, std::vector<double>& numbers) const = 0;
    // False when the count is not the argument's.
    virtual bool SetNumbers(MPArgReturn& value, const std::vector<double>& numbers) const = 0;
};

class MPVectorArguement : public MPNumbersArguement
{
    DECLARE_SERIAL(MPVectorArguement)
public:
    MPVectorArguement();
    // The value cell is not typed into: it has a button for the vector dialog.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // "Enter Value": the vector in its dialog.
    void Edit() override;

protected:
    MPNumbersArguement* MakeEmpty() const override { return new MPVectorArguement; }
    void GetNumbers(MPArgReturn& value, std::vector<double>& numbers) const override;
    bool SetNumbers(MPArgReturn& value, const std::vector<double>& numbers) const override;
};

// Sixteen numbers: the matrix row by row.
class MPTransformArguement : public MPNumbersArguement
{
    DECLARE_SERIAL(MPTransformArguement)
public:
    MPTransformArguement();
    // The value cell takes the numbers typed in and has a button for the transform dialog.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    int AcceptEditedText(const CString& text) override { return SetValueText(text); }
    // "Enter Value": the translation and rotation in their dialog.
    void Edit() override;

protected:
    MPNumbersArguement* MakeEmpty() const override { return new MPTransformArguement; }
    void GetNumbers(MPArgReturn& value, std::vector<double>& numbers) const override;
    bool SetNumbers(MPArgReturn& value, const std::vector<double>& numbers) const override;
};

// Seventeen numbers: the matrix with its scale taken out, row by row, then the scale.
class MPWorldTransformOperatorArguement : public MPNumbersArguement
{
    DECLARE_SERIAL(MPWorldTransformOperatorArguement)
public:
    MPWorldTransformOperatorArguement();
    // The value cell takes the numbers typed in and has a button for the transform dialog.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    int AcceptEditedText(const CString& text) override { return SetValueText(text); }
    // "Enter Value": the translation and rotation in their dialog.
    void Edit() override;

protected:
    MPNumbersArguement* MakeEmpty() const override { return new MPWorldTransformOperatorArguement; }
    void GetNumbers(MPArgReturn& value, std::vector<double>& numbers) const override;
    bool SetNumbers(MPArgReturn& value, const std::vector<double>& numbers) const override;
};
