// CTDoc: files the operator chooses, embedded in a collection's plans or files.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The chosen file embedded under its own name made unique; false when cancelled or unreadable (told).
bool EmbedChosenFile(CollectionEmbeddedFiles& list, const char* defaultExt, const char* initialName, const char* filter)
{
    CFileDialog dialog(TRUE, defaultExt, initialName, OFN_HIDEREADONLY | OFN_ENABLESIZING, filter);
    if (dialog.DoModal() != IDOK)
        return false;
    if (!list.ImportFile(dialog.GetPathName())) {
        AfxMessageBox(BKWLang.Get("Unable to embed file."), MB_OK);
        return false;
    }
    return true;
}
} // namespace

bool CTDoc::EmbedMPFile(Collection* collection)
{
    if (!collection)
        return false;
    if (!EmbedChosenFile(collection->GetEmbeddedMPs(), "mp", "*.mp", "MP File (*.mp)|*.mp|All Files (*.*)|*.*||"))
        return false;
    UpdateTree();
    return true;
}

bool CTDoc::MarkSubroutinePlans()
{
    bool marked = false;
    for (unsigned long c = 0; c < GetDatabase().GetSize(); ++c)
        marked = GetDatabase().GetAt(c)->GetEmbeddedMPs().MarkSubroutines() || marked;
    return marked;
}

bool CTDoc::EmbedFile(Collection* collection)
{
    if (!collection || !EmbedChosenFile(collection->GetEmbeddedFiles(), nullptr, "*.*",
                                        "File (*.*)|*.*|All Files (*.*)|*.*||"))
        return false;
    UpdateTree();
    return true;
}
