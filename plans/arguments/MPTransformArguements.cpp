// The texts, typed values, copies and records of the transform and world transform operator arguments.
#include "olmarek/StringHelper.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "platform/archive/CArchive.h"

#include <cstdio>

IMPLEMENT_SERIAL(MPTransformArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPWorldTransformOperatorArguement, MPArguement, 0)

namespace
{

// "x y z - rx ry rz": the translation and the fixed X, Y, Z angles of the transform.
CString MotionText(const Transform& motion)
{
    const Vector t = motion.GetTranslation();
    Vector r;
    motion.GetRotation(r);
    CString text;
    // The lone "-" makes seven blank-separated parts, a form ParseTransformText accepts. %f keeps
    // six decimals, so a value read back from this text is rounded.
    text.Format("%f %f %f - %f %f %f", t.x, t.y, t.z, r.x, r.y, r.z);
    return text;
}

// The same followed by " - S=" and the scale factor, in one format.
CString OperatorText(const ScalingTransform& motion)
{
    const Vector t = motion.GetTranslation();
    Vector r;
    motion.GetRotation(r);
    CString text;
    // This text splits into nine parts at the blanks, so ParseTransformText would refuse it.
    text.Format("%f %f %f - %f %f %f - S=%f", t.x, t.y, t.z, r.x, r.y, r.z, motion.GetScale());
    return text;
}

} // namespace

// ---- Transform ----

MPTransformArguement::MPTransformArguement()
{
    Define(109, "Transform", {"Enter Values", "Reference"}, {109}, new MPArgReturnTransform);
}

void MPTransformArguement::Serialize(CArchive& ar)
{
    MPArguement::Serialize(ar);
    // Older records name the first mode "Enter Value". Edit() compares with "Enter Values", so
    // without the renaming a loaded argument would not open its dialog. It must follow the base
    // call, which reads the mode.
    if (!ar.IsStoring())
        RenameStoredMode("Enter Value", "Enter Values");
}

CString MPTransformArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    return MotionText(static_cast<MPArgReturnTransform*>(m_value)->m_value);
}

CString MPTransformArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnTransform>(GetValue());
    return value ? MotionText(value->m_value) : CString();
}

int MPTransformArguement::AcceptEditedText(const CString& text)
{
    auto* value = ValueAs<MPArgReturnTransform>(GetValue());
    // Parsing goes into a local transform, so a refused text leaves the value untouched. The
    // result is written to the value GetValue() hands out, not directly to m_value.
    Transform parsed;
    if (!value || !ParseTransformText(text, parsed))
        return 0;
    value->m_value = parsed;
    return 1;
}

MPArguement* MPTransformArguement::Clone()
{
    auto* copy = new MPTransformArguement;
    copy->CopyDefinition(*this);
    // The transform is copied as numbers, not through its text, so no digits are lost. Without a
    // value the copy keeps what its constructor made.
    if (auto* value = ValueAs<MPArgReturnTransform>(GetValue()))
        static_cast<MPArgReturnTransform*>(copy->m_value)->m_value = value->m_value;
    return copy;
}

bool MPTransformArguement::ParseTransformText(const CString& text, Transform& transform)
{
    CStringArray tokens;
    StringHelper::Tokenize(text, " ", tokens);
    // Of seven parts the fourth is the separator and is dropped: "1 2 3 - 0 0 90" leaves six
    // numbers, translation (1, 2, 3) and angles (0, 0, 90). "1 2 3 0 0 90" gives the same.
    if (tokens.GetSize() == 7)
        tokens.RemoveAt(3);
    if (tokens.GetSize() != 6)
        return false;
    double numbers[6];
    // All six numbers must be read before the transform is set, so on failure the caller's
    // transform is unchanged.
    for (int i = 0; i < 6; ++i)
        if (!ParseNumber(tokens[i], numbers[i]))
            return false;
    transform.SetTranslationRotation(Vector(numbers[0], numbers[1], numbers[2]),
                                     Vector(numbers[3], numbers[4], numbers[5]));
    return true;
}

bool MPTransformArguement::ParseNumber(const CString& token, double& value)
{
    double read = 0.0;
    // Only the start of the token has to be a number: "12mm" reads as 12, "mm" fails and leaves
    // value as it was.
    if (std::sscanf(token, "%lf", &read) != 1)
        return false;
    value = read;
    return true;
}

// ---- World transform operator ----

MPWorldTransformOperatorArguement::MPWorldTransformOperatorArguement()
{
    // Code 108 is the only accepted reference type, so a plain transform argument (109) is not on
    // the list.
    Define(108, "World Transform Operator", {"Enter Values", "Reference"}, {108},
           new MPArgReturnWorldTransformOperator);
}

void MPWorldTransformOperatorArguement::Serialize(CArchive& ar)
{
    MPArguement::Serialize(ar);
    if (!ar.IsStoring())
        RenameStoredMode("Enter Value", "Enter Values");
}

CString MPWorldTransformOperatorArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    return OperatorText(static_cast<MPArgReturnWorldTransformOperator*>(m_value)->m_value);
}

CString MPWorldTransformOperatorArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnWorldTransformOperator>(GetValue());
    return value ? OperatorText(value->m_value) : CString();
}

MPArguement* MPWorldTransformOperatorArguement::Clone()
{
    auto* copy = new MPWorldTransformOperatorArguement;
    copy->CopyDefinition(*this);
    // Copies the whole scaling transform, scale factor included.
    if (auto* value = ValueAs<MPArgReturnWorldTransformOperator>(GetValue()))
        static_cast<MPArgReturnWorldTransformOperator*>(copy->m_value)->m_value = value->m_value;
    return copy;
}
