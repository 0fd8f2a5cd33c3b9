/*
 * Defines five choice arguments for text files and units. Three have fixed choices, while the file
 * formats and length units are read from the program's own tables when the argument is
 * constructed. Those names pass through EnglishText first, so the choices are held in English like
 * the fixed ones.
 */
#include "plans/arguments/MPFileFormatChoiceArguements.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "quillon/TextImport.h"

IMPLEMENT_SERIAL(MPASCIIFileFormatArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPUnitsArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPAngularUnitsArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPExportDelimeterArguement, MPSelectionArguement, 0)
IMPLEMENT_SERIAL(MPExportTargetNameFormatArguement, MPSelectionArguement, 0)

namespace
{

// A name as the list holds it: the English text it translates, or the name itself.
CString EnglishText(const CString& name)
{
    // Starting from the name itself means that a lookup that finds no English text and writes
    // nothing still returns something usable.
    CString english = name;
    BKWLang.GetEnglishFromTranslation(name, english);
    return english;
}

} // namespace

MPASCIIFileFormatArguement::MPASCIIFileFormatArguement()
{
    // Sets the code and label with no choices yet; the loop then adds one for each format, in the
    // order the importer gives them.
    DefineChoices(170, "File Format", {});
    // Needed only while the constructor runs, since each choice added is a separate string.
    const TextImport import;
    for (const TextImportFormat& format : import.GetPredefinedFormats())
        m_choices.Add(EnglishText(format.m_strName));
}

MPArguement* MPASCIIFileFormatArguement::Clone()
{
    return CloneInto(new MPASCIIFileFormatArguement);
}

MPUnitsArguement::MPUnitsArguement()
{
    DefineChoices(175, "Units", {});
    // The job's length-unit names in unit-code order (the table every job shares).
    for (const char* name : CTDoc::m_strUnitNames)
        m_choices.Add(EnglishText(name));
}

MPArguement* MPUnitsArguement::Clone()
{
    return CloneInto(new MPUnitsArguement);
}

MPAngularUnitsArguement::MPAngularUnitsArguement()
{
    DefineChoices(260, "Angular Units", {"Decimal Degrees", "Degrees:Minutes:Seconds", "Degrees:Minutes", "Radians", "Gons"});
}

MPArguement* MPAngularUnitsArguement::Clone()
{
    return CloneInto(new MPAngularUnitsArguement);
}

MPExportDelimeterArguement::MPExportDelimeterArguement()
{
    DefineChoices(195, "Export Delimeter Spec", {"Space", "Comma"});
}

MPArguement* MPExportDelimeterArguement::Clone()
{
    return CloneInto(new MPExportDelimeterArguement);
}

MPExportTargetNameFormatArguement::MPExportTargetNameFormatArguement()
{
    DefineChoices(196, "Target Name Format", {"Collection Group Target", "Group Target", "Target", "None"});
}

MPArguement* MPExportTargetNameFormatArguement::Clone()
{
    // The new object already has its choices from the constructor; CloneInto receives it because
    // the base class cannot know which class to create.
    return CloneInto(new MPExportTargetNameFormatArguement);
}

