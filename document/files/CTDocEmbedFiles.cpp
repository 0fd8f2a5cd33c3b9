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

// Marks the plan when it loads as a subroutine; true when it did.
bool MarkIfSubroutine(EmbeddedMP& plan)
{
    MPWrapper loaded;
    if (!loaded.LoadFromEmbeddedFile(&plan) || !loaded.IsSubroutine())
        return false;
    plan.SetSubroutine(true);
    return true;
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
    if (auto* plan = dynamic_cast<EmbeddedMP*>(added))
        MarkIfSubroutine(*plan);
    UpdateTree();
    return true;
}

bool CTDoc::MarkSubroutinePlans()
{
    bool marked = false;
    for (unsigned long c = 0; c < GetDatabase().GetSize(); ++c) {
        CollectionEmbeddedMPs& plans = GetDatabase().GetAt(c)->GetEmbeddedMPs();
        for (unsigned long i = 0; i < plans.GetSize(); ++i)
            if (auto* plan = dynamic_cast<EmbeddedMP*>(plans.BKWObArray<EmbeddedFile>::GetAt(i)))
                marked = MarkIfSubroutine(*plan) || marked;
    }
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
