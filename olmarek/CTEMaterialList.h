#pragma once
// The thermal-expansion materials the program offers. One list serves the whole process: the
// application loads it from the materials file at start-up.
#include "olmarek/BKWObArray.h"
#include "olmarek/CTEMaterial.h"

class CTEMaterialList : public CObject
{
public:
    CTEMaterialList() = default;
    CTEMaterialList(const CTEMaterialList& other) : CObject(), m_materials(other.m_materials) {}
    CTEMaterialList& operator=(const CTEMaterialList& other)
    {
        if (this != &other)
            m_materials.Copy(other.m_materials);
        return *this;
    }
    ~CTEMaterialList() override = default;

    // The process's list.
    static CTEMaterialList& GetApplicationList();

    // Reads lines "name<TAB>coefficient per degree Fahrenheit"; blank lines and lines starting with
    // '#' are skipped. False, with the list unchanged, when the file cannot be read or a line has no
    // valid coefficient.
    bool Load(const CString& path);

    // Version byte 0 (ignored), then the materials.
    void Serialize(CArchive& ar) override;

    BKWObArray<CTEMaterial> m_materials;
};
