/*
 * Handles arguments whose value is one text out of a fixed list. The base class does nearly all
 * the work: its constructor sets up the modes and the text value, then each subclass constructor
 * adds its type code, type name and choices through DefineChoices. Picking writes the own text,
 * while GetValueText and the copies ask GetValue, so they give the text in use. A load ends with a
 * pass that turns translated texts of older records back into the English choices.
 */
#include "plans/arguments/MPSelectionArguements.h"

#include "platform/grid/GridDialog.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPSelectionArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPResultArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPWindowStateArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPVXInteractionModeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPMPInteractionModeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPDialogInteractionModeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPReportTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPShowTarvoDialogTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPNumComparisonTypeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPMathOperationArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPTrigFunctionNameArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPStepModeArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPGeometryTypeArguement, MPSelectionArguement, 0)

MPSelectionArguement::MPSelectionArguement()
{
    // Type code -1 and the empty list of accepted types are filled in later by DefineChoices. The
    // value must be an MPArgReturnString, since Own() casts to it without a check.
    Define(-1, CString(), {"Pick", "Reference"}, {}, new MPArgReturnString);
}

// Choices and accepted type are appended, not replaced, so this is meant to run once per object,
// from the constructor; a second call would list the choices twice. For MPResultArguement, 210
// becomes both the type code and the one accepted reference type.
void MPSelectionArguement::DefineChoices(int typeCode, const CString& typeName,
                                         std::initializer_list<const char*> choices)
{
    for (const char* choice : choices)
        m_choices.Add(choice);
    m_typeCode = typeCode;
    m_acceptedTypes.Add(WORD(typeCode));
    m_typeName = typeName;
}

MPArgReturnString& MPSelectionArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

void MPSelectionArguement::Serialize(CArchive& ar)
{
    // The base part goes first because the tests below look at the text and format it has read.
    MPArguement::Serialize(ar);
    if (ar.IsStoring() || IsCurrentFormat() || Own().m_value.IsEmpty())
        return;
    for (int i = 0; i < m_choices.GetSize(); ++i) {
        // Works only if the language in force gives the same translation as when the record was
        // written. If Get("Failure") equals the stored text, the loop stops at i = 2 and the own
        // text becomes "Failure". The first match wins.
        if (BKWLang.Get(m_choices[i]) == Own().m_value) {
            Own().m_value = m_choices[i];
            return;
        }
    }
    // No choice matched: the stored text is kept as it is and the flag tells callers through
    // HasUnmatchedChoice().
    m_unmatchedChoice = 1;
}

int MPSelectionArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    // The mode is stored even without a grid, and before GetValueText() is called below, so the
    // text handed to the drop-down list is worked out under the new mode.
    m_mode = mode;
    if (!grid)
        return 0;
    if (mode == "Pick")
        grid->OnGridChoiceSelected(row, column, 2, m_choices, GetValueText());
    else
        grid->OnGridCellToggled(row, column, 1);
    return 0;
}

CString MPSelectionArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPSelectionArguement::GetValueText()
{
    if (!HasOwners()) // an argument on its own (a copy not yet placed) shows its own text
        return Own().m_value;
    // With no text value at hand the result is an empty text, which a caller cannot tell from an
    // empty choice.
    auto* value = ValueAs<MPArgReturnString>(GetValue());
    return value ? value->m_value : CString();
}

int MPSelectionArguement::SetChoice(const CString& text)
{
    // Only the own text changes, not the mode: in "Reference" the display goes on showing the
    // reference text.
    Own().m_value = text;
    return 1;
}

MPArguement* MPSelectionArguement::Clone()
{
    return CloneInto(new MPSelectionArguement);
}

// The caller passes a fresh object of its own class, whose constructor has already filled the
// choices. The copy's own text is the one in use here, so a copy of a referring argument also
// carries the text it referred to.
MPArguement* MPSelectionArguement::CloneInto(MPSelectionArguement* copy)
{
    copy->CopyDefinition(*this);
    copy->Own().m_value = GetValueText();
    return copy;
}

MPResultArguement::MPResultArguement()
{
    // The English texts themselves are stored in plans, so rewording a choice leaves saved plans
    // with a text that is no longer in the list.
    DefineChoices(210, "Measurement Plan Result", {"Success", "Partial Success", "Failure"});
}

MPArguement* MPResultArguement::Clone()
{
    // Each subclass needs this override: the inherited Clone would make a plain
    // MPSelectionArguement instead of this class.
    return CloneInto(new MPResultArguement);
}

MPWindowStateArguement::MPWindowStateArguement()
{
    DefineChoices(235, "Window State", {"Maximize", "Minimize", "Restore", "Show", "Hide"});
}

MPArguement* MPWindowStateArguement::Clone()
{
    return CloneInto(new MPWindowStateArguement);
}

MPVXInteractionModeArguement::MPVXInteractionModeArguement()
{
    DefineChoices(165, "VX Interaction Mode", {"Manual", "Automatic", "Silent"});
}

MPArguement* MPVXInteractionModeArguement::Clone()
{
    return CloneInto(new MPVXInteractionModeArguement);
}

MPMPInteractionModeArguement::MPMPInteractionModeArguement()
{
    DefineChoices(166, "MP Interaction Mode",
                  {"Halt on Failure Only", "Halt on Failure or Partial Success", "Never Halt"});
}

MPArguement* MPMPInteractionModeArguement::Clone()
{
    return CloneInto(new MPMPInteractionModeArguement);
}

MPDialogInteractionModeArguement::MPDialogInteractionModeArguement()
{
    DefineChoices(167, "MP Dialog Interaction Mode", {"Block Application Interaction", "Allow Application Interaction"});
}

MPArguement* MPDialogInteractionModeArguement::Clone()
{
    return CloneInto(new MPDialogInteractionModeArguement);
}

MPReportTypeArguement::MPReportTypeArguement()
{
    DefineChoices(321, "Report Type", {"Objects", "Relationships"});
}

MPArguement* MPReportTypeArguement::Clone()
{
    return CloneInto(new MPReportTypeArguement);
}

MPShowTarvoDialogTypeArguement::MPShowTarvoDialogTypeArguement()
{
    // The value is a text here too: "No" is a word, not a flag, and code 356 is the only type
    // accepted as a reference.
    DefineChoices(356, "Show Tarvo Dialog", {"No", "Yes", "On Tolerance Violation"});
}

MPArguement* MPShowTarvoDialogTypeArguement::Clone()
{
    return CloneInto(new MPShowTarvoDialogTypeArguement);
}

MPNumComparisonTypeArguement::MPNumComparisonTypeArguement()
{
    DefineChoices(190, "Comparison Type", {"=", "<", ">", "<=", ">=", "!="});
}

MPArguement* MPNumComparisonTypeArguement::Clone()
{
    return CloneInto(new MPNumComparisonTypeArguement);
}

MPMathOperationArguement::MPMathOperationArguement()
{
    DefineChoices(192, "Math Operator", {"+", "-", "*", "/"});
}

MPArguement* MPMathOperationArguement::Clone()
{
    return CloneInto(new MPMathOperationArguement);
}

MPTrigFunctionNameArguement::MPTrigFunctionNameArguement()
{
    DefineChoices(282, "Trig Function", {"sin(X)", "cos(X)", "tan(X)", "asin(X)", "acos(X)", "atan(X)", "atan2(Y,X)", "Pi"});
}

MPArguement* MPTrigFunctionNameArguement::Clone()
{
    return CloneInto(new MPTrigFunctionNameArguement);
}

MPStepModeArguement::MPStepModeArguement()
{
    DefineChoices(290, "MP Step Mode", {"Single Step", "Auto Run"});
}

MPArguement* MPStepModeArguement::Clone()
{
    return CloneInto(new MPStepModeArguement);
}

MPGeometryTypeArguement::MPGeometryTypeArguement()
{
    DefineChoices(215, "Geometry Type", {"Line", "Plane", "Circle", "Sphere", "Cylinder", "Cone", "Paraboloid"});
}

MPArguement* MPGeometryTypeArguement::Clone()
{
    return CloneInto(new MPGeometryTypeArguement);
}
