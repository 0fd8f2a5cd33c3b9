// The point group's tree command "Export to ASCII File".
#include "document/CTDoc.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CFileDialog.h"

void Container::ExportToAscii()
{
    CTDoc* doc = GetDoc();
    if (!doc)
        return;
    CString name = GetName() + ".txt";
    // A group name may hold characters that Windows does not allow in file names, so they are
    // taken out of the proposal: "A/B" is offered as "AB.txt".
    StringHelper::RemoveCharacters(name, "\\/:*?\"<>|");
    CFileDialog dialog(FALSE, "txt", name, OFN_ENABLESIZING, "Point File (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    BKWObArray<TargetRef> points;
    // Points are named by group reference and index, in index order.
    for (unsigned long i = 0; i < m_targets.GetSize(); ++i)
        points.Add(new TargetRef(GetRef(), TargetIndex(int(i))));
    doc->ExportPointsWithOptions(dialog.GetPathName(), points, 1);
}
