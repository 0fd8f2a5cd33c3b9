#pragma once
// Changes to argument lists that the author defines (inputs and returns of sub-plans) or that follow
// other data (a "Run Subroutine" step follows its sub-plan, "Return from Subroutine Now" follows the
// plan's last step), on behalf of the step editor.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class GridStepEditWrapper;
class MPArguement;
class MPStep;

class GridStepArgProcessor : public CObject
{
public:
    explicit GridStepArgProcessor(GridStepEditWrapper& editor) : m_editor(editor) {}

    // The rules of the step properties dialog: Remove and Edit do not ask about the references they
    // lose, and a subroutine rebuild of a blank path takes the derived arguments off and says the file
    // does not open.
    void UseStepPropertiesRules() { m_stepProperties = true; }

    // Add, Remove and Edit of the steps whose arguments the author defines.
    bool AddArgument(MPStep* step);
    bool RemoveArgument(MPStep* step);
    bool EditArgumentDefinition(MPStep* step);
    // "Add using Column Picker" of the database steps: appends an argument for the column of the
    // step's table that the author picks; false when cancelled or when the database cannot be read
    // (after telling why).
    bool AddColumnArguments(MPStep* step);
    // True to go on: no later step refers to the argument, or the author accepts losing the references.
    bool ConfirmReferenceLoss(const CString& question, int index, MPStep* step);

    // The inputs of the named sub-plan, then its returns (result only). With keepValues an input
    // whose type and label still match keeps its value. A failure after the later arguments were taken
    // off leaves the step with its first two.
    bool RefreshSubroutineArguments(MPStep* step, bool keepValues);
    // Copies of the arguments of the plan's last step ("Define Subroutine Return Values"). The step's
    // arguments go first: a plan that does not end so leaves it with none.
    bool RefreshReturnArguments(MPStep* step);

    // A "Load VereRivoz File" step's values from its file: every argument after the path goes, then one
    // argument per value of the file, of the value's kind and labelled with its name. False when the
    // file cannot be read (after telling why) or the step is of another command. With
    // reportEmbeddedFailure an embedded file that cannot be written out also fails the step.
    static bool LoadVereRivozArguments(MPStep* step, bool reportEmbeddedFailure = false);

    // How many leading arguments of the command the author can neither remove nor redefine; -1 for
    // a command whose arguments are not the author's.
    static int ProtectedCount(int commandId);
    // A new argument of one of the seven translated type names of the type chooser; null for another text.
    static MPArguement* MakeArgumentOfType(const CString& translatedType);

    bool UsesStepPropertiesRules() const { return m_stepProperties; }

private:
    GridStepEditWrapper& m_editor;
    bool m_stepProperties = false;
};
