/*
 * Keeps a folder or file path as text in a string value made by the constructor, and lets the user
 * type it, refer to another argument or pick it in a chooser. Typed and picked paths go into the
 * own value through Own(). Readers call GetValueText(), which follows a reference once the
 * argument has owners. The file path class carries the shared choosers and CloneInto(); its two
 * subclasses change the modes or type codes and override Edit() and Clone().
 */
#include "plans/arguments/MPPathArguements.h"

#include "platform/grid/GridDialog.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DirectoryChooser.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/ui/CFileDialog.h"

IMPLEMENT_SERIAL(MPDirectoryPathArgument, MPArguement, 0)
IMPLEMENT_SERIAL(MPFilePathArguement, MPArguement, 0)
IMPLEMENT_SERIAL(MPFilePathEmbeddedArguement, MPFilePathArguement, 0)
IMPLEMENT_SERIAL(MPFilePathEmbeddedExternalProgramFileArguement, MPFilePathArguement, 0)

namespace
{

// The text of a path argument: the value it resolves to once it is in a step, else its own text.
CString PathValueText(MPArguement& argument, MPArgReturnString& own)
{
    // Without owners no reference is resolved, so the own text is returned even in mode
    // "Reference".
    if (!argument.HasOwners())
        return own.m_value;
    // The resolved value may be missing or of another class; both give an empty text.
    auto* value = dynamic_cast<MPArgReturnString*>(argument.GetValue());
    return value ? value->m_value : CString();
}

} // namespace

MPDirectoryPathArgument::MPDirectoryPathArgument()
{
    Define(119, "Directory Path", {"Enter Path", "Reference", "Browse"}, {119, 103}, new MPArgReturnString);
}

MPArgReturnString& MPDirectoryPathArgument::Own() const
{
    // The cast is unchecked and relies on the constructor having passed an MPArgReturnString to
    // Define().
    return *static_cast<MPArgReturnString*>(m_value);
}

void MPDirectoryPathArgument::Edit()
{
    MPArguement::Edit();
    if (!ModeIs("Browse"))
        return;
    CString folder;
    if (DirectoryChooser(nullptr, BKWLang.Get("Select a Directory:"), folder))
        Own().m_value = folder;
}

CString MPDirectoryPathArgument::GetDisplayText()
{
    // Shows the reference itself, where GetValueText() gives the path it resolves to.
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPDirectoryPathArgument::GetValueText()
{
    return PathValueText(*this, Own());
}

int MPDirectoryPathArgument::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

MPArguement* MPDirectoryPathArgument::Clone()
{
    auto* copy = new MPDirectoryPathArgument;
    copy->CopyDefinition(*this);
    // The text is resolved on this argument, so a clone of a referring argument holds the path
    // found at the time of cloning.
    copy->Own().m_value = GetValueText();
    return copy;
}

MPFilePathArguement::MPFilePathArguement()
{
    Define(120, "File Path or Embedded File",
           {"Enter Path", "Reference", "Browse", "Existing Embedded File", "New Embedded File"}, {120, 103},
           new MPArgReturnString);
}

MPArgReturnString& MPFilePathArguement::Own() const
{
    return *static_cast<MPArgReturnString*>(m_value);
}

int MPFilePathArguement::SetMode(int row, int column, const CString& mode, GridDialog* grid)
{
    m_mode = mode;
    const CString shown = GetMode();
    // State 0 goes with the two typed modes and 1 with the rest, so "Browse" on row 2, column 3
    // reports (2, 3, 1). A mode added to a subclass falls under 1 unless it is named here.
    const int state = (shown == "Enter Path" || shown == "New Embedded File") ? 0 : 1;
    if (grid)
        grid->OnGridCellToggled(row, column, state);
    return 0;
}

void MPFilePathArguement::Edit()
{
    MPArguement::Edit();
    if (ModeIs("Browse"))
        BrowseForFile();
    else if (ModeIs("Existing Embedded File"))
        ChooseEmbeddedFile();
}

void MPFilePathArguement::BrowseForFile()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ENABLESIZING, "All Files (*.*)|*.*||");
    const CString title = BKWLang.Get("Pick File");
    // The dialog structure keeps only a pointer to the title, so this string must live until
    // DoModal() returns.
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() == IDOK)
        Own().m_value = dialog.GetPathName();
}

void MPFilePathArguement::ChooseEmbeddedFile()
{
    CTDoc* document = GetCurrentDoc();
    // The choice lands in a local first, so the stored path stays unchanged without a document or
    // a pick.
    CString chosen;
    if (document && document->PickEmbeddedFile(chosen))
        Own().m_value = chosen;
}

CString MPFilePathArguement::GetDisplayText()
{
    return ModeIs("Reference") ? GetReferenceText() : Own().m_value;
}

CString MPFilePathArguement::GetValueText()
{
    return PathValueText(*this, Own());
}

int MPFilePathArguement::SetValueText(const CString& text)
{
    Own().m_value = text;
    return 1;
}

int MPFilePathArguement::AcceptEditedText(const CString& text)
{
    return SetValueText(text);
}

MPArguement* MPFilePathArguement::Clone()
{
    return CloneInto(new MPFilePathArguement);
}

// The caller supplies the new object because only it knows the concrete class; a subclass without
// its own Clone() would be copied as a plain file path.
MPArguement* MPFilePathArguement::CloneInto(MPFilePathArguement* copy)
{
    copy->CopyDefinition(*this);
    copy->Own().m_value = GetValueText();
    return copy;
}

MPFilePathEmbeddedArguement::MPFilePathEmbeddedArguement()
{
    // The base constructor has already filled in the file path modes, so they are cleared before
    // this class's four are added.
    m_allowedModes.RemoveAll();
    for (const char* mode : {"Enter Path", "Reference", "Browse", "Embedded MP"})
        m_allowedModes.Add(mode);
    m_typeCode = 121;
    // Added to the codes the base constructor passed, 120 and 103, which stay accepted.
    m_acceptedTypes.Add(121);
}

void MPFilePathEmbeddedArguement::Edit()
{
    // Calls the root class and not MPFilePathArguement::Edit(), which would open the file dialog
    // itself in "Browse" and so show it twice.
    MPArguement::Edit();
    if (ModeIs("Browse")) {
        BrowseForFile();
        return;
    }
    if (!ModeIs("Embedded MP"))
        return;
    CTDoc* document = GetCurrentDoc();
    CString chosen;
    if (document && document->PickEmbeddedMP(chosen))
        Own().m_value = chosen;
}

MPArguement* MPFilePathEmbeddedArguement::Clone()
{
    return CloneInto(new MPFilePathEmbeddedArguement);
}

MPFilePathEmbeddedExternalProgramFileArguement::MPFilePathEmbeddedExternalProgramFileArguement()
{
    // Only the type code and the accepted types change here; the five modes of the file path are
    // kept.
    m_typeCode = 122;
    m_acceptedTypes.Add(122);
}

void MPFilePathEmbeddedExternalProgramFileArguement::Edit()
{
    MPArguement::Edit();
    if (ModeIs("Browse"))
        BrowseForFile();
    else if (ModeIs("Existing Embedded File") || ModeIs("Embedded External Program File"))
        ChooseEmbeddedFile();
}

MPArguement* MPFilePathEmbeddedExternalProgramFileArguement::Clone()
{
    return CloneInto(new MPFilePathEmbeddedExternalProgramFileArguement);
}
