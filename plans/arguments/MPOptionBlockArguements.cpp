#include "plans/arguments/MPOptionBlockArguements.h"

#include "controls/grid/GridDialog.h"
#include "document/CTDoc.h"
#include "document/display/DColorObjectOptions.h"
#include "fitting/DFitDOFOpts.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"

IMPLEMENT_SERIAL(MPArgReturnProjectionOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnReportUserSummaryOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnReportViewOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnReportItemOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnReportOutputOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnFitDOFOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnRejectionScalarOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnFitConstaintScalarOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnToleranceScalarOptions, MPArgReturn, 0)
IMPLEMENT_SERIAL(MPArgReturnColorizationOptions, MPArgReturn, 0)

IMPLEMENT_SERIAL(MPProjectionOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPReportUserSummaryOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPReportViewOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPReportItemOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPReportOutputOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPFitDOFOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPRejectionScalarOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPFitConstraintScalarOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPToleranceScalarOptionsArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPColorizationOptionsArguement, MPArguement, 0)

namespace
{

template <class Value> auto& RecordOf(MPArgReturn& value)
{
    return static_cast<Value&>(value).m_value;
}

// "H = 0.500  L = -0.500  " in the job's decimals; "InActive" when neither limit is on.
CString ScalarLimitsText(const Tolerance& limits)
{
    if (!limits.IsSet())
        return BKWLang.Get("InActive");
    const CTDoc* document = GetCurrentDoc();
    const int decimals = document ? document->m_nDecimalPlaces : 4;
    CString text;
    if (limits.m_bHighOn)
        text.AppendFormat("H = %.*f  ", decimals, limits.m_dHigh);
    if (limits.m_bLowOn)
        text.AppendFormat("L = %.*f  ", decimals, limits.m_dLow);
    return text;
}

} // namespace

// ---- The family ----

void MPOptionBlockArguement::DefineBlock(int typeCode, const char* typeName, MPArgReturn* value)
{
    Define(typeCode, typeName, {"Set Options", "Reference"}, {typeCode}, value);
}

int MPOptionBlockArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    if (grid)
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

void MPOptionBlockArguement::Edit()
{
    MPArguement::Edit();
    if (ModeIs("Set Options"))
        EditRecord();
}

CString MPOptionBlockArguement::GetDisplayText()
{
    if (ModeIs("Reference"))
        return GetReferenceText();
    if (ModeIs("Set Options"))
        return GetValueText();
    return CString();
}

MPArgReturn* MPOptionBlockArguement::GetValueInUse()
{
    return HasOwners() ? GetValue() : m_value;
}

CString MPOptionBlockArguement::GetValueText()
{
    MPArgReturn* value = GetValueInUse();
    return value ? GetRecordText(*value) : CString();
}

MPArguement* MPOptionBlockArguement::Clone()
{
    MPOptionBlockArguement* copy = NewSame();
    copy->CopyDefinition(*this);
    if (MPArgReturn* value = GetValueInUse())
        static_cast<MPArgReturnOptions*>(copy->m_value)->AssignOptions(*value);
    return copy;
}

// ---- Projection options ----

MPProjectionOptionsArguement::MPProjectionOptionsArguement()
{
    DefineBlock(180, "Projection Options", new MPArgReturnProjectionOptions);
}

CString MPProjectionOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    const SurfProjOpts& options = RecordOf<MPArgReturnProjectionOptions>(value);
    for (int i = 0; i < 7; ++i)
        if (options.m_bOutput[i])
            return BKWLang.Get(kProjectionOutputs[i]);
    return CString();
}

// The plan form of the projection options dialog: one output, no results prefix or note.
void MPProjectionOptionsArguement::EditRecord()
{
    if (CTDoc* doc = GetCurrentDoc())
        doc->EditProjectionOptions(RecordOf<MPArgReturnProjectionOptions>(*m_value), true);
}

// ---- Report blocks ----

MPReportUserSummaryOptionsArguement::MPReportUserSummaryOptionsArguement()
{
    DefineBlock(181, "Report User Summary Options", new MPArgReturnReportUserSummaryOptions);
}

CString MPReportUserSummaryOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    const UserSummaryReportOptions& options = RecordOf<MPArgReturnReportUserSummaryOptions>(value);
    CString text;
    if (options.HasLeftFile())
        text += BKWLang.Get("Left ");
    if (options.HasRightFile())
        text += BKWLang.Get("Right");
    return text;
}

void MPReportUserSummaryOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnReportUserSummaryOptions>(*m_value).Edit();
}

MPReportViewOptionsArguement::MPReportViewOptionsArguement()
{
    DefineBlock(182, "Report View Options", new MPArgReturnReportViewOptions);
}

CString MPReportViewOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    return RecordOf<MPArgReturnReportViewOptions>(value).GetDescription();
}

void MPReportViewOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnReportViewOptions>(*m_value).EditProperties();
}

MPReportItemOptionsArguement::MPReportItemOptionsArguement()
{
    DefineBlock(183, "Report Item Options", new MPArgReturnReportItemOptions);
}

CString MPReportItemOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    return RecordOf<MPArgReturnReportItemOptions>(value).GetDescription();
}

void MPReportItemOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnReportItemOptions>(*m_value).EditProperties();
}

MPReportOutputOptionsArguement::MPReportOutputOptionsArguement()
{
    DefineBlock(184, "Report Output Options", new MPArgReturnReportOutputOptions);
}

CString MPReportOutputOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    return RecordOf<MPArgReturnReportOutputOptions>(value).GetDescription();
}

void MPReportOutputOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnReportOutputOptions>(*m_value).EditProperties();
}

// ---- Fit freedoms ----

MPFitDOFOptionsArguement::MPFitDOFOptionsArguement()
{
    DefineBlock(355, "Fit Degree-Of-Freedom Options", new MPArgReturnFitDOFOptions);
}

// "Default DOF" while the six freedoms are all allowed and scale is not; turning about the centroid
// plays no part.
CString MPFitDOFOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    const FitDOFOpts& options = RecordOf<MPArgReturnFitDOFOptions>(value);
    bool allFree = !options.m_flags[FitDOFOpts::allowScale];
    for (int flag = FitDOFOpts::allowX; flag <= FitDOFOpts::allowRz; ++flag)
        allFree = allFree && options.m_flags[flag];
    return BKWLang.Get(allFree ? "Default DOF" : "Custom DOF");
}

// The dialog edits a copy, which comes back only on OK.
void MPFitDOFOptionsArguement::EditRecord()
{
    FitDOFOpts& options = RecordOf<MPArgReturnFitDOFOptions>(*m_value);
    FitDOFOpts copy(options);
    DFitDOFOpts dialog(copy);
    DlgFontCode::PreModalWithFont(&dialog, DFitDOFOpts::IDD);
    if (dialog.DoModal() == IDOK)
        AssignRecord(options, copy);
}

// ---- Scalar limits ----

MPRejectionScalarOptionsArguement::MPRejectionScalarOptionsArguement()
{
    DefineBlock(372, "Outlier Rejection Options (Scalar Type)", new MPArgReturnRejectionScalarOptions);
}

CString MPRejectionScalarOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    return ScalarLimitsText(RecordOf<MPArgReturnRejectionScalarOptions>(value));
}

void MPRejectionScalarOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnRejectionScalarOptions>(*m_value).EditDialog();
}

MPFitConstraintScalarOptionsArguement::MPFitConstraintScalarOptionsArguement()
{
    DefineBlock(373, "Fit Constraint Options (Scalar Type)", new MPArgReturnFitConstaintScalarOptions);
}

CString MPFitConstraintScalarOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    return ScalarLimitsText(RecordOf<MPArgReturnFitConstaintScalarOptions>(value));
}

void MPFitConstraintScalarOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnFitConstaintScalarOptions>(*m_value).EditDialog();
}

MPToleranceScalarOptionsArguement::MPToleranceScalarOptionsArguement()
{
    DefineBlock(374, "Tolerance Options (Scalar Type)", new MPArgReturnToleranceScalarOptions);
}

CString MPToleranceScalarOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    return ScalarLimitsText(RecordOf<MPArgReturnToleranceScalarOptions>(value));
}

void MPToleranceScalarOptionsArguement::EditRecord()
{
    RecordOf<MPArgReturnToleranceScalarOptions>(*m_value).EditDialog();
}

// ---- Colorization ----

MPColorizationOptionsArguement::MPColorizationOptionsArguement()
{
    DefineBlock(230, "Colorization Options", new MPArgReturnColorizationOptions);
}

// The ranging method's name; empty for a method the scale does not know.
CString MPColorizationOptionsArguement::GetRecordText(MPArgReturn& value) const
{
    static const char* const kMethods[] = {"No Colorization", "Toleranced Go / No-Go", "Toleranced Continuous",
                                           "Continuous over entire range"};
    const int method = RecordOf<MPArgReturnColorizationOptions>(value).m_colorOptions.m_nRangingMethod;
    return method >= 0 && method < 4 ? BKWLang.Get(kMethods[method]) : CString();
}

// The dialog edits copies of both blocks, which come back only on OK.
void MPColorizationOptionsArguement::EditRecord()
{
    MPColorizationOptions& options = RecordOf<MPArgReturnColorizationOptions>(*m_value);
    DColorObjectOptions dialog;
    dialog.m_colorOptions = options.m_colorOptions;
    dialog.m_vectorOptions = options.m_displayOptions;
    DlgFontCode::PreModalWithFont(&dialog, DColorObjectOptions::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    options.m_colorOptions = dialog.m_colorOptions;
    options.m_displayOptions = dialog.m_vectorOptions;
}
