// Cloud: its context menu, its property dialog and the text export.
#include "surfacing/Cloud.h"

#include "document/CTDoc.h"
#include "document/files/JobFileVersion.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Transform.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CFileDialog.h"
#include "res/resource.h"
#include "surfacing/CloudTextFile.h"
#include "surfacing/DCloudProp.h"

// Returns 0 without a screen position or a popup menu; otherwise the result comes from Track.
// States and entries must be settled before Track shows the menu.
int Cloud::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup("Cloud");
    CMenu* popup = jobTreePopup.Get();
    if (!screenPos || !popup)
        return 0;
    jobTreePopup.CheckStates(IsVisible(), IsHighlighted(), IsInCompositeReport());
    if (!m_association.IsValid())
        popup->DeleteMenu(ID_EDIT_ASSOCIATION, MF_BYCOMMAND);
    return jobTreePopup.Track(*screenPos, tree);
}

// Does nothing while the tracker reports a dialog already open. The dialog is modeless and
// outlives this call, so it is deleted here only when its creation fails.
void Cloud::OpenPropertiesDialog()
{
    if (GetPropertiesTracker().IsAlreadyPopped())
        return;
    auto* dialog = new DCloudProp(&GetPropertiesTracker(), this);
    if (!DlgFontCode::PreModelessWithFont(dialog, DCloudProp::IDD)) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOW);
}

void Cloud::WriteAscii(FILE* file, const Transform& toOutput, int separator, bool showProgress, bool labels)
{
    // A cloud outside an owner list is headed by its plain name instead of the full one.
    WriteText(file, GetOwnerList() ? GetFullName() : m_name, toOutput, separator, showProgress, labels);
}

void Cloud::ExportToText(FILE* file, const Transform& toOutput, int separator, bool showProgress, bool labels)
{
    WriteText(file, m_name, toOutput, separator, showProgress, labels);
}

// Writes the comment header, then the blocks in order. The header names the document's working
// frame whatever toOutput does, so the caller must pass the transform that leads into that frame.
// Without a document the frame name is empty.
void Cloud::WriteText(FILE* file, const CString& heading, const Transform& toOutput, int separator, bool showProgress,
                      bool labels)
{
    BKWProgress progress;
    if (showProgress)
        progress.Start(BKWLang.Get("Exporting cloud '") + m_name + BKWLang.Get("' to ASCII...."));
    const CTDoc* document = GetDoc();
    const CString frame = document ? document->m_strWorkingFrameName : CString();
    std::fprintf(file, "//\n");
    std::fprintf(file, "// %s\n", ProgramIdentificationText().GetString());
    std::fprintf(file, "// %s: '%s'\n", BKWLang.Get("Cloud Name").GetString(), heading.GetString());
    // Sums the same blocks the loop below writes, so the total agrees with the rows of an export
    // that runs to its end.
    std::fprintf(file, "// %s: %d\n", BKWLang.Get("Total Number of Points").GetString(), CountPoints());
    std::fprintf(file, "// %s '%s'\n", BKWLang.Get("Cloud Points Relative to Coordinate Frame").GetString(),
                 frame.GetString());
    std::fprintf(file, "//\n");
    // One counter serves all blocks: with a full first block, the second starts at label 2000.
    int label = 0;
    const long blocks = long(m_blocks.GetSize());
    // StopNow is looked at between blocks only, so up to 2000 more rows may follow a stop request.
    for (long b = 0; b < blocks && !StopNow; ++b) {
        m_blocks.GetAt(static_cast<unsigned long>(b))->WriteAscii(file, toOutput, separator, labels ? &label : nullptr);
        progress.Update(b + 1, blocks);
    }
    progress.Kill();
}

void Cloud::ExportToAscii()
{
    CString proposed = m_name + ".txt";
    StringHelper::PurifyPathname(proposed);
    CFileDialog dialog(FALSE, "txt", proposed, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_ENABLESIZING,
                       "Cloud File (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    const CTDoc* document = GetDoc();
    // Points are stored in world coordinates, so the inverse of the working transform brings them
    // into the working frame.
    const Transform toWorking = document ? document->GetWorkingTransform().GetInverse() : Transform();
    // Separator 0 gives blanks between the coordinates, and the rows carry no labels. The lambda
    // holds toWorking by reference, so it has to run before this method returns.
    WriteCloudTextFile(dialog.GetPathName(), [&](FILE* file) { WriteAscii(file, toWorking, 0, true, false); });
}
