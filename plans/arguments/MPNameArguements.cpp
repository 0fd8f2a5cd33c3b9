#include "plans/arguments/MPNameArguements.h"

#include "platform/grid/GridDialog.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"

IMPLEMENT_SERIAL(MPPointNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPVectorNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCollectionObjectNameArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPCollectionGroupNameArguement, MPCollectionObjectNameArguement, 0)
IMPLEMENT_SERIAL(MPCollectionVectorGroupNameArguement, MPCollectionObjectNameArguement, 0)
IMPLEMENT_SERIAL(MPCollectionFrameNameArguement, MPCollectionObjectNameArguement, 0)
IMPLEMENT_SERIAL(MPCollectionInstrumentIDArguement, MPCollectionObjectNameArguement, 0)
IMPLEMENT_SERIAL(MPCollectionCalloutViewNameArguement, MPCollectionObjectNameArguement, 0)

namespace
{

CString ObjectNameText(const MPObjectName& name)
{
    CString text;
    text.Format("%s::%s", name.m_collection, name.m_object);
    if (!name.m_type.IsEmpty())
        text.AppendFormat("::%s", name.m_type);
    return text;
}

// Parses into a copy; the value changes only when the text is accepted. 1 or 0.
template <class Name, class Parse> int ParseKeepingOnRefusal(Name& value, Parse parse)
{
    Name parsed;
    parsed.CopyFrom(value);
    if (!parse(parsed))
        return 0;
    value.CopyFrom(parsed);
    return 1;
}

int CellState(GridDialog* grid, int row, int column, bool typed)
{
    if (grid)
        grid->OnGridCellToggled(row, column, typed ? 0 : 1);
    return 0;
}

} // namespace

// ---- Point name ----

MPPointNameArguement::MPPointNameArguement()
{
    Define(142, "Point Name", {"Enter Value", "Dialog Entry", "Reference", "Variable"}, {142}, new MPArgReturnPointName);
}

MPArgReturnPointName& MPPointNameArguement::Own() const
{
    return *static_cast<MPArgReturnPointName*>(m_value);
}

int MPPointNameArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return CellState(grid, row, column, mode == "Enter Value" || mode == "Variable");
}

CString MPPointNameArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    if (ModeIs("Variable"))
        return GetVariableName();
    return Own().m_value.GetText();
}

CString MPPointNameArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnPointName>(GetValue());
    return value ? value->m_value.GetText() : CString();
}

int MPPointNameArguement::SetValueText(const CString& text)
{
    if (ModeIs("Variable")) {
        SetVariableName(text);
        return 1;
    }
    return ParseKeepingOnRefusal(Own().m_value, [&text](MPPointName& name) { return name.SetFromText(text); });
}

int MPPointNameArguement::AcceptEditedText(const CString& text)
{
    Own().m_value.SetFromText(text);
    return 1;
}

MPArgReturn* MPPointNameArguement::GetValue()
{
    if (!ModeIs("Variable"))
        return MPArguement::GetValue();
    MPArgReturnPointName* name = nullptr;
    if (!HasOwners() || !m_wrapper->GetPointNameVariable(m_variableName, name))
        return nullptr;
    Own().m_value.CopyFrom(name->m_value);
    return m_value;
}

MPArguement* MPPointNameArguement::Clone()
{
    auto* copy = new MPPointNameArguement;
    copy->CopyDefinition(*this);
    copy->CopyOwners(*this);
    if (auto* value = ValueAs<MPArgReturnPointName>(GetValue()))
        copy->Own().m_value.CopyFrom(value->m_value);
    return copy;
}

// ---- Vector name ----

MPVectorNameArguement::MPVectorNameArguement()
{
    Define(370, "Vector Name", {"Enter Value", "Dialog Entry", "Reference"}, {370, 142}, new MPArgReturnVectorName);
}

MPArgReturnVectorName& MPVectorNameArguement::Own() const
{
    return *static_cast<MPArgReturnVectorName*>(m_value);
}

int MPVectorNameArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return CellState(grid, row, column, mode == "Enter Value");
}

CString MPVectorNameArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    return Own().m_value.GetFullName();
}

CString MPVectorNameArguement::GetValueText()
{
    MPArgReturn* value = GetValue();
    if (auto* vector = ValueAs<MPArgReturnVectorName>(value))
        return vector->m_value.GetFullName();
    if (auto* point = ValueAs<MPArgReturnPointName>(value)) // a referenced point name reads as a vector name
        return point->m_value.GetText();
    return CString();
}

int MPVectorNameArguement::SetValueText(const CString& text)
{
    return Own().m_value.SetFromText(text) ? 1 : 0;
}

int MPVectorNameArguement::AcceptEditedText(const CString& text)
{
    Own().m_value.SetFromText(text);
    return 1;
}

MPArguement* MPVectorNameArguement::Clone()
{
    auto* copy = new MPVectorNameArguement;
    copy->CopyDefinition(*this);
    copy->CopyOwners(*this);
    MPArgReturn* value = GetValue();
    MPVectorName& name = copy->Own().m_value;
    if (auto* vector = ValueAs<MPArgReturnVectorName>(value)) {
        name.CopyFrom(vector->m_value);
    } else if (auto* point = ValueAs<MPArgReturnPointName>(value)) {
        name.m_collection = point->m_value.m_collection;
        name.m_group = point->m_value.m_group;
        name.m_vector = point->m_value.m_target;
    }
    return copy;
}

// ---- Collection object name ----

MPCollectionObjectNameArguement::MPCollectionObjectNameArguement()
{
    Define(197, "Collection Object Name", {"Enter Value", "Reference", "Dialog Entry"},
           {197, 144, 103, 150, 320, 140, 138}, new MPArgReturnCollectionObjectName);
}

void MPCollectionObjectNameArguement::Redefine(int typeCode, const CString& typeName,
                                               std::initializer_list<int> acceptedTypes, bool keepBaseTypes)
{
    m_typeCode = typeCode;
    m_typeName = typeName;
    if (!keepBaseTypes)
        m_acceptedTypes.RemoveAll();
    for (int type : acceptedTypes)
        m_acceptedTypes.Add(WORD(type));
}

MPArgReturnCollectionObjectName& MPCollectionObjectNameArguement::Own() const
{
    return *static_cast<MPArgReturnCollectionObjectName*>(m_value);
}

int MPCollectionObjectNameArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    return CellState(grid, row, column, mode == "Enter Value");
}

CString MPCollectionObjectNameArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    return ObjectNameText(Own().m_value);
}

CString MPCollectionObjectNameArguement::GetValueText()
{
    auto* value = ValueAs<MPArgReturnCollectionObjectName>(GetValue());
    return value ? ObjectNameText(value->m_value) : CString();
}

int MPCollectionObjectNameArguement::SetValueText(const CString& text)
{
    // The parts are taken even when no object name results.
    return Own().m_value.SetFromText(text, Own().m_typeEditable != 0) ? 1 : 0;
}

int MPCollectionObjectNameArguement::AcceptEditedText(const CString& text)
{
    Own().m_value.SetFromText(text, Own().m_typeEditable != 0);
    return 1;
}

MPArgReturn* MPCollectionObjectNameArguement::GetValue()
{
    if (!HasOwners() || m_referenceFlag != 1 || m_referenceArgument < 0)
        return MPArguement::GetValue();
    MPArgReturn* referenced = GetReferencedValue();
    if (auto* text = ValueAs<MPArgReturnString>(referenced)) {
        Own().m_value.m_object = text->m_value;
        return m_value;
    }
    if (auto* integer = ValueAs<MPArgReturnInt>(referenced)) {
        Own().m_value.m_collection.Empty();
        Own().m_value.m_object.Format("%d", int(integer->m_value));
        return m_value;
    }
    return referenced;
}

void MPCollectionObjectNameArguement::CopyNameInto(MPCollectionObjectNameArguement& copy)
{
    copy.CopyDefinition(*this);
    copy.CopyOwners(*this);
    MPArgReturn* value = GetValue();
    if (auto* text = ValueAs<MPArgReturnString>(value))
        copy.Own().m_value.m_object = text->m_value;
    else if (auto* name = ValueAs<MPArgReturnCollectionObjectName>(value))
        copy.Own().m_value.CopyFrom(name->m_value);
}

MPArguement* MPCollectionObjectNameArguement::Clone()
{
    auto* copy = new MPCollectionObjectNameArguement;
    CopyNameInto(*copy);
    return copy;
}

MPCollectionGroupNameArguement::MPCollectionGroupNameArguement()
{
    Redefine(502, "Collection Group Name", {502, 144, 103, 150, 320, 140, 138, 197, 504, 506}, true);
}

MPArguement* MPCollectionGroupNameArguement::Clone()
{
    auto* copy = new MPCollectionGroupNameArguement;
    CopyNameInto(*copy);
    return copy;
}

MPCollectionVectorGroupNameArguement::MPCollectionVectorGroupNameArguement()
{
    Redefine(506, "Collection Vector Group Name", {506, 144, 103, 150, 320, 140, 138, 197, 504, 502}, true);
}

MPArguement* MPCollectionVectorGroupNameArguement::Clone()
{
    auto* copy = new MPCollectionVectorGroupNameArguement;
    CopyNameInto(*copy);
    return copy;
}

MPCollectionFrameNameArguement::MPCollectionFrameNameArguement()
{
    Redefine(504, "Collection Frame Name", {504, 144, 103, 150, 320, 140, 138, 197, 502, 506}, true);
}

MPArguement* MPCollectionFrameNameArguement::Clone()
{
    auto* copy = new MPCollectionFrameNameArguement;
    CopyNameInto(*copy);
    return copy;
}

MPCollectionInstrumentIDArguement::MPCollectionInstrumentIDArguement()
{
    Redefine(500, "Collection Instrument ID", {500, 100}, true);
}

MPArguement* MPCollectionInstrumentIDArguement::Clone()
{
    auto* copy = new MPCollectionInstrumentIDArguement;
    CopyNameInto(*copy);
    return copy;
}

MPCollectionCalloutViewNameArguement::MPCollectionCalloutViewNameArguement()
{
    Redefine(511, "Collection Callout View Name", {511, 103}, false);
}

MPArguement* MPCollectionCalloutViewNameArguement::Clone()
{
    auto* copy = new MPCollectionCalloutViewNameArguement;
    CopyNameInto(*copy);
    return copy;
}
