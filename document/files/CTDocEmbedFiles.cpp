// CTDoc: files the operator chooses, embedded in a collection's plans or files.
#include "document/CTDoc.h"

#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/database/items/CollectionEmbeddedMPs.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/EmbeddedMP.h"
#include "plans/MPWrapper.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The chosen file's bytes as a new item named after the file, made unique; null when cancelled or
// unreadable (told).
EmbeddedFile* EmbedChosenFile(CollectionEmbeddedFiles& list, const char* defaultExt, const char* initialName,
                              const char* filter)
{
    CFileDialog dialog(TRUE, defaultExt, initialName, OFN_HIDEREADONLY | OFN_ENABLESIZING, filter);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    std::vector<BYTE> content;
    if (!CollectionEmbeddedFiles::ReadFile(dialog.GetPathName(), content)) {
        AfxMessageBox(BKWLang.Get("Unable to embed file."), MB_OK);
        return nullptr;
    }
    return list.GetAt(list.AddContent(list.MakeUniqueName(dialog.GetFileName()), content));
}
} // namespace

bool CTDoc::EmbedMPFile(Collection* collection)
{
    if (!collection)
        return false;
    EmbeddedFile* added = EmbedChosenFile(collection->GetEmbeddedMPs(), "mp", "*.mp",
                                          "MP File (*.mp)|*.mp|All Files (*.*)|*.*||");
    if (!added)
        return false;
    if (auto* plan = dynamic_cast<EmbeddedMP*>(added)) {
        MPWrapper loaded;
        plan->SetSubroutine(loaded.LoadFromEmbeddedFile(plan) && loaded.IsSubroutine());
    }
    UpdateTree();
    return true;
}

bool CTDoc::EmbedFile(Collection* collection)
{
    if (!collection || !EmbedChosenFile(collection->GetEmbeddedFiles(), nullptr, "*.*",
                                        "File (*.*)|*.*|All Files (*.*)|*.*||"))
        return false;
    UpdateTree();
    return true;
}
