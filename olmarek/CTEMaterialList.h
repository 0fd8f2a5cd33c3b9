#pragma once
// The thermal-expansion materials the program offers. One list serves the whole process: the
// application's, which it loads from the materials file at start-up (a list of no application's
// while none is set).
#include "olmarek/BKWObArray.h"
#include "olmarek/CTEMaterial.h"

class CTEMaterialList : public CObject
{
public:
    CTEMaterialList() = default;
    CTEMaterialList(const CTEMaterialList& other)
        : CObject(), m_materials(other.m_materials), m_strFilePath(other.m_strFilePath)
    {
    }
    CTEMaterialList& operator=(const CTEMaterialList& other)
    {
        if (this != &other) {
            m_materials.Copy(other.m_materials);
            m_strFilePath = other.m_strFilePath;
        }
        return *this;
    }
    ~CTEMaterialList() override = default;

    // The process's list.
    static CTEMaterialList& GetApplicationList();
    // The application's own list is the program's while it is set; null lets it go.
    static void SetApplicationList(CTEMaterialList* list);

    // Reads lines "name<TAB>coefficient per degree Fahrenheit"; blank lines and lines starting with
    // '#' are skipped. False, with the list unchanged, when the file cannot be read or a line has no
    // valid coefficient.
    // The path is kept as the list's file either way.
    bool Load(const CString& path);
    // The file the list was loaded from; empty before the first load.
    const CString& GetFilePath() const { return m_strFilePath; }

    // Appends a copy; refused (false) when the name is empty, already listed (StringHelper::NameCompare)
    // or holds a tab or line break, or the coefficient is not finite.
    bool AddMaterial(const CTEMaterial& material);
    // Index of the first material of that name (StringHelper::NameCompare), or -1.
    int FindMaterial(const CString& name) const;
    // Writes the list in the format Load reads; false when the path is empty or cannot be written.
    bool SaveMaterialsToFile(const CString& path) const;

    // The modal materials editor on a copy of the list, with coefficients shown per degree Celsius when
    // asked. OK takes the edited list and saves it to the file; false on Cancel or when it cannot be saved
    // (after the message).
    bool PopEditor(const CString& path, bool celsius);

    // Version byte 0 (ignored), then the materials.
    void Serialize(CArchive& ar) override;

    BKWObArray<CTEMaterial> m_materials;

private:
    CString m_strFilePath;
};
