#pragma once
// Values and arguments of geometry: a vector, a transform, and a world transform operator (a motion
// with a scale).
#include "olmarek/ScalingTransform.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArguement.h"

// Every coordinate is finite.
bool IsFiniteVector(const Vector& v);
// Every entry of the matrix is finite.
bool IsFiniteTransform(const Transform& transform);

class MPArgReturnVector : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnVector)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnVector& other) { m_value = other.m_value; }
    bool HoldsFiniteNumbers() const override;

    Vector m_value;
};

class MPArgReturnTransform : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnTransform)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnTransform& other) { m_value = other.m_value; }
    bool HoldsFiniteNumbers() const override;

    Transform m_value;
};

class MPArgReturnWorldTransformOperator : public MPArgReturn
{
    DECLARE_SERIAL(MPArgReturnWorldTransformOperator)
public:
    void Serialize(CArchive& ar) override;
    virtual void Assign(const MPArgReturnWorldTransformOperator& other) { m_value = other.m_value; }
    bool HoldsFiniteNumbers() const override;

    ScalingTransform m_value;
};

// A vector, set in its dialog (never typed) or taken by reference; shown as "%f %f %f".
class MPVectorArguement : public MPArguement
{
    DECLARE_SERIAL(MPVectorArguement)
public:
    MPVectorArguement();
    // The value cell is not typed into: it has a button for the vector dialog.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // "Enter Values": the vector in its dialog.
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    MPArguement* Clone() override;
};

// A rigid transform, shown and typed as "x y z - rx ry rz": the translation, then the fixed X, Y, Z angles.
class MPTransformArguement : public MPArguement
{
    DECLARE_SERIAL(MPTransformArguement)
public:
    MPTransformArguement();
    // Records of earlier versions named the mode "Enter Value".
    void Serialize(CArchive& ar) override;
    // The value cell is not typed into in any mode: it has a button for the transform dialog.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // "Enter Values": the translation and rotation in their dialog.
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Six numbers, or the value text: sets the transform of the value in use.
    int AcceptEditedText(const CString& text) override;
    MPArguement* Clone() override;

    // Six numbers split at single blanks, or seven with the fourth ignored; the transform only on success.
    static bool ParseTransformText(const CString& text, Transform& transform);
    // One "%lf" number; the value only on success.
    static bool ParseNumber(const CString& token, double& value);
};

// A transform with a scale, shown as "x y z - rx ry rz - S=s"; typed text changes nothing.
class MPWorldTransformOperatorArguement : public MPArguement
{
    DECLARE_SERIAL(MPWorldTransformOperatorArguement)
public:
    MPWorldTransformOperatorArguement();
    // Records of earlier versions named the mode "Enter Value".
    void Serialize(CArchive& ar) override;
    // The value cell is not typed into in any mode: it has a button for the transform dialog.
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    // "Enter Values": the translation and rotation in their dialog; the result has the scale of a rigid transform.
    void Edit() override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Keeps the scale.
    MPArguement* Clone() override;
};
