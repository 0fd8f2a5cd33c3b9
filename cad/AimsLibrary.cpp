/*
 * Routes the static calls of AIMSCadModel to whichever provider is present: one set through
 * Install, or else the one a shared library hands out after dlopen. Each call asks for the
 * provider afresh, so a newly installed one takes over from the next call on. Where there is no
 * provider, model creation reports kNotInstalled, the free calls do nothing and the metric is 0.
 */
#include "cad/AimsLibrary.h"

#include "platform/ui/CWinApp.h"

#include <dlfcn.h>
#include <map>
#include <string>
#include <sys/stat.h>

namespace
{
constexpr const char* kLibraryName = "libAIMSAPI.so";

AimsLibrary* g_installedAimsLibrary = nullptr;

// The outside library of the folder the settings name now: loaded the first time, then kept loaded
// (a model it made may outlive any one command); none while the settings name no folder. Only a regular
// file is loaded.
AimsLibrary* LoadedLibrary()
{
    static std::map<std::string, AimsLibrary*> loaded;
    CWinApp* app = AfxGetApp();
    CString folder = app ? app->GetProfileString("Translators", "AIMSLibraryFolder") : CString();
    if (folder.IsEmpty())
        return nullptr;
    if (folder[folder.GetLength() - 1] != '/')
        folder += "/";
    const std::string path = (folder + kLibraryName).GetString();
    // Only successes enter the map, so a folder that failed is tried again on the next call. The
    // key is the full path, so a changed setting loads a second library beside the first.
    if (const auto known = loaded.find(path); known != loaded.end())
        return known->second;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return nullptr;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto entry = reinterpret_cast<AIMSGetLibraryEntry>(dlsym(handle, "AIMSGetLibrary"));
    AimsLibrary* library = entry ? entry() : nullptr;
    if (!library) {
        // Closed only on failure: after success the handle stays open, because closing it could
        // unmap the code behind the provider.
        dlclose(handle);
        return nullptr;
    }
    loaded.emplace(path, library);
    return library;
}
} // namespace

void AimsLibrary::Install(AimsLibrary* library)
{
    g_installedAimsLibrary = library;
}

AimsLibrary* AimsLibrary::Installed()
{
    return g_installedAimsLibrary ? g_installedAimsLibrary : LoadedLibrary();
}

AIMSCadModel* AIMSCadModel::createCadModel(int* error)
{
    AimsLibrary* library = AimsLibrary::Installed();
    if (!library) {
        if (error)
            *error = kNotInstalled;
        return nullptr;
    }
    return library->CreateCadModel(error);
}

void AIMSCadModel::freeAIMSModel(AIMSCadModel* model)
{
    if (AimsLibrary* library = AimsLibrary::Installed(); model && library)
        library->FreeModel(model);
}

int AIMSCadModel::getMeasMetric()
{
    AimsLibrary* library = AimsLibrary::Installed();
    return library ? library->GetMeasMetric() : 0;
}

void AIMSCadModel::freeAIMS(void* array, int)
{
    if (AimsLibrary* library = AimsLibrary::Installed(); array && library)
        library->FreeArray(array);
}
