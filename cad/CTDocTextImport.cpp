// The document's text point imports: from a file, from the clipboard, and the unit words that
// plan commands name.
#include "cad/VXTextImport.h"
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/Maps.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UiHost.h"

// Runs text point imports through VXTextImport, with a file or the clipboard as the source, and
// turns unit words into import codes. Both imports set the source and the job's units before
// showing the options, and read nothing unless the options are accepted. The file import also
// records the face owners beforehand and renumbers the surface faces afterwards.
void CTDoc::ImportTextFile(const CString& path)
{
    CMapPtrToPtr before;
    SnapshotFaceOwners(before);
    VXTextImport import(GetDatabase().GetActiveCollection());
    import.SetFileDataSource(path);
    import.m_strObjectName = StringHelper::ExtractFilenameFromPathname(path);
    import.SetUnitsFromJob();
    if (import.ShowOptions()) {
        import.ImportNow();
        UpdateTreeAndView();
    }
    // Also runs when the options are cancelled, so the snapshot is followed by its renumbering
    // either way.
    RenumberSurfaceFaces(&before);
}

void CTDoc::PasteClipboardPoints()
{
    VXTextImport import(GetDatabase().GetActiveCollection());
    import.SetClipboardDataSource();
    import.SetUnitsFromJob();
    if (!import.ShowOptions())
        return;
    import.ImportNow();
    UpdateTreeAndView();
}

// Compares the name with each word as translated by BKWLang and takes the code of the first match,
// so "inch" gives Inches. When nothing matches, code is left as it was, and the caller has to
// check the return value.
bool CTDoc::TextImportUnitFromName(const CString& name, int& code) const
{
    struct UnitWord
    {
        const char* word;
        int code;
    };
    // The words are the lookup keys for BKWLang, so they stay untranslated here; the translation
    // is fetched on each call, not when the table is built.
    static const UnitWord words[] = {
        {"m", TextImport::Metres},       {"meter", TextImport::Metres},        {"meters", TextImport::Metres},
        {"cm", TextImport::Centimetres}, {"centimeter", TextImport::Centimetres}, {"centimeters", TextImport::Centimetres},
        {"mm", TextImport::Millimetres}, {"millimeter", TextImport::Millimetres}, {"millimeters", TextImport::Millimetres},
        {"ft", TextImport::Feet},        {"feet", TextImport::Feet},          {"in", TextImport::Inches},
        {"inch", TextImport::Inches},    {"inches", TextImport::Inches},
    };
    for (const UnitWord& unit : words)
        if (StringHelper::NameCompare(name, BKWLang.Get(unit.word))) {
            code = unit.code;
            return true;
        }
    return false;
}

void CTDoc::OnImportTextFile()
{
    CFileDialog dialog(TRUE, "txt", "*.txt", OFN_ENABLESIZING, "ASCII Text File (*.txt)|*.txt|All Files (*.*)|*.*||");
    if (dialog.DoModal() == IDOK)
        ImportTextFile(dialog.GetPathName());
}

void CTDoc::OnUpdatePasteClipboardPoints(CCmdUI* ui)
{
    // Any text on the clipboard enables the command, whether or not it holds points.
    ui->Enable(!platform::UiHost::Get().GetClipboardText().IsEmpty());
}
