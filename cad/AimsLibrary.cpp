#include "cad/AimsLibrary.h"

namespace
{
AimsLibrary* g_installedAimsLibrary = nullptr;
} // namespace

void AimsLibrary::Install(AimsLibrary* library)
{
    g_installedAimsLibrary = library;
}

AimsLibrary* AimsLibrary::Installed()
{
    return g_installedAimsLibrary;
}

AIMSCadModel* AIMSCadModel::createCadModel(int* error)
{
    if (!g_installedAimsLibrary) {
        if (error)
            *error = kNotInstalled;
        return nullptr;
    }
    return g_installedAimsLibrary->CreateCadModel(error);
}

void AIMSCadModel::freeAIMSModel(AIMSCadModel* model)
{
    if (model && g_installedAimsLibrary)
        g_installedAimsLibrary->FreeModel(model);
}

int AIMSCadModel::getMeasMetric()
{
    return g_installedAimsLibrary ? g_installedAimsLibrary->GetMeasMetric() : 0;
}

void AIMSCadModel::freeAIMS(void* array, int)
{
    if (array && g_installedAimsLibrary)
        g_installedAimsLibrary->FreeArray(array);
}
