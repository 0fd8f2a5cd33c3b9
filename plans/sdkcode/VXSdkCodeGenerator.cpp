/*
 * Turns the steps of a plan into SDK source text, as Visual C++ or Visual Basic depending on
 * IsBasic(). GeneratePlanCode walks the steps, and GenerateStepCode writes each as a SetStep call,
 * its input calls, ExecuteStep and then the read-backs. An argument's type code selects the
 * function name from sdkFunctions, the formatting branch in AddInputLines or AddOutputLines, and
 * the row for name lists. Transforms and name lists take several lines and have their own paths.
 * Lines are appended in the order the generated source needs, so declarations must be added before
 * the calls that use them.
 */
#include "plans/sdkcode/VXSdkCodeGenerator.h"

#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPSelectionArguements.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "platform/archive/CArchive.h"

#include <algorithm>
#include <iterator>
#include <memory>

IMPLEMENT_SERIAL(VXSdkCodeGenerator, CObject, 0)

namespace
{

struct SdkFunctionRow {
    int typeCode;
    const char* set;
    const char* get; // null: the kind is never read back
};

// Looked up by type code, so a code must stand here once; a second row would not be reached. A
// null getter still counts as supported: for 132 a read-back gives the name BkwSdk.NOT_SUPPORTED
// and the result true.
constexpr SdkFunctionRow sdkFunctions[] = {
    {100, "SetIntegerArg", "GetIntegerArg"},
    {101, "SetDoubleArg", "GetDoubleArg"},
    {103, "SetStringArg", "GetStringArg"},
    {104, "SetBoolArg", "GetBoolArg"},
    {105, "SetVectorArg", "GetVectorArg"},
    {108, "SetWorldTransformArg", "GetWorldTransformArg"},
    {109, "SetTransformArg", "GetTransformArg"},
    {115, "SetPerimeterNameArg", "GetPerimeterNameArg"},
    {120, "SetFilePathArg", "GetFilePathArg"},
    {130, "SetInstIdArg", "GetInstIdArg"},
    {132, "SetInstTypeNameArg", nullptr},
    {138, "SetVectorGroupNameArg", "GetVectorGroupNameArg"},
    {139, "SetCollectionNameArg", "GetCollectionNameArg"},
    {142, "SetPointNameArg", "GetPointNameArg"},
    {143, "SetPointNameRefListArg", "GetPointNameRefListArg"},
    {144, "SetObjectNameArg", "GetObjectNameArg"},
    {147, "SetCloudNameArg", "GetCloudNameArg"},
    {150, "SetFrameNameArg", "GetFrameNameArg"},
    {165, "SetVXInteractionModeArg", nullptr},
    {166, "SetMPInteractionModeArg", nullptr},
    {167, "SetMPDialogInteractionModeArg", nullptr},
    {180, "SetProjectionOptionsArg", nullptr},
    {197, "SetCollectionObjectNameArg", "GetCollectionObjectNameArg"},
    {198, "SetCollectionObjectNameRefListArg", "GetCollectionObjectNameRefListArg"},
    {215, "SetGeometryTypeArg", nullptr},
    {320, "SetChartNameArg", "GetChartNameArg"},
    {371, "SetVectorNameRefListArg", "GetVectorNameRefListArg"},
    {375, "SetFontTypeArg", nullptr},
    {500, "SetColInstIdArg", "GetColInstIdArg"},
    {507, "SetCollectionVectorGroupNameRefListArg", "GetCollectionVectorGroupNameRefListArg"},
    {512, "SetMoveDirectionTypeArg", nullptr},
    {513, "SetWriteModeTypeArg", nullptr},
    {514, "SetWorkbookAddressModeTypeArg", nullptr},
};

// The kinds written as one quoted text.
bool IsTextKind(int typeCode)
{
    // These share the one-string call: an input line with one quoted value and an output through
    // one BSTR. Codes 120 and 142 are absent because their calls take more parameters.
    switch (typeCode) {
    case 103: case 115: case 138: case 139: case 144: case 147: case 150: case 320:
        return true;
    default:
        return false;
    }
}

// The kinds written as a choice out of a list.
bool IsChoiceKind(int typeCode)
{
    switch (typeCode) {
    case 132: case 165: case 166: case 167: case 215: case 512: case 513: case 514:
        return true;
    default:
        return false;
    }
}

// A name list kind: its list variable and element class, the lines and names of its input (Visual
// C++ declaration and set call, Visual Basic wrapper line and array object) and of its output (Visual
// C++ declaration and get call, Visual Basic declaration and result object).
struct NameListRow {
    int typeCode;
    const char* variable;
    const CRuntimeClass* elementClass;
    const char* cppDeclaration;
    const char* cppSetCall;
    // Wraps the array in a VariantWrapper under the name in basicObject, so the two texts must
    // agree.
    const char* basicWrapper;
    const char* basicObject;
    // Without the leading tab of cppDeclaration, since read-back lines are not indented.
    const char* cppResultDeclaration;
    const char* cppGetCall;
    const char* basicResultDeclaration;
    const char* basicResult;
};

// Null for a code that is not a name list, which callers use as the test for the kind.
const NameListRow* FindNameList(int typeCode)
{
    static const NameListRow rows[] = {
        {143, "ptNameList", RUNTIME_CLASS(MPPointNameArguement), "\tCStringArray ptNameList;",
         "helper.SetPointNameRefListArgHelper",
         "\tDim vPointObjectList As Object = New System.Runtime.InteropServices.VariantWrapper(ptNameList)",
         "vPointObjectList", "CStringArray ptNameList;", "helper.GetPointNameRefListArgHelper",
         "Dim userPtList As Object", "userPtList"},
        {371, "vectorNameList", RUNTIME_CLASS(MPVectorNameArguement), "\tCStringArray vectorNameList;",
         "helper.SetVectorNameRefListArgHelper",
         "\tDim vVectorObjectList As Object = New System.Runtime.InteropServices.VariantWrapper(vectorNameList)",
         "vVectorObjectList", "CStringArray vectorNameList;", "helper.GetVectorNameRefListArgHelper",
         "Dim userVectorList As Object", "userVectorList"},
        {198, "objNameList", RUNTIME_CLASS(MPCollectionObjectNameArguement), "\tCStringArray objNameList;",
         "helper.SetCollectionObjectNameRefListArgHelper",
         "\tDim vObjectList As Object = New System.Runtime.InteropServices.VariantWrapper(objNameList)",
         "vObjectList", "CStringArray objNameList;", "helper.GetCollectionObjectNameRefListArgHelper",
         "Dim userObjectList As Object", "userObjectList"},
        {507, "vgNameList", RUNTIME_CLASS(MPCollectionVectorGroupNameArguement), "\tCStringArray vgNameList;",
         "helper.SetCollectionVectorGroupNameRefListArgHelper",
         "\tDim vVectorGroupNameList As Object = New System.Runtime.InteropServices.VariantWrapper(vgNameList)",
         "vVectorGroupNameList", "CStringArray vgNameList;", "helper.GetCollectionVectorGroupNameRefListArgHelper",
         "Dim userVectorGroupNameList As Object", "userVectorGroupNameList"},
    };
    auto row = std::find_if(std::begin(rows), std::end(rows), [typeCode](const NameListRow& r) { return r.typeCode == typeCode; });
    return row == std::end(rows) ? nullptr : row;
}

// The names of a list element: two or three of collection, group and member.
CStringArray ElementNames(MPArguement& element)
{
    CStringArray names;
    // The number of names tells the caller the form: three give collection::group::member, two
    // give collection::object, none means the element holds no value of these types.
    MPArgReturn* value = element.GetValue();
    if (auto* point = ValueAs<MPArgReturnPointName>(value)) {
        names.Add(point->m_value.m_collection);
        names.Add(point->m_value.m_group);
        names.Add(point->m_value.m_target);
    } else if (auto* vector = ValueAs<MPArgReturnVectorName>(value)) {
        names.Add(vector->m_value.m_collection);
        names.Add(vector->m_value.m_group);
        names.Add(vector->m_value.m_vector);
    } else if (auto* object = ValueAs<MPArgReturnCollectionObjectName>(value)) {
        names.Add(object->m_value.m_collection);
        names.Add(object->m_value.m_object);
    }
    return names;
}

const char* TrueFalse(bool value) { return value ? "TRUE" : "FALSE"; }

} // namespace

void VXSdkCodeGenerator::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // One zero byte is all this class stores itself. Loading must consume it even though the
        // value is not used, or whatever follows in the archive would be read one byte early.
        ar << BYTE(0);
        return;
    }
    BYTE schema;
    ar >> schema;
}

// All or nothing: with three steps and an unknown command in the second, the first step's code is
// dropped with planLines and lines stays as it was.
bool VXSdkCodeGenerator::GeneratePlanCode(MPWrapper& plan, CStringArray& lines)
{
    CStringArray planLines;
    for (int i = 0; i < plan.GetStepCount(); ++i) {
        CStringArray stepLines;
        if (!GenerateStepCode(plan, *plan.GetStepAt(i), stepLines))
            return false;
        planLines.Append(stepLines);
    }
    lines.Append(planLines);
    return true;
}

// The result says whether the code has a row, not whether the wanted direction has a function. For
// 101, input gives BkwSdk.SetDoubleArg and output BkwSdk.GetDoubleArg; an unlisted code gives
// BkwSdk.NOT_SUPPORTED and false.
bool VXSdkCodeGenerator::GetSdkFunctionName(int typeCode, bool input, CString& name)
{
    auto row = std::find_if(std::begin(sdkFunctions), std::end(sdkFunctions),
                            [typeCode](const SdkFunctionRow& r) { return r.typeCode == typeCode; });
    const bool supported = row != std::end(sdkFunctions);
    const char* function = supported ? (input ? row->set : row->get) : nullptr;
    name.Format("%s.%s", "BkwSdk", function ? function : "NOT_SUPPORTED");
    return supported;
}

bool VXSdkCodeGenerator::GenerateStepCode(MPWrapper& plan, MPStep& step, CStringArray& lines)
{
    int node = -1;
    // The check comes before the first write, so a failure leaves lines unchanged.
    if (!plan.FindCommandById(int(step.m_commandId), node))
        return false;
    const char* term = Terminator();
    // Two lists are filled in one pass over the arguments: setup runs up to ExecuteStep, results
    // follow it, because a returned value exists only after the step has run.
    CStringArray setup;
    CStringArray results;
    CString line;
    line.Format("%s(\"%s\")%s", "BkwSdk.SetStep", plan.GetCatalogNode(node).m_name, term);
    setup.Add(line);
    for (int i = 0; i < step.GetArgumentCount(); ++i) {
        MPArguement& argument = *step.GetArgumentAt(i);
        const bool input = !argument.GetResultFlag();
        CString function;
        const bool supported = GetSdkFunctionName(argument.GetTypeCode(), input, function);
        // Tested before the direction, so a result in this mode also lands in setup. An input of
        // code 101 bound to x gives BkwSdk.SetDoubleArg with the label and the text "Variable 'x'
        // UNDEFINED" in place of the number.
        if (argument.GetMode() == "Variable") {
            CString variable;
            variable.Format("%s '%s' %s", "Variable", argument.GetVariableName(), "UNDEFINED");
            line.Format("\t%s(\"%s\", \"%s\")%s", function, argument.GetLabel(), variable, term);
            setup.Add(line);
        } else if (input) {
            AddInputLines(plan, argument, function, setup);
        } else if (!AddOutputLines(argument, function, results) && !supported) {
            // Reached for a result whose code has no row in sdkFunctions: one NOT_SUPPORTED line
            // marks it among the setup calls. A code that has a row but no read-back branch, such
            // as 180, leaves no line.
            line.Format("\t%s(\"%s\")%s", function, argument.GetLabel(), term);
            setup.Add(line);
        }
    }
    line.Format("%s( )%s", "BkwSdk.ExecuteStep", term);
    setup.Add(line);
    lines.Append(setup);
    lines.Add(" ");
    lines.Append(results);
    return true;
}

// Nothing is written for an empty list, not even the heading. With five per line, seven choices
// give a line of five and a line of two.
void VXSdkCodeGenerator::AddOptionLines(const CStringArray& choices, int itemsPerLine, CStringArray& lines) const
{
    if (choices.GetSize() == 0)
        return;
    const char* comment = IsBasic() ? "REM" : "//";
    lines.Add(IsBasic() ? "\tREM Available options: " : "\t// Available options: ");
    CString line;
    for (INT_PTR i = 0; i < choices.GetSize(); ++i) {
        // The full line is flushed only when another choice follows, so ten choices at five per
        // line give two lines and the last one added below is not empty. Zero or less for
        // itemsPerLine keeps all choices on one line.
        if (i && itemsPerLine > 0 && i % itemsPerLine == 0) {
            lines.Add(line);
            line.Empty();
        }
        // Every continuation line starts with its own comment mark; without it the generated
        // source would not compile.
        if (line.IsEmpty())
            line.Format("\t%s ", comment);
        line.AppendFormat("\"%s\", ", choices[i]);
    }
    lines.Add(line);
}

const char* VXSdkCodeGenerator::BoolWord(bool value) const
{
    if (IsBasic())
        return value ? "true" : "false";
    return TrueFalse(value);
}

// Writes the call that passes one argument's value. A missing or differently typed value falls
// back to 0, false, an empty text or a default object, so the call keeps its full parameter list.
// Single-line kinds leave their text in line, which is added at the end; transforms and name lists
// add their own lines and return.
void VXSdkCodeGenerator::AddInputLines(MPWrapper& plan, MPArguement& argument, const CString& function,
                                       CStringArray& lines)
{
    const int code = argument.GetTypeCode();
    const CString label = argument.GetLabel();
    const char* term = Terminator();
    MPArgReturn* value = argument.GetValue();
    CString line;
    if (code == 100 || code == 130) {
        auto* number = ValueAs<MPArgReturnInt>(value);
        line.Format("\t%s(\"%s\", %d)%s", function, label, number ? int(number->m_value) : 0, term);
    } else if (code == 101) {
        // The %f format writes six decimals: 0.1234567 becomes 0.123457 in the generated code, and
        // 0.0000004 becomes 0.000000.
        auto* number = ValueAs<MPArgReturnDouble>(value);
        line.Format("\t%s(\"%s\", %f)%s", function, label, number ? number->m_value : 0.0, term);
    } else if (IsTextKind(code)) {
        auto* text = ValueAs<MPArgReturnString>(value);
        line.Format("\t%s(\"%s\", \"%s\")%s", function, label, text ? text->m_value : CString(), term);
    } else if (code == 104) {
        auto* flag = ValueAs<MPArgReturnBool>(value);
        line.Format("\t%s(\"%s\", %s)%s", function, label, BoolWord(flag && flag->m_value), term);
    } else if (code == 105) {
        auto* vector = ValueAs<MPArgReturnVector>(value);
        const Vector v = vector ? vector->m_value : Vector();
        line.Format("\t%s(\"%s\", %f, %f, %f)%s", function, label, v.x, v.y, v.z, term);
    } else if (code == 120) {
        auto* path = ValueAs<MPArgReturnString>(value);
        const CStringArray& modes = argument.GetAllowedModes();
        // The fourth allowed mode stands for an embedded file. With fewer than four modes the size
        // test fails first, so modes[3] is not read and the flag is false.
        const bool embedded = modes.GetSize() > 3 && argument.GetMode() == modes[3];
        line.Format("\t%s(\"%s\", \"%s\", %s)%s", function, label, path ? path->m_value : CString(),
                    BoolWord(embedded), term);
    } else if (code == 142) {
        auto* point = ValueAs<MPArgReturnPointName>(value);
        const MPPointName name = point ? point->m_value : MPPointName();
        line.Format("\t%s(\"%s\", \"%s\", \"%s\", \"%s\")%s", function, label, name.m_collection, name.m_group,
                    name.m_target, term);
    } else if (code == 197 || code == 500) {
        auto* object = ValueAs<MPArgReturnCollectionObjectName>(value);
        const CString collection = object ? object->m_value.m_collection : CString();
        const CString member = object ? object->m_value.m_object : CString();
        // The second name is quoted for 197 but bare for 500, whose second part is an instrument
        // id that the read-back declares as long instId.
        line.Format(code == 197 ? "\t%s(\"%s\", \"%s\", \"%s\")%s" : "\t%s(\"%s\", \"%s\", %s)%s", function, label,
                    collection, member, term);
    } else if (code == 180) {
        auto* projection = ValueAs<MPArgReturnProjectionOptions>(value);
        const SurfProjOpts options = projection ? projection->m_value : SurfProjOpts();
        line.Format("\t%s(\"%s\", \"%s\", %s, %s, %f, %s, %f)%s", function, label, argument.GetValueText(),
                    TrueFalse(options.m_bIgnoreEdgeProjections), TrueFalse(options.m_bOverrideTargetValue),
                    options.m_dOverrideValue, TrueFalse(options.m_bAddExtraThickness), options.m_dExtraThickness,
                    term);
    } else if (code == 375) {
        auto* font = ValueAs<MPArgReturnFont>(value);
        const MPArgReturnFont shown = font ? *font : MPArgReturnFont();
        // A COLORREF keeps red in its low byte, so 0x0000FF is written as 255, 0, 0.
        line.Format("\t%s(\"%s\", \"%s\", %d, %d, %d, %d)%s", function, label, shown.m_font.lfFaceName,
                    int(shown.m_pointSize), int(GetRValue(shown.m_color)), int(GetGValue(shown.m_color)),
                    int(GetBValue(shown.m_color)), term);
    } else if (IsChoiceKind(code)) {
        CStringArray choices;
        if (code == 132) {
            CStringArray variants;
            plan.GetInstrumentTypeNames(choices, variants);
        } else {
            // A new argument of the same kind is made just to read its choices; the unique_ptr
            // deletes it at the end of the block. A kind that is not a selection leaves choices
            // empty, and AddOptionLines then writes nothing.
            std::unique_ptr<MPArguement> fresh(MakeArgument(code));
            if (auto* selection = dynamic_cast<MPSelectionArguement*>(fresh.get()))
                choices.Copy(selection->GetChoices());
        }
        AddOptionLines(choices, 5, lines);
        auto* chosen = ValueAs<MPArgReturnString>(value);
        line.Format("\t%s(\"%s\", \"%s\")%s", function, label, chosen ? chosen->m_value : CString(), term);
    } else if (code == 109 || code == 108) {
        AddTransformLines(argument, code == 108, function, lines);
        return;
    } else if (AddNameListLines(argument, function, lines)) {
        return;
    } else {
        line.Format("\t%s(\"%s\")%s", function, label, term);
    }
    lines.Add(line);
}

// Expects T to be declared by the caller. Visual Basic gets sixteen lines with one assignment
// each, since the pieces have no statement separator there; Visual C++ gets four lines, one per
// matrix row, with four assignments ending in semicolons.
void VXSdkCodeGenerator::AddMatrixLines(const double matrix[4][4], CStringArray& lines) const
{
    CString line;
    for (int r = 0; r < 4; ++r) {
        line.Empty();
        for (int c = 0; c < 4; ++c) {
            CString piece;
            piece.Format(IsBasic() ? "\tT(%d, %d) = %f " : "\tT[%d][%d] = %f; ", r, c, matrix[r][c]);
            if (IsBasic())
                lines.Add(piece);
            else
                line += piece;
        }
        if (!IsBasic())
            lines.Add(line);
    }
}

void VXSdkCodeGenerator::AddTransformLines(MPArguement& argument, bool scaled, const CString& function,
                                           CStringArray& lines)
{
    MPArgReturn* value = argument.GetValue();
    ScalingTransform transform;
    double scale = 1.0;
    if (auto* world = ValueAs<MPArgReturnWorldTransformOperator>(value))
        transform = world->m_value;
    else if (auto* rigid = ValueAs<MPArgReturnTransform>(value))
        transform = ScalingTransform(rigid->m_value);
    // The scale is taken out before the matrix is read; in the other order the factor would appear
    // in T as well as in scale.
    if (scaled)
        scale = transform.RemoveScale();
    double matrix[4][4];
    transform.Get(matrix);

    const CString label = argument.GetLabel();
    // Visual Basic array bounds are the highest index, so T(3, 3) has the same 4 by 4 elements as
    // T[4][4].
    lines.Add(IsBasic() ? "\tDim T(3, 3) As Double" : "\tdouble T[4][4];");
    if (scaled)
        lines.Add(IsBasic() ? "\tDim scale As Double" : "\tdouble scale;");
    AddMatrixLines(matrix, lines);
    CString line;
    if (scaled) {
        line.Format("\t%s = %lf%s", "scale", scale, Terminator());
        lines.Add(line);
    }
    if (IsBasic()) {
        lines.Add("\tDim vMatrixobj As Object = New System.Runtime.InteropServices.VariantWrapper(T)");
        if (scaled)
            line.Format("\t%s(\"%s\", %s, %s)", function, label, "vMatrixobj", "scale");
        else
            line.Format("\t%s(\"%s\", %s)", function, label, "vMatrixobj");
    } else {
        lines.Add("\tSDKHelper helper(BkwSdk);");
        // The function name passed in is not used on this path: the helper method, which takes the
        // plain array, replaces the direct SDK call.
        if (scaled)
            line.Format("\t%s(\"%s\", T, %s);", "helper.SetWorldTransformArgHelper", label, "scale");
        else
            line.Format("\t%s(\"%s\", T);", "helper.SetTransformArgHelper", label);
    }
    lines.Add(line);
}

// True means the code is a name list and its lines are already added; false means lines is
// unchanged, so AddInputLines can go on to its fallback call.
bool VXSdkCodeGenerator::AddNameListLines(MPArguement& argument, const CString& function, CStringArray& lines)
{
    const NameListRow* row = FindNameList(argument.GetTypeCode());
    if (!row)
        return false;
    auto* list = ValueAs<MPArgReturnArgList>(argument.GetValue());
    const unsigned long count = list ? list->m_entries.GetSize() : 0;
    CString line;
    if (IsBasic()) {
        line.Format("\tDim %s(%d)", row->variable, int(count));
        lines.Add(line);
    } else {
        lines.Add(row->cppDeclaration);
    }
    for (unsigned long i = 0; i < count; ++i) {
        MPArguement& element = list->m_entries[i];
        if (!element.IsKindOf(row->elementClass))
            continue;
        CStringArray names = ElementNames(element);
        // An element without a value writes empty names.
        while (names.GetSize() < 2)
            names.Add(CString());
        // A first point with the names A, G and P becomes ptNameList( 0 ) = "A::G::P" in Visual
        // Basic and ptNameList.Add("A::G::P") in Visual C++; an element padded to two empty names
        // gives "::".
        if (names.GetSize() == 3 && IsBasic())
            line.Format("\t%s( %d ) = \"%s::%s::%s\"", row->variable, int(i), names[0], names[1], names[2]);
        else if (names.GetSize() == 3)
            line.Format("\t%s.%s(\"%s::%s::%s\")%s", row->variable, "Add", names[0], names[1], names[2], Terminator());
        else if (IsBasic())
            line.Format("\t%s( %d ) = \"%s::%s\"", row->variable, int(i), names[0], names[1]);
        else
            line.Format("\t%s.%s(\"%s::%s\")%s", row->variable, "Add", names[0], names[1], Terminator());
        lines.Add(line);
    }
    if (IsBasic()) {
        // Written after the elements so that the array is filled before it is wrapped.
        lines.Add(row->basicWrapper);
        line.Format("\t%s(\"%s\", %s)", function, argument.GetLabel(), row->basicObject);
    } else {
        lines.Add("\tSDKHelper helper(BkwSdk);");
        line.Format("\t%s(\"%s\", %s);", row->cppSetCall, argument.GetLabel(), row->variable);
    }
    lines.Add(line);
    return true;
}

// The names list must hold one to three variable names: the last branch serves every other count
// and reads three. The output prefix goes before each variable, as these are filled by the call.
CString VXSdkCodeGenerator::OutputCall(const CString& function, const CString& label,
                                       std::initializer_list<const char*> names) const
{
    const char* const prefix = OutputPrefix();
    const char* const* name = names.begin();
    CString line;
    if (names.size() == 1)
        line.Format("%s(\"%s\", %s%s)%s", function, label, prefix, name[0], Terminator());
    else if (names.size() == 2)
        line.Format("%s(\"%s\", %s%s, %s%s)%s", function, label, prefix, name[0], prefix, name[1], Terminator());
    else
        line.Format("%s(\"%s\", %s%s, %s%s, %s%s)%s", function, label, prefix, name[0], prefix, name[1], prefix,
                    name[2], Terminator());
    return line;
}

// Writes the declarations and the read-back call for one result. False means the code has no
// branch here and lines is unchanged; the caller then decides whether to mark the argument.
bool VXSdkCodeGenerator::AddOutputLines(MPArguement& argument, const CString& function, CStringArray& lines)
{
    const int code = argument.GetTypeCode();
    const CString label = argument.GetLabel();
    const bool basic = IsBasic();
    // Declarations, the call, then (Visual C++) the conversions and the frees of the BSTR variables.
    auto add = [&](std::initializer_list<const char*> cpp, std::initializer_list<const char*> vb,
                   std::initializer_list<const char*> names, std::initializer_list<const char*> conversions = {},
                   std::initializer_list<const char*> freed = {}) {
        for (const char* declaration : basic ? vb : cpp)
            lines.Add(declaration);
        lines.Add(OutputCall(function, label, names));
        if (basic)
            return;
        // The CString copies must be made before the BSTRs are released; afterwards the text they
        // read would be gone.
        for (const char* conversion : conversions)
            lines.Add(conversion);
        // The BSTR declarations start at NULL, which SysFreeString accepts, so a call that sets
        // nothing can still be followed by the free.
        for (const char* variable : freed) {
            CString free;
            free.Format("::SysFreeString(%s);", variable);
            lines.Add(free);
        }
    };
    CString line;
    // The names passed third must match the variables declared in both languages. For 500 in
    // Visual C++ the lines are the two declarations, the call with sCol and instId, the copy into
    // colName and the free of sCol alone, as instId is a plain long.
    if (code == 100)
        add({"long value;"}, {"Dim value As Integer"}, {"value"});
    else if (code == 101)
        add({"DOUBLE value;"}, {"Dim value As Double"}, {"value"});
    else if (IsTextKind(code))
        add({"BSTR sValue = NULL;"}, {"Dim sValue As String"}, {"sValue"}, {"CString name = sValue;"}, {"sValue"});
    else if (code == 104)
        add({"BOOL bValue;"}, {"Dim bValue As Boolean"}, {"bValue"});
    else if (code == 130)
        add({"long instId;"}, {"Dim instId As Integer"}, {"instId"});
    else if (code == 105)
        add({"DOUBLE xVal;", "DOUBLE yVal;", "DOUBLE zVal;"},
            {"Dim xVal As Double", "Dim yVal As Double", "Dim zVal As Double"}, {"xVal", "yVal", "zVal"});
    else if (code == 142)
        add({"BSTR sCol = NULL;", "BSTR sGrp = NULL;", "BSTR sTarg = NULL;"},
            {"Dim sCol As String", "Dim sGrp As String", "Dim sTarg As String"}, {"sCol", "sGrp", "sTarg"},
            {"CString collection = sCol;", "CString group = sGrp;", "CString target = sTarg;"},
            {"sCol", "sGrp", "sTarg"});
    else if (code == 197)
        add({"BSTR sCol = NULL;", "BSTR sObj = NULL;"}, {"Dim sCol As String", "Dim sObj As String"},
            {"sCol", "sObj"}, {"CString colName = sCol;", "CString objName = sObj;"}, {"sCol", "sObj"});
    else if (code == 500)
        add({"BSTR sCol = NULL;", "long instId;"}, {"Dim sCol As String", "Dim instId As Integer"},
            {"sCol", "instId"}, {"CString colName = sCol;"}, {"sCol"});
    else if (code == 120)
        add({"BSTR sPath = NULL;", "BOOL bEmbedded;"}, {"Dim sPath As String", "Dim bEmbedded As Boolean"},
            {"sPath", "bEmbedded"}, {"CString path = sPath;"}, {"sPath"});
    else if (code == 109 || code == 108) {
        // Transforms do not use the lambda, because Visual C++ calls the helper with the plain
        // array and without the output prefix.
        const bool scaled = code == 108;
        if (basic) {
            lines.Add("Dim T As Object");
            if (scaled)
                lines.Add("Dim scale As Double");
            if (scaled)
                line.Format("%s(\"%s\", %s, %s)", function, label, "T", "scale");
            else
                line.Format("%s(\"%s\", %s)", function, label, "T");
        } else {
            lines.Add("double T[4][4];");
            if (scaled)
                lines.Add("double scale;");
            lines.Add("SDKHelper helper(BkwSdk);");
            if (scaled)
                line.Format("%s(\"%s\", T, %s);", "helper.GetWorldTransformArgHelper", label, "scale");
            else
                line.Format("%s(\"%s\", T);", "helper.GetTransformArgHelper", label);
        }
        lines.Add(line);
    } else if (const NameListRow* row = FindNameList(code)) {
        if (basic) {
            lines.Add(row->basicResultDeclaration);
            line.Format("%s(\"%s\", %s)", function, label, row->basicResult);
        } else {
            lines.Add(row->cppResultDeclaration);
            lines.Add("SDKHelper helper(BkwSdk);");
            line.Format("%s(\"%s\", %s);", row->cppGetCall, label, row->variable);
        }
        lines.Add(line);
    } else {
        return false;
    }
    lines.Add(" ");
    return true;
}
