// Imports of native CAD models (CATIA V4 and V5, CGR, Unigraphics, Pro/ENGINEER) through the CATIA
// translator library, loaded from the folder that the settings name.
#include "cad/DCADImportOptions.h"
#include "cad/catia/TTFTools.h"
#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/files/CADFlags.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "platform/core/Maps.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

#include <cmath>
#include <dlfcn.h>
#include <iterator>
#include <sys/stat.h>

// Loads the translator library into this global table of function pointers, runs one import
// through it and unloads it again. A menu command picks the format and files, and each file goes
// through ImportNativeCADFile. That call settles the import flags, fills the table, initialises
// the translator, checks and loads the model and lets TTFTools traverse it. The table is shared
// with TTFTools, so translator calls are valid only while a usable TranslatorLibrary object lives.
// TfuEnd pairs with a successful TfuInitialize, and TfuEndBegin with a successful TfuBegin.
TfuEntryPoints TfuApi;

namespace {

constexpr uint32_t kInitialisationValue = 0x56454C54;
constexpr const char* kLibraryName = "libTfFundationsU.so";

// The translator library while an import uses it.
class TranslatorLibrary
{
public:
    // Each early return leaves m_handle null, which is how a missing setting, file or library
    // shows up in IsUsable.
    TranslatorLibrary()
    {
        CWinApp* app = AfxGetApp();
        CString folder = app ? app->GetProfileString("Translators", "CATIATranslatorFolder") : CString();
        if (folder.IsEmpty())
            return;
        // The library name is appended directly, so a folder such as /opt/tools needs its slash
        // first; one that already ends in a slash is kept.
        if (folder[folder.GetLength() - 1] != '/')
            folder += "/";
        const CString path = folder + kLibraryName;
        struct stat st {};
        // Only a regular file in the named folder is loaded.
        if (::stat(path, &st) != 0 || !S_ISREG(st.st_mode))
            return;
        // RTLD_NOW makes a library with unresolved functions fail here rather than in the middle
        // of an import; RTLD_LOCAL keeps its symbols from resolving references in libraries loaded
        // later.
        m_handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle)
            return;
// TFU_ENTRY_POINTS applies the macro to each listed function, so the table's member name doubles
// as the symbol name. dlsym gives null for a missing symbol, and the second pass then clears
// m_complete.
#define TFU_BIND(name, result, args) TfuApi.name = reinterpret_cast<decltype(TfuApi.name)>(dlsym(m_handle, #name));
        TFU_ENTRY_POINTS(TFU_BIND)
#undef TFU_BIND
#define TFU_CHECK(name, result, args) m_complete = m_complete && TfuApi.name;
        TFU_ENTRY_POINTS(TFU_CHECK)
#undef TFU_CHECK
    }
    ~TranslatorLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
        // The pointers lead into the unloaded library after dlclose, so the table goes back to its
        // initial state.
        TfuApi = TfuEntryPoints();
    }
    // A copy would close the same handle a second time and reset the table under the other object.
    TranslatorLibrary(const TranslatorLibrary&) = delete;
    TranslatorLibrary& operator=(const TranslatorLibrary&) = delete;

    bool IsUsable() const { return m_handle && m_complete; }

private:
    void* m_handle = nullptr;
    // Starts true because the check only ever and-s into it; alone it proves nothing, so IsUsable
    // asks for the handle as well.
    bool m_complete = true;
};

// The translator's options: blanked entities kept or not.
void MakeOptions(uint8_t (&options)[56], bool keepBlanked)
{
    for (uint8_t& byte : options)
        byte = 0;
    options[0] = 56;
    options[4] = 28;
    // The caller passes the negation of m_bIgnoreNoShows, so a silent import, which sets that
    // flag, writes 0 here.
    options[16] = keepBlanked ? 1 : 0;
    options[18] = 1;
    options[20] = 1;
    options[32] = 6;
    options[38] = 6;
    options[44] = 12;
    options[46] = 1;
}

// Sums over all collections. The import calls it before and after the traversal, and a higher
// second count means that annotations were added.
unsigned long CountAnnotations(CTDoc& document)
{
    unsigned long count = 0;
    for (unsigned long c = 0; c < document.GetDatabase().GetSize(); ++c)
        count += document.GetDatabase().GetAt(c)->GetAnnotations().GetSize();
    return count;
}

} // namespace

int CTDoc::ImportNativeCADFile(const CString& path, bool silent, int format)
{
    CADFlags& flags = *m_pCADFlags;
    CMapPtrToPtr before;
    SnapshotFaceOwners(before);
    // The destructor renumbers on every way out, the early returns included. It holds a reference
    // to the snapshot, so the snapshot has to be declared first and thereby destroyed later.
    struct Renumber
    {
        CTDoc& document;
        const CMapPtrToPtr& items;
        ~Renumber() { document.RenumberSurfaceFaces(&items); }
    } renumber{*this, before};
    auto tell = [](const CString& text) { AfxMessageBox(text, MB_OK); };

    flags.m_nPointNumber = 0;
    if (silent) {
        flags.m_bPoints = flags.m_bLines = flags.m_bPlanes = flags.m_bCircles = 1;
        flags.m_bCurves = flags.m_bSurfaces = flags.m_bFrames = 1;
        flags.m_strGroupName = BKWLang.Get("CAD pts");
        flags.m_bAnnotations = 1;
        flags.m_bIgnoreNoShows = 1;
    } else {
        DCADImportOptions options;
        options.CopyFrom(flags);
        // These values are set after CopyFrom so that they replace whatever the stored flags held.
        options.m_nFormatCode = 12;
        options.m_strNote1 = BKWLang.Get("Entity data will be imported relative to the working frame!");
        options.m_strGroupName = "CAD pts";
        if (options.DoModal() != IDOK)
            return 0;
        // Reached only on OK; a cancelled dialog leaves the stored choices as they were.
        options.CopyTo(flags);
    }

    // Declared ahead of the progress objects, so it is destroyed after them and the translator
    // stays loaded until they are gone.
    TranslatorLibrary library;
    if (!library.IsUsable()) {
        tell(BKWLang.Get("The CATIA translator is not installed: nothing was imported from the file."));
        return 0;
    }
    ImportRunScope running(*this);
    BKWProgress display(BKWLang.Get("Loading Objects").GetString());
    TTFProgressBridge bridge(&display);

    const int32_t initialised = TfuApi.TfuInitialize(kInitialisationValue);
    if (initialised != 0) {
        CString message;
        message.Format("%s %d", "Error reading CAD #923 - ", initialised);
        tell(message);
        CString entry;
        entry.Format("CAD file import attempted , problems encountered: %s - %s", message.GetString(),
                     path.GetString());
        AddLogEntry(entry, LogEntry::eFileEvent);
        return 0;
    }
    TfuApi.TfuSetProgressCallbacks(TranslatorProgressBegin, TranslatorProgressRange, TranslatorProgressStep,
                                   TranslatorProgressEnd);
    const unsigned long annotationsBefore = CountAnnotations(*this);
    bool unitsDiffer = false;
    // Stays 1, with unitsDiffer false, unless a model is traversed, so a failed load gives no unit
    // warning.
    double toolScale = 1.0;
    if (TfuApi.TfuBegin() == 0) {
        uint8_t options[56];
        MakeOptions(options, !flags.m_bIgnoreNoShows);
        if (TfuApi.TfuSetOptions(options) == 0) {
            int32_t kind = 0;
            const int32_t checked = TfuApi.TfuCheckFile(path, format, &kind);
            if (checked != 0) {
                // Code -1007 has its own text; all other failures share the general one.
                tell(BKWLang.Get(checked == -1007 ? "File version not supported" : "Error loading file"));
            } else if (kind == 1) {
                TfuEntity model = 0;
                if (TfuApi.TfuLoadModel(path, 0, format, &model) == 0) {
                    const int source = int(m_objectSourceNames.Add(path));
                    // The loading display is ended before the traversal starts, and likewise when
                    // the load fails.
                    display.Kill();
                    TTFTools tools(flags);
                    tools.SetCADSourceIndex(source);
                    tools.TraverseModelFile(model);
                    // Read after the traversal, since the tools object serves this one model and
                    // goes out of scope with the block.
                    toolScale = tools.scale;
                    unitsDiffer = std::fabs(tools.scale - 1.0) > 1e-12;
                    // Freed only now because the traversal works on the loaded model.
                    TfuApi.TfuFreeModel(model);
                } else {
                    display.Kill();
                }
            }
        }
        TfuApi.TfuEndBegin();
    }
    TfuApi.TfuEnd();
    CString entry;
    entry.Format("CAD file imported: %s", path.GetString());
    AddLogEntry(entry, LogEntry::eFileEvent);
    if (unitsDiffer && CountAnnotations(*this) > annotationsBefore) {
        CString cadUnit = "unknown";
        // Dividing by InchesToUnitsFactor takes the job's unit out of the scale, leaving a factor
        // comparable with those to unit 4. A scale of 25.4 with a job factor of 25.4 gives 1, the
        // factor of unit 4 to itself. Without a match the name stays "unknown".
        for (int unit = 0; unit <= 4; ++unit)
            if (std::fabs(UnitConversionFactor(unit, 4) - toolScale / InchesToUnitsFactor()) <= 1e-12) {
                cadUnit = m_strUnitNames[unit];
                break;
            }
        CString warning;
        warning.Format("The imported CAD file units do not match the current job units.  Annotation tolerances may "
                       "be incorrect.\n\nSuggest changing job units to match CAD units before import.\n\n\tCAD "
                       "Units:\t%s\n\tJob Units:\t%s",
                       cadUnit.GetString(), m_nUnits < std::size(m_strUnitNames) ? m_strUnitNames[m_nUnits] : "unknown");
        // The warning goes to the log alone; no message box interrupts the import.
        AddLogEntry(warning, LogEntry::eFileEvent);
    }
    UpdateTreeAndView();
    return 1;
}

void CTDoc::OnImportNativeCADFile(UINT command)
{
    if (!CheckRight(SecurityRight::ImportFiles))
        return;
    struct Choice
    {
        UINT command;
        int format;
        const char* defaultExtension;
        const char* initialName;
        const char* filter;
        const char* title;
    };
    // The format number is handed unchanged to TfuCheckFile and TfuLoadModel. Each filter is a
    // series of label and pattern pairs separated by bars and closed by two bars.
    static const Choice choices[] = {
        {ID_FILE_IMPORT_CATIA_V4, 2, "Model File", "*.model",
         "CATIA V4 File (*.model;*.session)|*.model;*.session|Model File (*.model)|*.model;|Session File "
         "(*.session)|*.session;|All Files (*.*)|*.*||",
         "Select CATIA files to import"},
        {ID_FILE_IMPORT_CATIA_V5, 3, "CATPart", "*.CATPart",
         "CATIA V5 File (*.CATProduct;*.CATPart;)|*.CATProduct;*.CATPart|Product File (*.CATProduct)|*.CATProduct;|"
         "Part File (*.CATPart;)|*.CATPart;|All Files (*.*)|*.*||",
         "Select CATIA files to import"},
        {ID_FILE_IMPORT_CATIA_CGR, 23, "CGR File", "*.cgr", "CATIA CGR File (*.cgr)|*.cgr|All Files (*.*)|*.*||",
         "Select CATIA files to import"},
        {ID_FILE_IMPORT_UNIGRAPHICS, 5, "Unigraphics File", "*.prt",
         "Unigraphics File (*.prt)|*.prt;|Unigraphics File (*.prt)|*.prt|All Files (*.*)|*.*||",
         "Select UG files to import"},
        {ID_FILE_IMPORT_PROENGINEER, 16, "Pro-Engineer File", "*.pro",
         "Pro-Engineer File (*.pro)|*.pro;|Pro-Engineer File (*.pro)|*.pro|All Files (*.*)|*.*||",
         "Select Pro-Engineer files to import"},
    };
    for (const Choice& choice : choices) {
        if (choice.command != command)
            continue;
        CFileDialog dialog(TRUE, choice.defaultExtension, choice.initialName, OFN_ALLOWMULTISELECT | OFN_ENABLESIZING,
                           choice.filter);
        // The dialog structure keeps only the pointer, so the translated title must live in a
        // local until DoModal returns.
        const CString title = BKWLang.Get(choice.title);
        dialog.m_ofn.lpstrTitle = title.GetString();
        if (dialog.DoModal() != IDOK)
            return;
        for (POSITION position = dialog.GetStartPosition(); position;) {
            const CString path = dialog.GetNextPathName(position);
            if (path.IsEmpty())
                break;
            // Each selected file asks for its own options, and cancelling one goes on to the next
            // because the result is not looked at.
            ImportNativeCADFile(path, false, choice.format);
        }
        UpdateTreeAndView();
    }
}
