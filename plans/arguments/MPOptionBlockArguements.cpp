/*
 * Implements ten arguments that each hold one record of options for projection, reports, fits,
 * scalar limits or colorization. A macro writes the operations they share, and each class adds its
 * constructor, a RecordText that sums up the record for display and an EditRecord that opens its
 * dialog. Edit leads to EditRecord only in mode "Set Options", while GetDisplayText goes through
 * GetValueText to RecordText. Display and cloning read the record from ValueInUse, but editing
 * changes the argument's own record.
 */
#include "plans/arguments/MPOptionBlockArguements.h"

#include "platform/grid/GridDialog.h"
#include "document/CTDoc.h"
#include "document/display/DColorObjectOptions.h"
#include "fitting/DFitDOFOpts.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DlgFontCode.h"

#include <cmath>

// MFC writes these class names into the archive and looks them up again on reading. Renaming a
// class, even to mend a spelling such as "Constaint", would keep archives that hold the old name
// from loading.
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

// "H = 0.500  L = -0.500  " in the job's decimals; "InActive" when neither limit is on.
CString ScalarLimitsText(const Tolerance& limits)
{
    if (!limits.IsSet())
        return BKWLang.Get("InActive");
    const CTDoc* document = GetCurrentDoc();
    // Without a current document four decimals are used, so a high limit of 0.5 reads "H = 0.5000
    // ".
    const int decimals = document ? document->m_nDecimalPlaces : 4;
    CString text;
    // Each limit is written only when its own switch is on. With three decimals and only the high
    // limit of 0.5 on, the text is "H = 0.500  ", with the two blanks that would part it from the
    // low limit.
    if (limits.m_bHighOn)
        text.AppendFormat("H = %.*f  ", decimals, limits.m_dHigh);
    if (limits.m_bLowOn)
        text.AppendFormat("L = %.*f  ", decimals, limits.m_dLow);
    return text;
}

} // namespace

bool RecordHoldsFiniteNumbers(const Tolerance& record)
{
    // Both limits are tested whatever their switches say, so a NaN or an infinity in a limit that
    // is off still makes the result false.
    return std::isfinite(record.m_dHigh) && std::isfinite(record.m_dLow);
}

bool RecordHoldsFiniteNumbers(const SurfProjOpts& record)
{
    // One NaN or infinity among the three numbers is enough for false. The test does not ask
    // whether the record's other settings make use of the number.
    return std::isfinite(record.m_dExtraThickness) && std::isfinite(record.m_dOverrideValue) &&
           std::isfinite(record.m_dTolerance);
}

bool RecordHoldsFiniteNumbers(const MPColorizationOptions& record)
{
    // The record answers for itself here; the overload lets callers use the same name for all
    // three record types.
    return record.HoldsFiniteNumbers();
}

// ---- The family ----

// The five operations every member overrides alike.
#define VELTRANE_OPTION_BLOCK_OPERATIONS(Argument)                                                                     \
    int Argument::SetMode(int row, int column, const CString& mode, GridDialog* grid)                                  \
    {                                                                                                                  \
        m_mode = mode;                                                                                                 \
        if (grid)                                                                                                      \
            grid->OnGridCellToggled(row, column, 1);                                                                   \
        return 0;                                                                                                      \
    }                                                                                                                  \
    void Argument::Edit()                                                                                              \
    {                                                                                                                  \
        MPArguement::Edit();                                                                                           \
        if (ModeIs("Set Options"))                                                                                     \
            EditRecord();                                                                                              \
    }                                                                                                                  \
    CString Argument::GetDisplayText()                                                                                 \
    {                                                                                                                  \
        if (ModeIs("Reference"))                                                                                       \
            return GetReferenceText();                                                                                 \
        if (ModeIs("Set Options"))                                                                                     \
            return GetValueText();                                                                                     \
        return CString();                                                                                              \
    }                                                                                                                  \
    CString Argument::GetValueText()                                                                                   \
    {                                                                                                                  \
        auto* value = ValueInUse();                                                                                    \
        return value ? RecordText(*value) : CString();                                                                 \
    }                                                                                                                  \
    MPArguement* Argument::Clone()                                                                                     \
    {                                                                                                                  \
        auto* copy = new Argument;                                                                                     \
        copy->CopyDefinition(*this);                                                                                   \
        if (auto* value = ValueInUse())                                                                                \
            copy->Own().Assign(*value);                                                                                \
        return copy;                                                                                                   \
    }

// Each line defines the five operations for one class, which must declare them and supply Own,
// ValueInUse, RecordText and EditRecord. SetMode stores the mode even when the grid is null and
// then returns 0. GetDisplayText is empty in a mode other than the two it tests. Clone copies the
// record in use into the copy's own record; when ValueInUse gives null, the copy keeps the record
// its constructor made.
VELTRANE_OPTION_BLOCK_OPERATIONS(MPProjectionOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPReportUserSummaryOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPReportViewOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPReportItemOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPReportOutputOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPFitDOFOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPRejectionScalarOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPFitConstraintScalarOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPToleranceScalarOptionsArguement)
VELTRANE_OPTION_BLOCK_OPERATIONS(MPColorizationOptionsArguement)

#undef VELTRANE_OPTION_BLOCK_OPERATIONS

// ---- Projection options ----

MPProjectionOptionsArguement::MPProjectionOptionsArguement()
{
    // The code 180 is given twice, first as the argument's own type and then as the only type it
    // accepts. The mode texts must stay equal to those tested by the shared operations, or the
    // dialog and the display text would no longer be reached. The value object must be of the
    // class that Own returns. The other constructors here follow the same pattern with their own
    // codes.
    Define(180, "Projection Options", {"Set Options", "Reference"}, {180}, new MPArgReturnProjectionOptions);
}

CString MPProjectionOptionsArguement::RecordText(const MPArgReturnProjectionOptions& value) const
{
    const SurfProjOpts& options = value.m_value;
    // The first output that is on gives the text: with outputs 2 and 5 on, it is
    // kProjectionOutputs[2]. The flags and the names share one index, so both must keep the same
    // order and have at least seven entries. With no output on, the text is empty.
    for (int i = 0; i < 7; ++i)
        if (options.m_bOutput[i])
            return BKWLang.Get(kProjectionOutputs[i]);
    return CString();
}

// The plan form of the projection options dialog: one output, no results prefix or note.
void MPProjectionOptionsArguement::EditRecord()
{
    // The dialog belongs to the document, so without a current document the call does nothing and
    // the record stays as it is.
    if (CTDoc* doc = GetCurrentDoc())
        doc->EditProjectionOptions(Own().m_value, true);
}

// ---- Report blocks ----

MPReportUserSummaryOptionsArguement::MPReportUserSummaryOptionsArguement()
{
    Define(181, "Report User Summary Options", {"Set Options", "Reference"}, {181},
           new MPArgReturnReportUserSummaryOptions);
}

CString MPReportUserSummaryOptionsArguement::RecordText(const MPArgReturnReportUserSummaryOptions& value) const
{
    const UserSummaryReportOptions& options = value.m_value;
    CString text;
    // The blank at the end of "Left " parts the two words when both files are set, giving "Left
    // Right"; with a left file alone it stays at the end. It is also part of the text handed to
    // the language lookup, so trimming it would change the key.
    if (options.HasLeftFile())
        text += BKWLang.Get("Left ");
    if (options.HasRightFile())
        text += BKWLang.Get("Right");
    return text;
}

void MPReportUserSummaryOptionsArguement::EditRecord()
{
    // The record opens its own dialog. It is the argument's own record, not the one ValueInUse
    // gives, that is edited.
    Own().m_value.Edit();
}

MPReportViewOptionsArguement::MPReportViewOptionsArguement()
{
    Define(182, "Report View Options", {"Set Options", "Reference"}, {182}, new MPArgReturnReportViewOptions);
}

CString MPReportViewOptionsArguement::RecordText(const MPArgReturnReportViewOptions& value) const
{
    // The report view, item and output records describe themselves and bring their own property
    // dialogs, so these three classes only pass the calls on.
    return value.m_value.GetDescription();
}

void MPReportViewOptionsArguement::EditRecord()
{
    Own().m_value.EditProperties();
}

MPReportItemOptionsArguement::MPReportItemOptionsArguement()
{
    Define(183, "Report Item Options", {"Set Options", "Reference"}, {183}, new MPArgReturnReportItemOptions);
}

CString MPReportItemOptionsArguement::RecordText(const MPArgReturnReportItemOptions& value) const
{
    return value.m_value.GetDescription();
}

void MPReportItemOptionsArguement::EditRecord()
{
    Own().m_value.EditProperties();
}

MPReportOutputOptionsArguement::MPReportOutputOptionsArguement()
{
    Define(184, "Report Output Options", {"Set Options", "Reference"}, {184}, new MPArgReturnReportOutputOptions);
}

CString MPReportOutputOptionsArguement::RecordText(const MPArgReturnReportOutputOptions& value) const
{
    return value.m_value.GetDescription();
}

void MPReportOutputOptionsArguement::EditRecord()
{
    Own().m_value.EditProperties();
}

// ---- Fit freedoms ----

MPFitDOFOptionsArguement::MPFitDOFOptionsArguement()
{
    Define(355, "Fit Degree-Of-Freedom Options", {"Set Options", "Reference"}, {355}, new MPArgReturnFitDOFOptions);
}

// "Default DOF" while the six freedoms are all allowed and scale is not; turning about the centroid
// plays no part.
CString MPFitDOFOptionsArguement::RecordText(const MPArgReturnFitDOFOptions& value) const
{
    const FitDOFOpts& options = value.m_value;
    // Scale counts the other way round from the six freedoms: it must be off for the default text.
    // With all six on and scale off the result is "Default DOF"; switching off allowRz alone, or
    // switching scale on, gives "Custom DOF".
    bool allFree = !options.m_flags[FitDOFOpts::allowScale];
    // The loop relies on the six freedoms being numbered in one run from allowX to allowRz. A flag
    // inserted between them would become part of the test.
    for (int flag = FitDOFOpts::allowX; flag <= FitDOFOpts::allowRz; ++flag)
        allFree = allFree && options.m_flags[flag];
    return BKWLang.Get(allFree ? "Default DOF" : "Custom DOF");
}

// The dialog edits a copy, which comes back only on OK.
void MPFitDOFOptionsArguement::EditRecord()
{
    FitDOFOpts& options = Own().m_value;
    // The dialog is built on this copy and the result is read from the copy afterwards, not from a
    // dialog member. The copy is declared first so that it outlives the dialog.
    FitDOFOpts copy(options);
    DFitDOFOpts dialog(copy);
    DlgFontCode::PreModalWithFont(&dialog, DFitDOFOpts::IDD);
    if (dialog.DoModal() == IDOK)
        AssignRecord(options, copy);
}

// ---- Scalar limits ----

MPRejectionScalarOptionsArguement::MPRejectionScalarOptionsArguement()
{
    // The rejection, constraint and tolerance arguments show their limits through the same
    // function, but each has its own code and accepts only that one. A value of type 374 is
    // therefore not among the types accepted here, though its limits look the same.
    Define(372, "Outlier Rejection Options (Scalar Type)", {"Set Options", "Reference"}, {372},
           new MPArgReturnRejectionScalarOptions);
}

CString MPRejectionScalarOptionsArguement::RecordText(const MPArgReturnRejectionScalarOptions& value) const
{
    return ScalarLimitsText(value.m_value);
}

void MPRejectionScalarOptionsArguement::EditRecord()
{
    // The limits bring their own dialog, which works directly on the argument's record; no copy is
    // made here as it is for the fit freedoms.
    Own().m_value.EditDialog();
}

MPFitConstraintScalarOptionsArguement::MPFitConstraintScalarOptionsArguement()
{
    Define(373, "Fit Constraint Options (Scalar Type)", {"Set Options", "Reference"}, {373},
           new MPArgReturnFitConstaintScalarOptions);
}

CString MPFitConstraintScalarOptionsArguement::RecordText(const MPArgReturnFitConstaintScalarOptions& value) const
{
    return ScalarLimitsText(value.m_value);
}

void MPFitConstraintScalarOptionsArguement::EditRecord()
{
    Own().m_value.EditDialog();
}

MPToleranceScalarOptionsArguement::MPToleranceScalarOptionsArguement()
{
    Define(374, "Tolerance Options (Scalar Type)", {"Set Options", "Reference"}, {374},
           new MPArgReturnToleranceScalarOptions);
}

CString MPToleranceScalarOptionsArguement::RecordText(const MPArgReturnToleranceScalarOptions& value) const
{
    return ScalarLimitsText(value.m_value);
}

void MPToleranceScalarOptionsArguement::EditRecord()
{
    Own().m_value.EditDialog();
}

// ---- Colorization ----

MPColorizationOptionsArguement::MPColorizationOptionsArguement()
{
    Define(230, "Colorization Options", {"Set Options", "Reference"}, {230}, new MPArgReturnColorizationOptions);
}

// The ranging method's name; empty for a method the scale does not know.
CString MPColorizationOptionsArguement::RecordText(const MPArgReturnColorizationOptions& value) const
{
    // The position in this table is the ranging method's number, so the order must not change:
    // method 2 gives "Toleranced Continuous".
    static const char* const kMethods[] = {"No Colorization", "Toleranced Go / No-Go", "Toleranced Continuous",
                                           "Continuous over entire range"};
    const int method = value.m_value.m_colorOptions.m_nRangingMethod;
    // The number comes from the record and is checked before it is used as an index; -1 or 4 gives
    // an empty text. The bound 4 is the size of the table and must grow with it.
    return method >= 0 && method < 4 ? BKWLang.Get(kMethods[method]) : CString();
}

// The dialog edits copies of both blocks, which come back only on OK.
void MPColorizationOptionsArguement::EditRecord()
{
    MPColorizationOptions& options = Own().m_value;
    DColorObjectOptions dialog;
    // The dialog calls the second block m_vectorOptions while the record calls it
    // m_displayOptions; the two must be paired the same way here and when copied back.
    dialog.m_colorOptions = options.m_colorOptions;
    dialog.m_vectorOptions = options.m_displayOptions;
    DlgFontCode::PreModalWithFont(&dialog, DColorObjectOptions::IDD);
    if (dialog.DoModal() != IDOK)
        return;
    // Both blocks are taken over together after OK, so the record never holds new colors beside
    // old display options from a cancelled dialog.
    options.m_colorOptions = dialog.m_colorOptions;
    options.m_displayOptions = dialog.m_vectorOptions;
}
