#pragma once
// Arguments whose value is one text out of a fixed list of choices, picked from a drop-down list
// in the step grid or referred to an argument of the same type. The list is never stored: a plan
// keeps only the chosen text, in English.
#include "plans/arguments/MPArguement.h"

class MPArgReturnString;

class MPSelectionArguement : public MPArguement
{
    DECLARE_SERIAL(MPSelectionArguement)
public:
    MPSelectionArguement();
    // Records stored before the current form kept the translated choice: it is turned back.
    void Serialize(CArchive& ar) override;
    int SetMode(int row, int column, const CString& mode, GridDialog* grid) override;
    CString GetDisplayText() override;
    CString GetValueText() override;
    // Any text is taken, a choice or not.
    int SetChoice(const CString& text) override;
    MPArguement* Clone() override;

    const CStringArray& GetChoices() const { return m_choices; }
    bool HasUnmatchedChoice() const { return m_unmatchedChoice != 0; }
    MPArgReturnString& Own() const;

protected:
    // What a subclass's constructor sets: its type (also the one reference type) and its choices.
    void DefineChoices(int typeCode, const CString& typeName, std::initializer_list<const char*> choices);
    MPArguement* CloneInto(MPSelectionArguement* copy);

    CStringArray m_choices;
};

// How a subroutine's run ended, handed back to its caller.
class MPResultArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPResultArguement)
public:
    MPResultArguement();
    MPArguement* Clone() override;
};

// A window state: "Maximize", "Minimize", "Restore", "Show", "Hide".
class MPWindowStateArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPWindowStateArguement)
public:
    MPWindowStateArguement();
    MPArguement* Clone() override;
};

// The document's interaction mode: "Manual", "Automatic", "Silent".
class MPVXInteractionModeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPVXInteractionModeArguement)
public:
    MPVXInteractionModeArguement();
    MPArguement* Clone() override;
};

// The running plan's halt rule.
class MPMPInteractionModeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPMPInteractionModeArguement)
public:
    MPMPInteractionModeArguement();
    MPArguement* Clone() override;
};

// Whether plan dialogs block the application.
class MPDialogInteractionModeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPDialogInteractionModeArguement)
public:
    MPDialogInteractionModeArguement();
    MPArguement* Clone() override;
};

// What a quick report shows: "Objects" or "Relationships".
class MPReportTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPReportTypeArguement)
public:
    MPReportTypeArguement();
    MPArguement* Clone() override;
};

// When a network location shows the network dialog: "No", "Yes", "On Tolerance Violation".
class MPShowTarvoDialogTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPShowTarvoDialogTypeArguement)
public:
    MPShowTarvoDialogTypeArguement();
    MPArguement* Clone() override;
};

// How two values are compared: "=", "<", ">", "<=", ">=", "!=".
class MPNumComparisonTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPNumComparisonTypeArguement)
public:
    MPNumComparisonTypeArguement();
    MPArguement* Clone() override;
};

// An arithmetic operator: "+", "-", "*", "/".
class MPMathOperationArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPMathOperationArguement)
public:
    MPMathOperationArguement();
    MPArguement* Clone() override;
};

// A trigonometric function of angles in degrees, or the constant "Pi".
class MPTrigFunctionNameArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPTrigFunctionNameArguement)
public:
    MPTrigFunctionNameArguement();
    MPArguement* Clone() override;
};

// The kind of geometry a fit makes: "Line", "Plane", "Circle", "Sphere", "Cylinder", "Cone", "Paraboloid".
class MPGeometryTypeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPGeometryTypeArguement)
public:
    MPGeometryTypeArguement();
    MPArguement* Clone() override;
};

// How the run panel runs: "Single Step" or "Auto Run".
class MPStepModeArguement : public MPSelectionArguement
{
    DECLARE_SERIAL(MPStepModeArguement)
public:
    MPStepModeArguement();
    MPArguement* Clone() override;
};
