#include "plans/arguments/MPRemoteArgumentText.h"

#include "olmarek/StringHelper.h"
#include "surfacing/SurfProjOpts.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPFontArgument.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPRefListArguements.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace
{

enum class Form { kInt, kDouble, kText, kBool, kFilePath, kPointName, kPointList, kVectorList, kObjectList,
                  kVectorGroupList, kObjectName, kFont, kProjection, kVector, kTransform, kOperator, kNone };

Form FormOf(int typeCode)
{
    switch (typeCode) {
    case 100: case 130: return Form::kInt;
    case 101: return Form::kDouble;
    case 103: case 115: case 132: case 138: case 139: case 144: case 147: case 150: case 165: case 166:
    case 167: case 215: case 320: case 512: case 513: case 514: return Form::kText;
    case 104: return Form::kBool;
    case 120: return Form::kFilePath;
    case 142: return Form::kPointName;
    case 143: return Form::kPointList;
    case 371: return Form::kVectorList;
    case 198: return Form::kObjectList;
    case 507: return Form::kVectorGroupList;
    case 197: case 500: return Form::kObjectName;
    case 375: return Form::kFont;
    case 180: return Form::kProjection;
    case 105: return Form::kVector;
    case 109: return Form::kTransform;
    case 108: return Form::kOperator;
    default: return Form::kNone;
    }
}

template <class Value>
Value* OwnAs(MPArguement& argument)
{
    return dynamic_cast<Value*>(argument.GetOwnValue());
}

template <class Value>
Value* UsedAs(MPArguement& argument)
{
    return dynamic_cast<Value*>(argument.GetValue());
}

// "%d" and "%lf" read a leading number; text after it is ignored.
bool ReadInt(const CString& item, LONG& value)
{
    int read = 0;
    if (std::sscanf(item, "%d", &read) != 1)
        return false;
    value = read;
    return true;
}

// Loose: the whole item, 0 for text that is no number.
LONG LooseInt(const CString& item)
{
    return LONG(std::atoi(item));
}

CString Joined(std::initializer_list<CString> items)
{
    CStringArray row;
    for (const CString& item : items)
        row.Add(item);
    CString text;
    StringHelper::SetCSVItemsIntoRow(row, text);
    return text;
}

// A name list's new element: owned by the list's plan and step, appended after what the list holds.
template <class Element, class Value>
Value* AppendElement(MPArguement& list)
{
    auto element = std::make_unique<Element>();
    element->SetWrapper(list.GetWrapper());
    element->SetStep(list.GetStep());
    auto* value = OwnAs<Value>(*element);
    if (value)
        static_cast<MPBaseList&>(list).Own().m_entries.Add(element.release());
    return value;
}

bool SetList(MPArguement& argument, Form form, const CStringArray& items)
{
    if (items.IsEmpty() || !dynamic_cast<MPBaseList*>(&argument))
        return false;
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CString collection, group, name;
        if (form == Form::kPointList || form == Form::kVectorList) {
            if (!StringHelper::DissectPointName(items[i], collection, group, name))
                continue; // not of the form: skipped
            if (form == Form::kPointList) {
                if (auto* point = AppendElement<MPPointNameArguement, MPArgReturnPointName>(argument))
                    point->m_value.m_collection = collection, point->m_value.m_group = group,
                    point->m_value.m_target = name;
            } else if (auto* vector = AppendElement<MPVectorNameArguement, MPArgReturnVectorName>(argument)) {
                vector->m_value.m_collection = collection, vector->m_value.m_group = group,
                vector->m_value.m_vector = name;
            }
            continue;
        }
        if (!StringHelper::DissectOptionalCollectionAndGroupName(items[i], collection, name))
            continue;
        auto* object = form == Form::kObjectList
                           ? AppendElement<MPCollectionObjectNameArguement, MPArgReturnCollectionObjectName>(argument)
                           : AppendElement<MPCollectionVectorGroupNameArguement, MPArgReturnCollectionObjectName>(argument);
        if (!object)
            continue;
        object->m_value.m_collection = collection;
        object->m_value.m_object = name;
        object->m_value.m_type = form == Form::kObjectList ? "Any" : "Vector Group";
    }
    return true;
}

// The result kind (one of the seven, any case), then "TRUE" for ignoring edge projections, for
// overriding the target's value (then that value) and for extra material thickness (then the
// thickness); an item other than "TRUE" leaves its option as it was.
bool SetProjection(MPArguement& argument, const CStringArray& items)
{
    auto* value = dynamic_cast<MPArgReturnProjectionOptions*>(argument.GetOwnValue());
    if (!value || items.GetSize() != 6)
        return false;
    const auto kind = std::find_if(std::begin(kProjectionOutputs), std::end(kProjectionOutputs),
                                   [&](const char* name) { return items[0].CompareNoCase(name) == 0; });
    if (kind == std::end(kProjectionOutputs))
        return false;
    SurfProjOpts& options = value->m_value;
    options.m_bOutput[kind - std::begin(kProjectionOutputs)] = TRUE;
    options.m_bSingleResult = TRUE; // the options were set
    auto yes = [&](int item) { return items[item].CompareNoCase("TRUE") == 0; };
    if (yes(1))
        options.m_bIgnoreEdgeProjections = TRUE;
    if (yes(2)) {
        options.m_bOverrideTargetValue = TRUE;
        options.m_dOverrideValue = std::atof(items[3]);
    }
    if (yes(4)) {
        options.m_bAddExtraThickness = TRUE;
        options.m_dExtraThickness = std::atof(items[5]);
    }
    return true;
}

CString ProjectionText(const SurfProjOpts& options)
{
    CString kind;
    for (int i = 0; i < 7 && kind.IsEmpty(); ++i)
        if (options.m_bOutput[i])
            kind = kProjectionOutputs[i];
    auto flag = [](BOOL on) { return CString(on ? "TRUE" : "FALSE"); };
    CString offset, thickness;
    offset.Format("%f", options.m_dOverrideValue);
    thickness.Format("%f", options.m_dExtraThickness);
    return Joined({kind, flag(options.m_bIgnoreEdgeProjections), flag(options.m_bOverrideTargetValue), offset,
                   flag(options.m_bAddExtraThickness), thickness});
}

// The matrix row by row from the first 16 items (loose).
Transform MatrixOfItems(const CStringArray& items)
{
    double matrix[4][4];
    for (int i = 0; i < 16; ++i)
        matrix[i / 4][i % 4] = std::atof(items[i]);
    return Transform(matrix);
}

void AddMatrixItems(const Transform& transform, CStringArray& items)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            CString item;
            item.Format("%f", transform.Get(row, column));
            items.Add(item);
        }
    }
}

bool AnswerList(MPArguement& argument, Form form, CString& text)
{
    auto* list = UsedAs<MPArgReturnArgList>(argument);
    if (!list)
        return false;
    CStringArray row;
    for (unsigned long i = 0; i < list->m_entries.GetSize(); ++i) {
        MPArguement& entry = *list->m_entries.GetAt(i);
        CString item;
        if (auto* point = form == Form::kPointList ? UsedAs<MPArgReturnPointName>(entry) : nullptr)
            item = point->m_value.GetText();
        else if (auto* vector = form == Form::kVectorList ? UsedAs<MPArgReturnVectorName>(entry) : nullptr)
            item = vector->m_value.GetFullName();
        else if (auto* object = form == Form::kObjectList || form == Form::kVectorGroupList
                                    ? UsedAs<MPArgReturnCollectionObjectName>(entry)
                                    : nullptr)
            item.Format("%s::%s", object->m_value.m_collection, object->m_value.m_object);
        else
            continue;
        row.Add(item);
    }
    StringHelper::SetCSVItemsIntoRow(row, text);
    return true;
}

} // namespace

bool remote_argument::Set(MPArguement& argument, const CString& text)
{
    const Form form = FormOf(argument.GetTypeCode());
    CStringArray items;
    const int count = StringHelper::GetCSVItems(text, items);
    switch (form) {
    case Form::kInt: {
        auto* value = OwnAs<MPArgReturnInt>(argument);
        return value && count == 1 && ReadInt(items[0], value->m_value);
    }
    case Form::kDouble: {
        auto* value = OwnAs<MPArgReturnDouble>(argument);
        return value && count == 1 && std::sscanf(items[0], "%lf", &value->m_value) == 1;
    }
    case Form::kText:
        // Exactly one item (an empty text has none); a choice argument takes it as its choice.
        return count == 1 && (argument.SetValueText(items[0]) != 0 || argument.SetChoice(items[0]) != 0);
    case Form::kBool: {
        auto* value = OwnAs<MPArgReturnBool>(argument);
        if (!value || count != 1)
            return false;
        value->m_value = items[0].CompareNoCase("TRUE") == 0    ? 1
                         : items[0].CompareNoCase("FALSE") == 0 ? 0
                                                                : LooseInt(items[0]);
        return true;
    }
    case Form::kFilePath: {
        auto* value = OwnAs<MPArgReturnString>(argument);
        const CStringArray& modes = argument.GetAllowedModes();
        if (!value || count != 2 || modes.GetSize() < 4)
            return false;
        value->m_value = items[0];
        argument.SetMode(0, 0, LooseInt(items[1]) == 1 ? modes[3] : modes[0], nullptr);
        return true;
    }
    case Form::kPointName: {
        auto* value = OwnAs<MPArgReturnPointName>(argument);
        if (!value || count != 3)
            return false;
        value->m_value.m_collection = items[0], value->m_value.m_group = items[1], value->m_value.m_target = items[2];
        return true;
    }
    case Form::kPointList: case Form::kVectorList: case Form::kObjectList: case Form::kVectorGroupList:
        return SetList(argument, form, items);
    case Form::kObjectName: {
        auto* value = OwnAs<MPArgReturnCollectionObjectName>(argument);
        if (!value || count != 2)
            return false;
        value->m_value.m_collection = items[0], value->m_value.m_object = items[1];
        return true;
    }
    case Form::kFont: {
        auto* font = dynamic_cast<MPFontArgument*>(&argument);
        return font && font->SetRemoteItems(items);
    }
    case Form::kProjection:
        return SetProjection(argument, items);
    case Form::kVector: {
        auto* value = OwnAs<MPArgReturnVector>(argument);
        double xyz[3];
        if (!value || count != 3)
            return false;
        for (int i = 0; i < 3; ++i)
            if (std::sscanf(items[i], "%lf", &xyz[i]) != 1)
                return false;
        value->m_value = Vector(xyz[0], xyz[1], xyz[2]);
        return true;
    }
    case Form::kTransform: {
        auto* value = OwnAs<MPArgReturnTransform>(argument);
        if (!value || count != 16)
            return false;
        value->m_value = MatrixOfItems(items);
        return true;
    }
    case Form::kOperator: {
        auto* value = OwnAs<MPArgReturnWorldTransformOperator>(argument);
        if (!value || count != 17)
            return false;
        value->m_value = ScalingTransform(MatrixOfItems(items), std::atof(items[16]));
        return true;
    }
    case Form::kNone:
        break;
    }
    return false;
}

bool remote_argument::Answer(MPArguement& argument, CString& name, CString& text)
{
    const Form form = FormOf(argument.GetTypeCode());
    name = form == Form::kNone ? CString() : argument.GetLabel();
    text.Empty();
    switch (form) {
    case Form::kInt: case Form::kBool: {
        MPArgReturn* used = argument.GetValue();
        auto* number = form == Form::kInt ? dynamic_cast<MPArgReturnInt*>(used) : nullptr;
        auto* flag = form == Form::kBool ? dynamic_cast<MPArgReturnBool*>(used) : nullptr;
        if (!number && !flag)
            return false;
        text.Format("%d", int(number ? number->m_value : flag->m_value));
        return true;
    }
    case Form::kDouble: {
        auto* value = UsedAs<MPArgReturnDouble>(argument);
        if (value)
            text.Format("%f", value->m_value);
        return value != nullptr;
    }
    case Form::kText: {
        auto* value = UsedAs<MPArgReturnString>(argument);
        if (value)
            text = value->m_value;
        return value != nullptr;
    }
    case Form::kFilePath: {
        auto* value = UsedAs<MPArgReturnString>(argument);
        const CStringArray& modes = argument.GetAllowedModes();
        if (value)
            text = Joined({value->m_value, modes.GetSize() > 3 && argument.GetMode() == modes[3] ? "1" : "0"});
        return value != nullptr;
    }
    case Form::kPointName: {
        auto* value = UsedAs<MPArgReturnPointName>(argument);
        if (value)
            text = Joined({value->m_value.m_collection, value->m_value.m_group, value->m_value.m_target});
        return value != nullptr;
    }
    case Form::kPointList: case Form::kVectorList: case Form::kObjectList: case Form::kVectorGroupList:
        return AnswerList(argument, form, text);
    case Form::kObjectName: {
        auto* value = UsedAs<MPArgReturnCollectionObjectName>(argument);
        if (value)
            text = Joined({value->m_value.m_collection, value->m_value.m_object});
        return value != nullptr;
    }
    case Form::kFont: {
        auto* font = dynamic_cast<MPFontArgument*>(&argument);
        if (!font || !UsedAs<MPArgReturnFont>(argument))
            return false;
        CStringArray items;
        font->GetRemoteItems(items);
        StringHelper::SetCSVItemsIntoRow(items, text);
        return true;
    }
    case Form::kProjection: {
        auto* value = UsedAs<MPArgReturnProjectionOptions>(argument);
        if (value)
            text = ProjectionText(value->m_value);
        return value != nullptr;
    }
    case Form::kVector: {
        auto* value = UsedAs<MPArgReturnVector>(argument);
        if (!value)
            return false;
        CString x, y, z;
        x.Format("%f", value->m_value.x), y.Format("%f", value->m_value.y), z.Format("%f", value->m_value.z);
        text = Joined({x, y, z});
        return true;
    }
    case Form::kTransform: case Form::kOperator: {
        MPArgReturn* used = argument.GetValue();
        auto* rigid = form == Form::kTransform ? ValueAs<MPArgReturnTransform>(used) : nullptr;
        auto* scaled = form == Form::kOperator ? ValueAs<MPArgReturnWorldTransformOperator>(used) : nullptr;
        if (!rigid && !scaled)
            return false;
        CStringArray items;
        if (rigid) {
            AddMatrixItems(rigid->m_value, items);
        } else {
            ScalingTransform motion = scaled->m_value;
            CString scale;
            scale.Format("%f", motion.RemoveScale());
            AddMatrixItems(motion, items);
            items.Add(scale);
        }
        StringHelper::SetCSVItemsIntoRow(items, text);
        return true;
    }
    case Form::kNone:
        break;
    }
    return true;
}
