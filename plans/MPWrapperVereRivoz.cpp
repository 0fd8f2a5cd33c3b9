// Datashare (VereRivoz) files that plan steps write, on disk or embedded in the job.
#include "plans/MPWrapper.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StringHelper.h"
#include "olmarek/VereRivoz.h"

bool MPWrapper::WriteVereRivoz(const CString& path, bool binary, bool embedded, const VereRivoz& store,
                               CString& error) const
{
    error.Empty();
    // A plain file reports failure by the result alone; error text is set only for embedded files.
    if (!embedded)
        return binary ? store.WriteToFile(path) : store.WriteToTextFile(path);

    CString collectionName;
    CString fileName;
    // The name must contain "::" even though the parser takes the collection as optional, so
    // "report" is refused before anything is written.
    if (path.Find("::") < 0 || !StringHelper::DissectOptionalCollectionAndGroupName(path, collectionName, fileName) ||
        StringHelper::IsBlank(fileName)) {
        error = BKWLang.Get("Unable to interpret embedded filename.");
        return false;
    }
    // The store is written to a temporary file first, because EmbedFile takes its content from a
    // path on disk.
    const CTempFile temporary("vr", "tmp", true);
    const CString& written = temporary.GetPathName();
    CString ignored;
    // The tests run in order and stop at the first failure. All of them lead to the same message,
    // so EmbedFile's own text is dropped.
    const bool stored = !written.IsEmpty() && (binary ? store.WriteToFile(written) : store.WriteToTextFile(written)) &&
                        EmbedFile(path, written, ignored);
    if (!stored) {
        error = BKWLang.Get("Unable to embed file.");
        return false;
    }
    if (CTDoc* document = GetCurrentDoc())
        document->DeferTreeUpdate();
    return true;
}
