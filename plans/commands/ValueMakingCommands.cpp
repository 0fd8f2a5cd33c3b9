// Plan commands that make a value from the values of their arguments: texts from numbers and
// numbers from texts, split texts, and point and object names from their parts and back. The bodies
// are the document's; none of them changes the job.
#include "controls/DegMinSec.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/MathHelpers.h"
#include "olmarek/StringHelper.h"
#include "plans/MPStep.h"
#include "plans/commands/CommandFrame.h"
#include "plans/commands/ListEntries.h"
#include "plans/commands/MPCommandBodies.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace
{

// Copies argument 0, read as InCode, into argument 1, read as OutCode.
template <class In, int InCode, class Out, int OutCode, class Convert> int MakeFrom(MPStep& step, Convert convert)
{
    auto* input = step.GetArgumentAs<In>(0, InCode);
    auto* result = input ? step.GetArgumentAs<Out>(1, OutCode) : nullptr;
    if (!result)
        return 0;
    result->m_value = convert(input->m_value);
    step.ReportSuccess();
    return 1;
}

const auto same = [](auto value) { return value; };

// Zero padding or decimals beyond this would only make a huge text of a mistyped number.
constexpr int kMaxFormatWidth = 1000;

int FormatWidth(LONG asked)
{
    return int(std::clamp<LONG>(asked, -kMaxFormatWidth, kMaxFormatWidth));
}

// The part of a "C::O" text before (collection) or after (object) its "::"; the whole text without one.
CString NamePart(const CString& text, bool collectionPart)
{
    if (text.Find("::") < 0)
        return text;
    CString collection, object;
    StringHelper::DissectOptionalCollectionAndGroupName(text, collection, object);
    return collectionPart ? collection : object;
}

} // namespace

// "Make a String": the base text followed by the text to append.
int CTDoc::MPMakeString(MPStep& step)
{
    auto* base = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* append = base ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* result = append ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!result)
        return 0;
    result->m_value = base->m_value + append->m_value;
    step.ReportSuccess();
    return 1;
}

int CTDoc::MPMakeBoolean(MPStep& step)
{
    return MakeFrom<MPArgReturnBool, 104, MPArgReturnBool, 104>(step, same);
}

int CTDoc::MPMakeInteger(MPStep& step)
{
    return MakeFrom<MPArgReturnInt, 100, MPArgReturnInt, 100>(step, same);
}

int CTDoc::MPMakeDouble(MPStep& step)
{
    return MakeFrom<MPArgReturnDouble, 101, MPArgReturnDouble, 101>(step, same);
}

int CTDoc::MPMakeDoubleFromInteger(MPStep& step)
{
    return MakeFrom<MPArgReturnInt, 100, MPArgReturnDouble, 101>(step, [](LONG v) { return double(v); });
}

int CTDoc::MPMakeBooleanFromInteger(MPStep& step)
{
    return MakeFrom<MPArgReturnInt, 100, MPArgReturnBool, 104>(step, [](LONG v) { return LONG(v != 0); });
}

// "Make String from Decimal Degrees Angular Value": the angle in the units named (exactly) by argument
// 1 with the precision as its decimals (a negative one: the format's six); other units give the empty text.
int CTDoc::MPMakeStringFromAngle(MPStep& step)
{
    auto* angle = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* units = angle ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* precision = units ? step.GetArgumentAs<MPArgReturnInt>(2, 100) : nullptr;
    auto* result = precision ? step.GetArgumentAs<MPArgReturnString>(3, 103) : nullptr;
    if (!result)
        return 0;
    const int p = FormatWidth(precision->m_value);
    double degrees = angle->m_value;
    CString text;
    if (units->m_value == "Decimal Degrees") {
        text.Format("%.*f", p, AdjustDoubleForRounding(degrees));
    } else if (units->m_value == "Radians") {
        text.Format("%.*f Rads", p, AdjustDoubleForRounding(degrees * DTR));
    } else if (units->m_value == "Gons") {
        text.Format("%.*f Gons", p, AdjustDoubleForRounding(degrees * 400.0 / 360.0));
    } else if (units->m_value == "Degrees:Minutes:Seconds" || units->m_value == "Degrees:Minutes") {
        DegMinSec value;
        value.FromDecimal(degrees);
        text = units->m_value == "Degrees:Minutes" ? value.FormatDegMin(p) : value.FormatDegMinSec(p);
    }
    result->m_value = text;
    step.ReportSuccess();
    return 1;
}

// "Make a Integer from String": leading blanks, an optional sign and decimal digits up to the first
// other character; no digits (or a number outside the integer's range) fails without a text.
int CTDoc::MPMakeIntegerFromString(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!input)
        return 0;
    const char* text = input->m_value.GetString();
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    const char* digits = text + (*text == '+' || *text == '-');
    if (!std::isdigit(static_cast<unsigned char>(*digits)))
        return StepFailedWithoutText(step);
    errno = 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return StepFailedWithoutText(step);
    auto* result = step.GetArgumentAs<MPArgReturnInt>(1, 100);
    if (!result)
        return 0;
    result->m_value = LONG(value);
    return StepSucceeded(step);
}

// "Make String from Integer": padded with zeros to the minimum number of digits (the sign counts).
int CTDoc::MPMakeStringFromInteger(MPStep& step)
{
    auto* value = step.GetArgumentAs<MPArgReturnInt>(0, 100);
    auto* digits = value ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* result = digits ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!result)
        return 0;
    CString text;
    if (digits->m_value < 1)
        text.Format("%d", int(value->m_value));
    else
        text.Format("%0*d", FormatWidth(digits->m_value), int(value->m_value));
    result->m_value = text;
    return StepSucceeded(step);
}

// "Make String from Double": the precision as the number of decimals; a negative one gives the
// format's six.
int CTDoc::MPMakeStringFromDouble(MPStep& step)
{
    auto* value = step.GetArgumentAs<MPArgReturnDouble>(0, 101);
    auto* precision = value ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    auto* result = precision ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!result)
        return 0;
    CString text;
    text.Format("%.*f", FormatWidth(precision->m_value), AdjustDoubleForRounding(value->m_value));
    result->m_value = text;
    return StepSucceeded(step);
}

// "Split String into Two Strings": the first i characters and the rest; an index below 0 counts as 0.
int CTDoc::MPSplitString(MPStep& step)
{
    auto* input = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* index = input ? step.GetArgumentAs<MPArgReturnInt>(1, 100) : nullptr;
    if (!index)
        return 0;
    const CString text = input->m_value;
    const int length = text.GetLength();
    if (index->m_value > length)
        return FailStep(*this, step, BKWLang.Get("Dividing index out of acceptable range"));
    const int first = std::max(0, int(index->m_value));
    auto* head = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!head)
        return 0;
    head->m_value = text.Left(first);
    auto* tail = step.GetArgumentAs<MPArgReturnString>(3, 103);
    if (!tail)
        return 0;
    tail->m_value = text.Right(length - first);
    return StepSucceeded(step);
}

// "Make a Point Name from Strings": the texts unchanged; group and target must not be blank.
int CTDoc::MPMakePointName(MPStep& step)
{
    auto* collection = step.GetArgumentAs<MPArgReturnString>(0, 103);
    auto* group = collection ? step.GetArgumentAs<MPArgReturnString>(1, 103) : nullptr;
    auto* target = group ? step.GetArgumentAs<MPArgReturnString>(2, 103) : nullptr;
    if (!target)
        return 0;
    MPPointName name;
    name.m_collection = collection->m_value;
    name.m_group = group->m_value;
    name.m_target = target->m_value;
    if (!name.IsValid())
        return FailStep(*this, step, BKWLang.Get("Invalid Point Name"));
    auto* result = step.GetArgumentAs<MPArgReturnPointName>(3, 142);
    if (!result)
        return 0;
    result->m_value.CopyFrom(name);
    return StepSucceeded(step);
}

// "Make Strings from a Point Name": each part is written as soon as its argument is read.
int CTDoc::MPMakeStringsFromPointName(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnPointName>(0, 142);
    if (!name)
        return 0;
    const MPPointName parts = name->m_value;
    return WriteTexts(step, {{1, &parts.m_collection}, {2, &parts.m_group}, {3, &parts.m_target}}) ? StepSucceeded(step) : 0;
}

// "Make a Collection Object Name from Strings": "Spline" is the older name of "B-Spline".
int CTDoc::MPMakeCollectionObjectName(MPStep& step)
{
    MPObjectName name;
    auto* collection = step.GetArgumentAs<MPArgReturnString>(0, 103);
    if (!collection)
        return 0;
    name.m_collection = NamePart(collection->m_value, true);
    auto* object = step.GetArgumentAs<MPArgReturnString>(1, 103);
    if (!object)
        return 0;
    name.m_object = NamePart(object->m_value, false);
    auto* type = step.GetArgumentAs<MPArgReturnString>(2, 103);
    if (!type)
        return 0;
    name.m_type = StringHelper::NameCompare(type->m_value, "Spline") ? CString("B-Spline") : type->m_value;
    if (!name.IsValid())
        return FailStep(*this, step, BKWLang.Get("Invalid Object Name"));
    auto* result = step.GetArgumentAs<MPArgReturnCollectionObjectName>(3, 197);
    if (!result)
        return 0;
    result->m_value.CopyFrom(name);
    return StepSucceeded(step);
}

// "Make Strings from a Collection Object Name".
int CTDoc::MPMakeStringsFromCollectionObjectName(MPStep& step)
{
    auto* name = step.GetArgumentAs<MPArgReturnCollectionObjectName>(0, 197);
    if (!name)
        return 0;
    const MPObjectName parts = name->m_value;
    return WriteTexts(step, {{1, &parts.m_collection}, {2, &parts.m_object}, {3, &parts.m_type}}) ? StepSucceeded(step) : 0;
}

namespace
{

const MPCommandRegistration makeString(1000, &DocumentMember<&CTDoc::MPMakeString>);
const MPCommandRegistration makeBoolean(1001, &DocumentMember<&CTDoc::MPMakeBoolean>);
const MPCommandRegistration makeInteger(1002, &DocumentMember<&CTDoc::MPMakeInteger>);
const MPCommandRegistration makeDouble(1003, &DocumentMember<&CTDoc::MPMakeDouble>);
const MPCommandRegistration makeDoubleFromInteger(1008, &DocumentMember<&CTDoc::MPMakeDoubleFromInteger>);
const MPCommandRegistration makeBooleanFromInteger(1009, &DocumentMember<&CTDoc::MPMakeBooleanFromInteger>);
const MPCommandRegistration makeAngleText(1007, &DocumentMember<&CTDoc::MPMakeStringFromAngle>);
const MPCommandRegistration makeIntegerFromString(1012, &DocumentMember<&CTDoc::MPMakeIntegerFromString>);
const MPCommandRegistration makeStringFromInteger(1005, &DocumentMember<&CTDoc::MPMakeStringFromInteger>);
const MPCommandRegistration makeStringFromDouble(1006, &DocumentMember<&CTDoc::MPMakeStringFromDouble>);
const MPCommandRegistration splitString(3076, &DocumentMember<&CTDoc::MPSplitString>);
const MPCommandRegistration makePointName(1010, &DocumentMember<&CTDoc::MPMakePointName>);
const MPCommandRegistration splitPointName(1018, &DocumentMember<&CTDoc::MPMakeStringsFromPointName>);
const MPCommandRegistration makeObjectName(1011, &DocumentMember<&CTDoc::MPMakeCollectionObjectName>);
const MPCommandRegistration splitObjectName(1019, &DocumentMember<&CTDoc::MPMakeStringsFromCollectionObjectName>);

} // namespace
