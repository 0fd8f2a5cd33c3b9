// Plan commands on vectors and transforms: made from numbers and taken apart again, vector
// arithmetic, Euler angles from fixed angles, and an object's placement in the working frame.
#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/CollectionArray.h"
#include "objects/Blob.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/MPCommandBodies.h"

#include <array>
#include <cmath>

namespace vector_transform_commands
{
namespace
{

// Reads the doubles of the arguments first to first + count - 1; false after a read failed the step.
template <std::size_t N> bool ReadDoubles(MPStep& step, int first, std::array<double, N>& values)
{
    // The size of the caller's array sets how many arguments are read: six for MPMakeTransform,
    // three for MPMakeVector. The loop stops at the first failed read, which leaves the array
    // partly filled, so callers must leave without using it.
    for (std::size_t i = 0; i < N; ++i) {
        auto* value = step.GetArgumentAs<MPArgReturnDouble>(first + int(i), 101);
        if (!value)
            return false;
        values[i] = value->m_value;
    }
    return true;
}

// Writes the doubles into the arguments first to first + count - 1, each read just before.
template <std::size_t N> bool WriteDoubles(MPStep& step, int first, const std::array<double, N>& values)
{
    // Arguments written before a failed one keep their new values. With first = 1 and three
    // values, the targets are arguments 1, 2 and 3.
    for (std::size_t i = 0; i < N; ++i) {
        auto* value = step.GetArgumentAs<MPArgReturnDouble>(first + int(i), 101);
        if (!value)
            return false;
        value->m_value = values[i];
    }
    return true;
}

// Stores one result in the step and returns false when the argument cannot be had as Result. The
// value's type is taken from Result's own m_value, so the compiler cannot deduce Result and each
// call has to name it.
template <class Result> bool Write(MPStep& step, int argument, int typeCode, const decltype(Result::m_value)& value)
{
    // The class and the code must stay a matching pair: in this file MPArgReturnDouble goes with
    // 101, MPArgReturnVector with 105 and MPArgReturnTransform with 109.
    auto* result = step.GetArgumentAs<Result>(argument, typeCode);
    if (!result)
        return false;
    result->m_value = value;
    return true;
}

// Turns GetRotation's out parameter into a return value, so that the angles can be passed straight
// to Write.
Vector Angles(const Transform& transform)
{
    Vector angles;
    transform.GetRotation(angles);
    return angles;
}

// The fixed angles of a motion's rotation, its scale taken out first.
Vector Angles(const ScalingTransform& motion)
{
    // The scale is removed from a copy, so a caller can still read the scale from its own motion
    // afterwards.
    ScalingTransform rigid = motion;
    rigid.RemoveScale();
    // The cast picks the overload for Transform. Without it the call would choose this same
    // function again and never end.
    return Angles(static_cast<const Transform&>(rigid));
}

// Two vectors in, the operation's value (a vector, or a double) into argument 2.
template <class Result, int ResultCode, class Operation> int TwoVectors(MPStep& step, Operation operation)
{
    // The second vector is read only when the first one was, so the single test of second covers
    // both.
    auto* first = step.GetArgumentAs<MPArgReturnVector>(0, 105);
    auto* second = first ? step.GetArgumentAs<MPArgReturnVector>(1, 105) : nullptr;
    if (!second)
        return 0;
    // The operation is worked out from both inputs before Write fetches argument 2.
    return Write<Result>(step, 2, ResultCode, operation(first->m_value, second->m_value)) ? StepSucceeded(step) : 0;
}

} // namespace
} // namespace vector_transform_commands

// Arguments 0 to 2 are the translation, 3 to 5 the rotation angles, and 6 takes the transform. The
// values 10, 20, 30, 0, 0, 90 give the translation (10, 20, 30) and the angles (0, 0, 90).
int CTDoc::MPMakeTransform(MPStep& step)
{
    std::array<double, 6> values{};
    // A failed read has already failed the step, so returning 0 is all that is left to do here and
    // after the other argument reads.
    if (!vector_transform_commands::ReadDoubles(step, 0, values))
        return 0;
    Transform transform;
    transform.SetXYZRotation(Vector(values[3], values[4], values[5]));
    transform.SetTranslation(values[0], values[1], values[2]);
    return vector_transform_commands::Write<MPArgReturnTransform>(step, 6, 109, transform) ? StepSucceeded(step) : 0;
}

// Argument 1 receives the translation and argument 2 the angles.
int CTDoc::MPTransformToVectors(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnTransform>(0, 109);
    if (!input)
        return 0;
    // Both outputs are derived from this copy, so writing the first cannot change what the second
    // is computed from.
    const Transform transform = input->m_value;
    if (!vector_transform_commands::Write<MPArgReturnVector>(step, 1, 105, transform.GetTranslation()) ||
        !vector_transform_commands::Write<MPArgReturnVector>(step, 2, 105,
                                                             vector_transform_commands::Angles(transform)))
        return 0;
    return StepSucceeded(step);
}

// Arguments 1 to 6 receive the numbers in the order in which MPMakeTransform takes them as 0 to 5:
// translation first, then angles.
int CTDoc::MPTransformToDoubles(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnTransform>(0, 109);
    if (!input)
        return 0;
    const Vector t = input->m_value.GetTranslation(), r = vector_transform_commands::Angles(input->m_value);
    // The array's length is deduced from its elements, so each element added here would write one
    // more argument of the step.
    return vector_transform_commands::WriteDoubles(step, 1, std::array{t.x, t.y, t.z, r.x, r.y, r.z})
               ? StepSucceeded(step)
               : 0;
}

// Argument 1 receives the translation, 2 the angles and 3 the scale.
int CTDoc::MPOperatorToVectors(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnWorldTransformOperator>(0, 108);
    if (!input)
        return 0;
    const ScalingTransform motion = input->m_value;
    if (!vector_transform_commands::Write<MPArgReturnVector>(step, 1, 105, motion.GetTranslation()) ||
        !vector_transform_commands::Write<MPArgReturnVector>(step, 2, 105, vector_transform_commands::Angles(motion)) ||
        !vector_transform_commands::Write<MPArgReturnDouble>(step, 3, 101, motion.GetScale()))
        return 0;
    return StepSucceeded(step);
}

// Arguments 1 to 3 receive the translation, 4 to 6 the angles and 7 the scale.
int CTDoc::MPOperatorToDoubles(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnWorldTransformOperator>(0, 108);
    if (!input)
        return 0;
    const Vector t = input->m_value.GetTranslation(), r = vector_transform_commands::Angles(input->m_value);
    const double scale = input->m_value.GetScale();
    return vector_transform_commands::WriteDoubles(step, 1, std::array{t.x, t.y, t.z, r.x, r.y, r.z, scale})
               ? StepSucceeded(step)
               : 0;
}

int CTDoc::MPVectorToDoubles(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnVector>(0, 105);
    if (!input)
        return 0;
    const Vector v = input->m_value;
    return vector_transform_commands::WriteDoubles(step, 1, std::array{v.x, v.y, v.z}) ? StepSucceeded(step) : 0;
}

// Arguments 0 to 2 are x, y and z, and argument 3 takes the vector; MPVectorToDoubles does the
// reverse.
int CTDoc::MPMakeVector(MPStep& step)
{
    std::array<double, 3> values{};
    if (!vector_transform_commands::ReadDoubles(step, 0, values))
        return 0;
    return vector_transform_commands::Write<MPArgReturnVector>(step, 3, 105, Vector(values[0], values[1], values[2]))
               ? StepSucceeded(step)
               : 0;
}

// "Make a Normalized Vector" and "Vector Normalize": the zero vector stays (0, 0, 0); a vector whose
// length overflows would come back unchanged, so it is refused.
int CTDoc::MPNormalizedVector(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnVector>(0, 105);
    if (!input)
        return 0;
    Vector v = input->m_value;
    // This has to come before Normalize, which changes v in place. The test is false for infinity
    // and for NaN alike, so a length that is not a number is refused too.
    if (!std::isfinite(v.Length())) {
        CString text;
        // The translated text serves as the format, so a translation must keep the three %g in it.
        text.Format(BKWLang.Get("The vector (%g, %g, %g) is too long to normalize.").GetString(), v.x, v.y, v.z);
        return FailStep(*this, step, text);
    }
    v.Normalize();
    return vector_transform_commands::Write<MPArgReturnVector>(step, 1, 105, v) ? StepSucceeded(step) : 0;
}

// "Convert to Euler Angles from Fixed Angles": the rotation only; an unknown order fails without a text.
int CTDoc::MPEulerFromFixed(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnTransform>(0, 109);
    if (!input)
        return 0;
    const Transform fixed = input->m_value;
    auto* order = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!order)
        return 0;
    Vector angles;
    // Only the rotation of this new transform is set below, so the input's translation is not
    // carried over.
    Transform euler;
    // Each branch must read and set the angles in the same order. Angles taken out as ZYX and put
    // back as XYZ would in general describe a different rotation.
    if (StringHelper::NameCompare(order->m_value, "XYZ")) {
        fixed.GetXYZEulerRotation(angles);
        euler.SetXYZEulerRotation(angles);
    } else if (StringHelper::NameCompare(order->m_value, "ZYX")) {
        fixed.GetZYXEulerRotation(angles);
        euler.SetZYXEulerRotation(angles);
    } else if (StringHelper::NameCompare(order->m_value, "ZYZ")) {
        fixed.GetZYZEulerRotation(angles);
        euler.SetZYZEulerRotation(angles);
    } else {
        // Argument 2 is left unwritten here.
        return StepFailedWithoutText(step);
    }
    return vector_transform_commands::Write<MPArgReturnTransform>(step, 2, 109, euler) ? StepSucceeded(step) : 0;
}

int CTDoc::MPScaledVector(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnVector>(0, 105);
    auto* factor = input ? step.GetArgumentAs<MPArgReturnDouble>(1, 101) : nullptr;
    if (!factor)
        return 0;
    // The scaling is done on a copy and the result goes to argument 2, so the input argument
    // itself is not scaled.
    Vector v = input->m_value;
    v.Scale(factor->m_value);
    return vector_transform_commands::Write<MPArgReturnVector>(step, 2, 105, v) ? StepSucceeded(step) : 0;
}

// The length goes to argument 1: (3, 4, 0) gives 5.
int CTDoc::MPVectorLength(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnVector>(0, 105);
    if (!input)
        return 0;
    return vector_transform_commands::Write<MPArgReturnDouble>(step, 1, 101, input->m_value.Length())
               ? StepSucceeded(step)
               : 0;
}

int CTDoc::MPVectorAddition(MPStep& step)
{
    return vector_transform_commands::TwoVectors<MPArgReturnVector, 105>(
        step, [](const Vector& a, const Vector& b) { return a + b; });
}

// Argument 0 minus argument 1, so their order matters: (5, 5, 5) and (1, 2, 3) give (4, 3, 2).
int CTDoc::MPVectorSubtraction(MPStep& step)
{
    return vector_transform_commands::TwoVectors<MPArgReturnVector, 105>(
        step, [](const Vector& a, const Vector& b) { return a - b; });
}

// The result is a number, hence the double class with its code 101: (1, 2, 3) and (4, 5, 6) give 4
// + 10 + 18 = 32.
int CTDoc::MPVectorDot(MPStep& step)
{
    return vector_transform_commands::TwoVectors<MPArgReturnDouble, 101>(
        step, [](const Vector& a, const Vector& b) { return a.Dot(b); });
}

// Swapping the inputs flips the sign: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), the other way round
// (0, 0, -1).
int CTDoc::MPVectorCross(MPStep& step)
{
    return vector_transform_commands::TwoVectors<MPArgReturnVector, 105>(
        step, [](const Vector& a, const Vector& b) { return a.Cross(b); });
}

// "Get Working Transform of Object (Fixed XYZ)": any object for "Any" or a type the job does not know.
int CTDoc::MPWorkingTransformOfObject(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    // A null kind is not an error here; the search below then falls back to the class Blob.
    const CRuntimeClass* kind = CTDoc::RuntimeClassFromTypeName(name->m_value.m_type);
    BlobRef found;
    if (!FindObject(name->m_value.m_collection, name->m_value.m_object, kind ? kind : RUNTIME_CLASS(Blob), found))
        return FailStep(*this, step, BKWLang.Get("Object not found"));
    // The result argument is fetched only after the object was found, so a missing object is what
    // gets reported first.
    auto* result = step.GetArgumentAs<MPArgReturnTransform>(1, 109);
    if (!result)
        return 0;
    const Transform placement = GetDatabase().GetBlob(found)->GetTransform();
    // The placement is converted straight into the result argument's value, so no separate Write
    // is needed.
    ToWorkingTransform(placement, result->m_value);
    return StepSucceeded(step);
}

namespace vector_transform_commands
{
namespace
{

// Each constant passes a command number and its handler to a constructor that runs during static
// initialization. Nothing else here uses the constants by name. DocumentMember wraps the CTDoc
// method as the handler.
const MPCommandRegistration makeTransform(1015, &DocumentMember<&CTDoc::MPMakeTransform>);
const MPCommandRegistration transformToVectors(3070, &DocumentMember<&CTDoc::MPTransformToVectors>);
const MPCommandRegistration transformToDoubles(3071, &DocumentMember<&CTDoc::MPTransformToDoubles>);
const MPCommandRegistration operatorToVectors(3072, &DocumentMember<&CTDoc::MPOperatorToVectors>);
const MPCommandRegistration operatorToDoubles(3073, &DocumentMember<&CTDoc::MPOperatorToDoubles>);
const MPCommandRegistration workingTransformOfObject(3074, &DocumentMember<&CTDoc::MPWorkingTransformOfObject>);
const MPCommandRegistration vectorToDoubles(3075, &DocumentMember<&CTDoc::MPVectorToDoubles>);
const MPCommandRegistration makeVector(1022, &DocumentMember<&CTDoc::MPMakeVector>);
// The commands 1024 and 3215 share one method, so a change to MPNormalizedVector affects both.
const MPCommandRegistration normalizedVector(1024, &DocumentMember<&CTDoc::MPNormalizedVector>);
const MPCommandRegistration eulerFromFixed(3077, &DocumentMember<&CTDoc::MPEulerFromFixed>);
const MPCommandRegistration vectorAddition(3210, &DocumentMember<&CTDoc::MPVectorAddition>);
const MPCommandRegistration vectorSubtraction(3211, &DocumentMember<&CTDoc::MPVectorSubtraction>);
const MPCommandRegistration vectorDot(3212, &DocumentMember<&CTDoc::MPVectorDot>);
const MPCommandRegistration vectorCross(3213, &DocumentMember<&CTDoc::MPVectorCross>);
const MPCommandRegistration vectorScaling(3214, &DocumentMember<&CTDoc::MPScaledVector>);
const MPCommandRegistration vectorNormalize(3215, &DocumentMember<&CTDoc::MPNormalizedVector>);
const MPCommandRegistration vectorLength(3216, &DocumentMember<&CTDoc::MPVectorLength>);

} // namespace
} // namespace vector_transform_commands
