#pragma once
// The contents of the command catalogue, one root category per function, registered in order.
#include "platform/core/CString.h"

class MPArgReturn;
class PlanCatalog;

// Registers nodes into a catalogue: each command's arguments follow it at once.
class CatalogBuilder
{
public:
    explicit CatalogBuilder(PlanCatalog& catalog) : m_catalog(catalog) {}

    // A category under the node at parent (-1 for a root); returns its node index.
    int Category(int id, const char* name, int icon, int parent);
    void Command(int id, const char* name, int parent, int version);
    // An argument of the command registered last; the descriptor owns the default.
    void Argument(int typeCode, const char* label, bool result = false, MPArgReturn* defaultValue = nullptr);
    void Hide(int id);

private:
    PlanCatalog& m_catalog;
    int m_command = -1; // id of the command registered last
};

void AddCatalogFileOperations(CatalogBuilder& catalog);
void AddCatalogMPSubroutines(CatalogBuilder& catalog);
void AddCatalogViewControl(CatalogBuilder& catalog);
void AddCatalogConstructionOperations(CatalogBuilder& catalog);
void AddCatalogAnalysisOperations(CatalogBuilder& catalog);
void AddCatalogReportingOperations(CatalogBuilder& catalog);
void AddCatalogExcelDirectConnect(CatalogBuilder& catalog);
void AddCatalogMSOfficeReportingOperations(CatalogBuilder& catalog);
void AddCatalogProcessFlowOperations(CatalogBuilder& catalog);
void AddCatalogScalarMathOperations(CatalogBuilder& catalog);
void AddCatalogVectorMathOperations(CatalogBuilder& catalog);
void AddCatalogInstrumentOperations(CatalogBuilder& catalog);
void AddCatalogCloudViewerOperations(CatalogBuilder& catalog);
void AddCatalogVariables(CatalogBuilder& catalog);
void AddCatalogUtilityOperations(CatalogBuilder& catalog);
void AddCatalogWYXCustomOperations(CatalogBuilder& catalog);
void AddCatalogQOLASpecificOperations(CatalogBuilder& catalog);
