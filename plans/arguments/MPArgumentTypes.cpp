/*
 * Looks up argument type codes in one constant table and turns a code into an argument object or a
 * class name. FindRow does the search, and the three public functions differ only in the column
 * they use and in what they give back when it is empty. MakeArgument goes on from the class name
 * to the runtime class registry, so a row takes effect only if a class of exactly that name is
 * registered. The table never changes, so the order of calls does not matter.
 */
#include "plans/arguments/MPArgumentTypes.h"

#include "plans/arguments/MPScalarArguements.h"

#include <algorithm>
#include <iterator>

namespace
{

// One row ties a code to two independent class names, and either may be null. Code 149 has a value
// class but no argument class, while 148 makes an argument but accepts any value on a read. The
// names are plain text, so renaming a class means changing its row too; the compiler does not
// notice a mismatch.
struct TypeCodeRow {
    int code;
    const char* argumentClass; // made by the factory; null: never made from a descriptor
    const char* valueClass;    // what the argument reader requires; null: any value
};

// Every argument type code: the argument class it makes and the value class a read of it requires.
constexpr TypeCodeRow typeCodes[] = {
    {100, "MPIntArguement", "MPArgReturnInt"},
    {101, "MPDoubleArguement", "MPArgReturnDouble"},
    {103, "MPStringArguement", "MPArgReturnString"},
    {104, "MPBoolArguement", "MPArgReturnBool"},
    {105, "MPVectorArguement", "MPArgReturnVector"},
    {108, "MPWorldTransformOperatorArguement", "MPArgReturnWorldTransformOperator"},
    {109, "MPTransformArguement", "MPArgReturnTransform"},
    {111, "MPDoubleListArguement", "MPArgReturnDoubleList"},
    {112, "MPStringListArguement", "MPArgReturnStringList"},
    {113, "MPIntListArguement", "MPArgReturnIntList"},
    {115, "MPPerimeterNameArguement", nullptr},
    {119, "MPDirectoryPathArgument", "MPArgReturnString"},
    {120, "MPFilePathArguement", "MPArgReturnString"},
    {121, "MPFilePathEmbeddedArguement", "MPArgReturnString"},
    {122, "MPFilePathEmbeddedExternalProgramFileArguement", "MPArgReturnString"},
    {123, "MPDBConnStrArguement", "MPArgReturnString"},
    {124, "MPDBTableNameArguement", "MPArgReturnString"},
    {130, "MPInstArguement", nullptr},
    {131, "MPInstIDListArguement", "MPArgReturnIntList"},
    {132, "MPInstTypeNameArguement", nullptr},
    {135, "MPCounterArguement", nullptr},
    {136, "MPCounterRefArguement", nullptr},
    {138, "MPVectorGroupNameArguement", nullptr},
    {139, "MPCollectionNameArguement", "MPArgReturnString"},
    {140, "MPGroupNameArguement", "MPArgReturnString"},
    {141, "MPGroupNameListArguement", "MPArgReturnStringList"},
    {142, "MPPointNameArguement", "MPArgReturnPointName"},
    {143, "MPPointNameRefListArguement", "MPArgReturnArgList"},
    {144, "MPObjectNameArguement", "MPArgReturnString"},
    {145, "MPObjectNameListArguement", "MPArgReturnStringList"},
    {146, "MPObjectNameRefListArguement", "MPArgReturnArgList"},
    {147, "MPCloudNameArguement", nullptr},
    {148, "MPColorArguement", nullptr},
    {149, nullptr, "MPArgReturnColor"},
    {150, "MPFrameNameArguement", nullptr},
    {151, "MPGroupNameRefListArguement", "MPArgReturnArgList"},
    {152, "MP3PTFrameTypeArguement", "MPArgReturnString"},
    {153, "MPDecisionListArguement", "MPArgReturnDecisionList"},
    {160, "MPViewNameArguement", nullptr},
    {165, "MPVXInteractionModeArguement", nullptr},
    {166, "MPMPInteractionModeArguement", nullptr},
    {167, "MPDialogInteractionModeArguement", nullptr},
    {170, "MPASCIIFileFormatArguement", nullptr},
    {175, "MPUnitsArguement", nullptr},
    {180, "MPProjectionOptionsArguement", "MPArgReturnProjectionOptions"},
    {181, "MPReportUserSummaryOptionsArguement", "MPArgReturnReportUserSummaryOptions"},
    {182, "MPReportViewOptionsArguement", "MPArgReturnReportViewOptions"},
    {183, "MPReportItemOptionsArguement", "MPArgReturnReportItemOptions"},
    {184, "MPReportOutputOptionsArguement", "MPArgReturnReportOutputOptions"},
    {185, "MPStepIDArguement", nullptr},
    {190, "MPNumComparisonTypeArguement", nullptr},
    {192, "MPMathOperationArguement", nullptr},
    {195, "MPExportDelimeterArguement", nullptr},
    {196, "MPExportTargetNameFormatArguement", nullptr},
    {197, "MPCollectionObjectNameArguement", "MPArgReturnCollectionObjectName"},
    {198, "MPCollectionObjectNameRefListArguement", "MPArgReturnArgList"},
    {200, "MPMultilineEditTextArguement", nullptr},
    {205, "MPTimeUnitsArguement", nullptr},
    {210, "MPResultArguement", nullptr},
    {215, "MPGeometryTypeArguement", nullptr},
    {220, "MPReportTableArguement", "MPArgReturnReportTable"},
    {225, "MPReportHeadingLevelArguement", nullptr},
    {230, "MPColorizationOptionsArguement", "MPArgReturnColorizationOptions"},
    {235, "MPWindowStateArguement", nullptr},
    {240, "MPVectorToleranceArguement", "MPArgReturnVectorTolerance"},
    {250, "MPHTMLAssocListArguement", "MPArgReturnHTMLAssocList"},
    {260, "MPAngularUnitsArguement", nullptr},
    {270, "MPSystemStringArguement", nullptr},
    {280, "MPAxisNameArguement", nullptr},
    {281, "MPEulerAngleTypeArguement", nullptr},
    {282, "MPTrigFunctionNameArguement", nullptr},
    {283, "MPColorRangingMethodArguement", nullptr},
    {284, "MPBaseColorArguement", nullptr},
    {285, "MPObjectTypeArguement", nullptr},
    {286, "MPPlaneTypeArgument", nullptr},
    {287, "MPCoordinateSystemTypeArgument", nullptr},
    {290, "MPStepModeArguement", nullptr},
    {300, "MPChartTypeArguement", nullptr},
    {310, "MPDataSetTypeArguement", nullptr},
    {320, "MPChartNameArguement", nullptr},
    {321, "MPReportTypeArguement", nullptr},
    {355, "MPFitDOFOptionsArguement", "MPArgReturnFitDOFOptions"},
    {356, "MPShowTarvoDialogTypeArguement", nullptr},
    {370, "MPVectorNameArguement", "MPArgReturnVectorName"},
    {371, "MPVectorNameRefListArguement", "MPArgReturnArgList"},
    {372, "MPRejectionScalarOptionsArguement", "MPArgReturnRejectionScalarOptions"},
    {373, "MPFitConstraintScalarOptionsArguement", "MPArgReturnFitConstaintScalarOptions"},
    {374, "MPToleranceScalarOptionsArguement", "MPArgReturnToleranceScalarOptions"},
    {375, "MPFontArgument", nullptr},
    {500, "MPCollectionInstrumentIDArguement", nullptr},
    {501, "MPCollectionInstrumentIDRefListArguement", nullptr},
    {502, "MPCollectionGroupNameArguement", "MPArgReturnCollectionObjectName"},
    {503, "MPCollectionGroupNameRefListArguement", "MPArgReturnArgList"},
    {504, "MPCollectionFrameNameArguement", "MPArgReturnCollectionObjectName"},
    {505, "MPCollectionFrameNameRefListArguement", "MPArgReturnArgList"},
    {506, "MPCollectionVectorGroupNameArguement", "MPArgReturnCollectionObjectName"},
    {507, "MPCollectionVectorGroupNameRefListArguement", "MPArgReturnArgList"},
    {510, "MPStringRefListArguement", "MPArgReturnArgList"},
    {511, "MPCollectionCalloutViewNameArguement", nullptr},
    {512, "MPMoveDirectionTypeArguement", nullptr},
    {513, "MPWriteModeTypeArguement", nullptr},
    {514, "MPWorkbookAddressModeTypeArguement", nullptr},
    {515, "MPOffsetDirTypeArgument", nullptr},
    {516, "MPPointFilterOutputTypeArgument", nullptr},
};

// Searches from the top and stops at the first match, so a code entered twice would use its upper
// row and the lower one would have no effect. The rows stand in ascending order for the reader;
// the search does not depend on it, and gaps between codes are fine.
const TypeCodeRow* FindRow(int code)
{
    auto row = std::find_if(std::begin(typeCodes), std::end(typeCodes), [code](const TypeCodeRow& r) { return r.code == code; });
    // The iterators of a plain array are pointers, so the match can be returned as it is. It
    // points into the static table and stays valid for the whole run.
    return row == std::end(typeCodes) ? nullptr : row;
}

} // namespace

// Gives a new object on each call and does not return null for an unknown code. Code 100 finds its
// row, then the class registered as MPIntArguement, and creates one. Code 149 finds a row without
// an argument class, and code 999 finds no row; both end in the dummy.
MPArguement* MakeArgument(int typeCode)
{
    const TypeCodeRow* row = FindRow(typeCode);
    // The condition covers both the missing row and the null name, so the registry is asked only
    // with a real name. It answers null for a name that no class has registered.
    const CRuntimeClass* cls = row && row->argumentClass ? CRuntimeClass::FromName(row->argumentClass) : nullptr;
    // A class without a create function cannot be built by name, and the base class check is what
    // makes the static_cast below valid. A row that names some other kind of class falls through
    // to the dummy instead of being cast wrongly.
    if (cls && cls->m_pfnCreateObject && cls->IsDerivedFrom(RUNTIME_CLASS(MPArguement)))
        return static_cast<MPArguement*>(cls->CreateObject());
    return new MPDummyArguement;
}

// Code 100 gives "MPArgReturnInt". Null has two sources that a caller cannot tell apart: a row
// that accepts any value, such as 130, and a code with no row at all, such as 999.
const char* RequiredValueClassName(int typeCode)
{
    const TypeCodeRow* row = FindRow(typeCode);
    return row ? row->valueClass : nullptr;
}

// Reads only the table and does not ask the registry, so a name returned here is no proof that
// MakeArgument can build that class. Code 149 also gives null, although it has a row.
const char* ArgumentClassName(int typeCode)
{
    const TypeCodeRow* row = FindRow(typeCode);
    return row ? row->argumentClass : nullptr;
}
