#pragma once
// One model of the AIMS TDF library for the length of a command: the TDF of a directory read for
// export, one measurement piece per exported collection holding the measured points of its datums
// and feature checks, and the TDF written back. The model is released with the wrapper.
#include "document/CollectionRef.h"
#include "olmarek/BKWObArray.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class AIMSCadModel;
class CTDoc;

class AimsWrapper : public CObject
{
public:
    explicit AimsWrapper(CTDoc& doc) : m_doc(doc) {}
    ~AimsWrapper() override;
    AimsWrapper(const AimsWrapper&) = delete;
    AimsWrapper& operator=(const AimsWrapper&) = delete;

    void FreeModel();
    // 1 when a model is held afterwards (an earlier one is released first).
    int CreateCadModel();
    // 0 for a null path, without a model, or when the library cannot read the directory's TDF.
    int OpenTDFForExport(const CString* directory);
    // 1 when a model is held and the library wrote it back.
    int WriteTDF();

    // A new piece named after the collection (made unique) with the measured points of the datums
    // and checks of the list; 0 for a null name, an empty list, no model, or no piece made.
    int ExportCollection(const BKWObArray<CollectionRef>& items, const CString* collectionName);
    // The name itself, or the first of name2, name3, ... that no piece of the model has.
    void MakeUniquePieceName(CString& name);
    // The name of the first measurement feature of the plan's first GD&T feature called gdtName;
    // empty when none.
    CString FindPlanFeatureName(const CString* gdtName);

    double GetUnitFactor() const { return m_unitFactor; }
    AIMSCadModel* GetModel() const { return m_model; }

private:
    CTDoc& m_doc;
    // Export: a job length times this is a length in the TDF's unit.
    double m_unitFactor = 1.0;
    AIMSCadModel* m_model = nullptr;
};
