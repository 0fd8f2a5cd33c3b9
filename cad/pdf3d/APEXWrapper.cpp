/*
 * Loads the PDF toolkit's library on demand, shares it among wrappers by a use count, and runs one
 * CAD import at a time through it. Initialize must succeed before ImportCADFile, which writes the
 * options to a temp file, has a worker thread load the model, walks the model on the calling
 * thread and then deletes it. The entry point table and the library state are common to all
 * wrappers, while the log, the name maps and the run helper belong to one. The last initialized
 * wrapper to go unloads the library.
 */
#include "cad/pdf3d/APEXWrapper.h"

#include "cad/pdf3d/A3DTexts.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CTempFile.h"
#include "olmarek/StopNow.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/archive/CArchive.h"
#include "platform/ui/CWinApp.h"

#include <atomic>
#include <chrono>
#include <dlfcn.h>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <thread>

// Filled by BindEntryPoints with addresses inside the loaded library, so calls through it are
// valid only while the library is held.
A3DEntryPoints A3DApi;

IMPLEMENT_SERIAL(APEXWrapper, CObject, 0)
IMPLEMENT_SERIAL_AS(APEXCADImportSettings, CObject, 0, "CADImportSettings")

namespace {

// The major version must match exactly and the minor must be at least this one: 2.2 and 2.5 are
// accepted, 2.1 and 3.0 refused.
constexpr int kSdkMajor = 2;
constexpr int kSdkMinor = 2;
constexpr const char* kLibraryName = "libA3DLIB.so";
constexpr const char* kNotInstalledFolder =
    "This feature requires that Adobe Acrobat Pro Extended (APEX) be installed on your machine\n"
    "(ERROR: Unable to locate the APEX install directory)";
constexpr const char* kNotInstalledLibrary =
    "This feature requires that Adobe Acrobat Pro Extended (APEX) be installed on your machine\n"
    "(ERROR: Unable to load the APEX runtime library, ensure APEX is properly installed.)";

// The library, shared by every wrapper.
struct LibraryState
{
    // Guards loading, binding, unloading and the use count, so that two wrappers cannot load or
    // release the library at the same moment.
    std::mutex lock;
    void* handle = nullptr;
    // Number of initialized wrappers; it goes from 0 to 1 only after a complete start.
    int useCount = 0;
    int major = 0;
    int minor = 0;

    // Called with the lock held.
    void Unload()
    {
        if (!handle)
            return;
        // Must run before dlclose, which takes the function's code away. The pointer can be null,
        // since MissingEntryPoint lets this one entry be absent.
        if (A3DApi.A3DDllTerminate)
            A3DApi.A3DDllTerminate();
        A3DApi.A3DDllTerminate = nullptr;
        dlclose(handle);
        handle = nullptr;
    }

    // At program exit the library is let go if a wrapper still holds it.
    ~LibraryState()
    {
        std::lock_guard guard(lock);
        Unload();
        useCount = 0;
    }
};

LibraryState& Library()
{
    // Created on first use, and the language makes that creation happen once even if several
    // threads arrive together.
    static LibraryState state;
    return state;
}

bool IsDirectory(const CString& path)
{
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const CString& path)
{
    // stat follows symbolic links, so a link to a regular file passes; a missing path makes the
    // call fail and gives false.
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

// The first entry point that the import calls and the library lacks, or null.
const char* MissingEntryPoint()
{
#define A3D_CHECK_GET(name, record)                                                                                 \
    if (!A3DApi.name)                                                                                               \
        return #name;
#define A3D_CHECK_OTHER(name, result, args)                                                                         \
    if (!A3DApi.name && std::string(#name) != "A3DDllTerminate")                                                    \
        return #name;
    A3D_GET_ENTRY_POINTS(A3D_CHECK_GET)
    A3D_OTHER_ENTRY_POINTS(A3D_CHECK_OTHER)
#undef A3D_CHECK_GET
#undef A3D_CHECK_OTHER
    return nullptr;
}

// What the worker thread reads and writes; it lives on the calling thread's stack for the whole run.
struct LoadBlock
{
    // Own copies of the paths, so the pointers given to the loader stay valid until the thread has
    // ended.
    std::string path; // UTF-8
    std::string settingsPath;
    std::string multiModelPath;
    int32_t reserved = 0;
    A3DEntity* model = nullptr;
    A3DStatus status = 0;
    // Set by the worker after status and model. Being atomic, it guarantees that whoever sees it
    // true also sees those two values.
    std::atomic<bool> done{false};
};

} // namespace

// ---- import options ----

void APEXCADImportSettings::Serialize(CArchive& ar)
{
    // The three groups mirror the archive layout, and the order inside them is part of the format:
    // a moved entry would read old data into the wrong option. Stored are a version byte, the
    // stream byte, one LONG, the level byte, one LONG, the font name and thirteen LONGs.
    int* const flags1[] = {&m_compressBrep};
    int* const flags2[] = {&m_compressTessellation};
    int* const flags3[] = {&m_alwaysSubstituteFont, &m_importAttributes, &m_import3DDrawings, &m_importActiveFilter,
                           &m_importConstruction,   &m_importSurfaces,   &m_importText,       &m_importSolids,
                           &m_importWire,           &m_importHidden,     &m_centerAtOrigin,   &m_normalTolerance,
                           &m_surfaceTolerance};
    if (ar.IsStoring()) {
        // The stream value and the brep level each take a single byte, which holds 0 to 255.
        ar << BYTE(0) << BYTE(m_streamValue);
        for (int* f : flags1)
            ar << LONG(*f);
        ar << BYTE(m_compressBrepLevel);
        for (int* f : flags2)
            ar << LONG(*f);
        ar << m_substitutionFont;
        for (int* f : flags3)
            ar << LONG(*f);
        return;
    }
    BYTE version, stream, level;
    LONG value;
    ar >> version >> stream;
    m_streamValue = stream;
    for (int* f : flags1) {
        ar >> value;
        *f = int(value);
    }
    ar >> level;
    m_compressBrepLevel = level;
    for (int* f : flags2) {
        ar >> value;
        *f = int(value);
    }
    ar >> m_substitutionFont;
    for (int* f : flags3) {
        ar >> value;
        *f = int(value);
    }
}

// ---- the wrapper ----

APEXWrapper::APEXWrapper() = default;

APEXWrapper::~APEXWrapper()
{
    // Only a wrapper whose Initialize succeeded has a share in the count, so one that failed must
    // not lower it.
    if (m_initialized) {
        LibraryState& library = Library();
        std::lock_guard guard(library.lock);
        if (library.useCount > 0 && --library.useCount == 0)
            library.Unload();
    }
    m_helper.reset();
}

void APEXWrapper::Serialize(CArchive& ar)
{
    // A lone version byte is stored; neither library state nor run state goes into the archive.
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
}

// Returns the full path of the library, or an empty text if the configured folder is not set or
// does not exist. Whether the library itself is there is checked by Initialize. A folder of
// /opt/apex gives /opt/apex/libA3DLIB.so.
CString APEXWrapper::LibraryPath()
{
    CWinApp* app = AfxGetApp();
    CString folder = app ? app->GetProfileString("Translators", "PDF3DToolkitFolder") : CString();
    if (folder.IsEmpty() || !IsDirectory(folder))
        return CString();
    if (folder[folder.GetLength() - 1] != '/')
        folder += "/";
    return folder + kLibraryName;
}

void APEXWrapper::BindEntryPoints(void* library)
{
// A symbol that the library lacks is bound as null, which MissingEntryPoint looks for afterwards.
#define A3D_BIND_GET(name, record) A3DApi.name = reinterpret_cast<decltype(A3DApi.name)>(dlsym(library, #name));
#define A3D_BIND_OTHER(name, result, args)                                                                          \
    A3DApi.name = reinterpret_cast<decltype(A3DApi.name)>(dlsym(library, #name));
    A3D_GET_ENTRY_POINTS(A3D_BIND_GET)
    A3D_OTHER_ENTRY_POINTS(A3D_BIND_OTHER)
#undef A3D_BIND_GET
#undef A3D_BIND_OTHER
}

// Takes a share in the library, loading it if no wrapper holds it yet. A repeated call on the same
// wrapper succeeds without counting twice. After a failure the count is still 0, so a later call
// tries the whole start again.
bool APEXWrapper::Initialize(CString& error)
{
    error.Empty();
    if (m_initialized)
        return true;
    LibraryState& library = Library();
    std::lock_guard guard(library.lock);
    if (library.useCount > 0) {
        ++library.useCount;
        m_initialized = true;
        return true;
    }
    const CString path = LibraryPath();
    if (path.IsEmpty()) {
        error = kNotInstalledFolder;
        return false;
    }
    // Only a regular file in the named folder is loaded.
    void* handle = IsRegularFile(path) ? dlopen(path, RTLD_NOW | RTLD_LOCAL) : nullptr;
    // Null either because the path is no regular file or because dlopen failed; RTLD_NOW makes
    // unresolved symbols show up here and not at a later call.
    if (!handle) {
        error = kNotInstalledLibrary;
        return false;
    }
    // Stored before the checks, because the fail helper below unloads through this handle.
    library.handle = handle;
    BindEntryPoints(handle);
    InitA3DStatusTexts();
    auto fail = [&](const CString& text, bool logged) {
        error = text;
        if (logged)
            m_textLog.Error("ERROR: %s", error.GetString());
        library.Unload();
        return false;
    };
    // Comes before the first call through the table, which would otherwise go through a null
    // pointer if the entry were missing.
    if (const char* missing = MissingEntryPoint()) {
        CString text;
        text.Format("%s\n(ERROR: The APEX runtime library lacks the entry point %s)", kNotInstalledLibrary, missing);
        return fail(text, false);
    }
    int32_t major = 0, minor = 0;
    A3DStatus status = A3DApi.A3DDllGetVersion(&major, &minor);
    if (status != A3D_SUCCESS)
        return fail(A3DCallError("This feature requires that Adobe Acrobat Pro Extended (APEX) be installed on your "
                                 "machine\n(ERROR: Unable to get APEX library version info)",
                                 status, 1373),
                    true);
    CString text;
    if (major != kSdkMajor) {
        text.Format("Major Version mismatch for APEX library, expected %d, got %d\nSelect Help>>Check for Updates "
                    "from within APEX",
                    kSdkMajor, major);
        return fail(text, false);
    }
    if (minor < kSdkMinor) {
        text.Format("Minor Version mismatch for APEX library, expected >= %d, got %d\nSelect Help>>Check for "
                    "Updates from within APEX",
                    kSdkMinor, minor);
        return fail(text, false);
    }
    library.major = major;
    library.minor = minor;
    status = A3DApi.A3DDllInitialize(kSdkMajor, kSdkMinor);
    // A toolkit that reports it was already initialized is ready for use and counts as success.
    if (status != A3D_SUCCESS && status != A3D_INITIALIZE_ALREADY_CALLED)
        return fail(A3DCallError("Error initializing APEX library", status, 1403), true);
    library.useCount = 1;
    m_initialized = true;
    return true;
}

// ---- one import run ----

APEXWrapper::ImportHelper::ImportHelper(const CADImportSettings& settings)
    : m_settings(settings), m_progress(std::make_unique<BKWProgress>(BKWLang.Get("Importing CAD...").GetString(), 1, 0))
{
}

APEXWrapper::ImportHelper::~ImportHelper() = default;

// Moves the display on by one face against the total from the counting pass: the third of twelve
// calls Update(3, 12).
void APEXWrapper::ImportHelper::OnFace()
{
    ++m_facesDone;
    m_progress->Update(m_facesDone, m_faceCount);
    ProcessWaitingMessages();
}

// Runs the toolkit's blocking load away from the calling thread and touches nothing but the block
// it was given. The done flag must stay the last write.
int APEXWrapper::LoadWorkerThread(void* data)
{
    auto* block = static_cast<LoadBlock*>(data);
    if (block) {
        block->status = A3DApi.A3DAsmModelFileLoad(block->path.c_str(), block->settingsPath.c_str(),
                                                   block->multiModelPath.c_str(), &block->reserved, &block->model);
        block->done = true;
    }
    return 0;
}

// Returns true once the load has ended, even if the toolkit refused the file, so the caller must
// still test status. False means that the thread did not start or the user stopped, and no model
// is handed over.
bool APEXWrapper::LoadModel(const CString& path, const CString& settingsPath, const CString& multiModelPath,
                            A3DEntity*& model, A3DStatus& status, CString& error)
{
    LoadBlock block;
    block.path = path.GetString();
    block.settingsPath = settingsPath.GetString();
    block.multiModelPath = multiModelPath.GetString();
    std::thread worker;
    try {
        worker = std::thread(LoadWorkerThread, &block);
    } catch (const std::system_error&) {
        error = "unable to start load worker thread";
        return false;
    }
    m_helper->m_progress->SetMsg("Loading CAD File...");
    // The toolkit's loader cannot be interrupted: a stop waits for it to end and throws its model away.
    bool stopped = false;
    // Looks ten times a second and handles waiting messages in between, which is also what lets a
    // stop request come in.
    while (!block.done) {
        if (StopNow && !stopped) {
            stopped = true;
            m_helper->m_progress->SetMsg(BKWLang.Get("Stopping when the CAD file has been read...").GetString());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ProcessWaitingMessages();
    }
    // The worker uses the block on this stack frame, so the method may not return before the
    // thread has ended.
    worker.join();
    model = block.model;
    status = block.status;
    // StopNow is read once more to catch a stop that came after the last look in the loop.
    if (stopped || StopNow) {
        if (model)
            A3DApi.A3DAsmModelFileDelete(model);
        model = nullptr;
        error = "user cancelled";
        return false;
    }
    return true;
}

bool APEXWrapper::ImportCADFile(const CString& path, const CADImportSettings& settings, CString& error)
{
    error.Empty();
    const auto started = std::chrono::steady_clock::now();
    if (!m_initialized) {
        error = "not initialized";
        return false;
    }
    if (path.IsEmpty()) {
        error = "invalid args";
        return false;
    }
    if (!IsRegularFile(path)) {
        error = "specified file does not exist";
        return false;
    }
    CTDoc* document = GetCurrentDoc();
    if (!document) {
        error = "invalid args";
        return false;
    }
    CTempFile settingsFile("VXAPEXIMPORTSETTINGS", "XML", true);
    const CString xml = settings.GetXMLSettings();
    {
        // The inner block closes the stream, so the settings are fully on disk before the loader
        // opens the file.
        std::ofstream out(settingsFile.GetPathName().IsEmpty() ? "" : settingsFile.GetPathName().GetString());
        if (settingsFile.GetPathName().IsEmpty() || !(out << xml.GetString()) || !out.flush()) {
            error = "unable to create temp file for import settings";
            return false;
        }
    }
    m_textLog.Info("APEX Importer Started");
    m_textLog.Info("CAD File: %s", path.GetString());
    m_textLog.Info("Import Settings\n%s", xml.GetString());
    m_textLog.Info("APEX Library Version: %d.%d", Library().major, Library().minor);
    m_textLog.Info("APEX SDK Version: %d.%d", kSdkMajor, kSdkMinor);
    CTempFile multiModelFile("VXAPEXIMPORTMULTIMODELS", "DAT", true);

    // Nothing else works on the job until the import has ended.
    CTDoc::ImportRunScope running(*document);
    // Needed from here on: LoadModel writes to its progress display and the counting pass to its
    // counters.
    m_helper = std::make_unique<ImportHelper>(settings);
    ProcessWaitingMessages();

    A3DEntity* model = nullptr;
    A3DStatus status = 0;
    if (!LoadModel(path, settingsFile.GetPathName(), multiModelFile.GetPathName(), model, status, error)) {
        m_helper.reset();
        return false;
    }
    bool result = false;
    if (status != A3D_SUCCESS) {
        error = A3DCallError("unable to load CAD file", status, 1621);
        m_textLog.Error("ERROR: %s", error.GetString());
    } else {
        m_entityNames.clear();
        m_entitiesByName.clear();
        m_helper->m_progress->SetMsg("Importing data from loaded CAD file...");
        m_helper->m_progress->Update(0, m_helper->m_faceCount);
        ProcessWaitingMessages();
        // A walk that stops part way keeps what it added so far.
        result = ImportModelFile(model, error);
        if (!result)
            m_textLog.Info("ERROR: %s", error.GetString());
        // Follows the walk whatever its result, and no entity pointer from the model may be used
        // after it.
        A3DApi.A3DAsmModelFileDelete(model);
    }
    if (result) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        m_textLog.Info("total time for import %0.4f secs", ms / 1000.0);
    }
    document->DeferUpdateAll();
    m_helper.reset();
    return result;
}

// For toolkit calls that returned a bad status: fills in the caller's error text and logs it. It
// does not stop anything, so the caller still has to return or carry on.
void APEXWrapper::CallFailed(CString& error, const char* message, A3DStatus status, int line)
{
    error = A3DCallError(message, status, line);
    m_textLog.Error("ERROR: %s", error.GetString());
}

// The counterpart for conditions the import tests itself, where there is no toolkit status to
// report.
void APEXWrapper::CheckFailed(CString& error, const char* message, int line)
{
    error = A3DCheckError(message, line);
    m_textLog.Error("ERROR: %s", error.GetString());
}

