#pragma once
// A stock sheet of the available materials, and the owned list of them read from the
// available-materials file. Lengths are inches.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>
#include <vector>

class SK_Sheet : public CObject
{
    DECLARE_DYNCREATE(SK_Sheet)
public:
    SK_Sheet() = default;
    virtual void CopyFrom(const SK_Sheet& other);
    SK_Sheet* Clone() const;

    // "material='..', kind='..', type='..', thickness=..,  bigDimension=.., smallDimension=..\n"
    CString Describe() const;

    const CString& GetMaterial() const { return m_material; }
    const CString& GetKind() const { return m_kind; }
    const CString& GetType() const { return m_type; }
    double GetThickness() const { return m_thickness; }
    double GetBigDimension() const { return m_bigDimension; }
    double GetSmallDimension() const { return m_smallDimension; }
    void SetMaterial(const CString& value) { m_material = value; }
    void SetKind(const CString& value) { m_kind = value; }
    void SetType(const CString& value) { m_type = value; }
    void SetThickness(double value) { m_thickness = value; }
    void SetBigDimension(double value) { m_bigDimension = value; }
    void SetSmallDimension(double value) { m_smallDimension = value; }

    // Thickness equal (exactly), kind and type the same names; the material is not compared.
    bool Fits(double thickness, const CString& kind, const CString& type) const;

private:
    CString m_material = "Shield";
    CString m_kind = "Poly";
    CString m_type = "Virgin";
    double m_thickness = 1.0;
    double m_bigDimension = 48.0;
    double m_smallDimension = 24.0;
};

class SK_AvailableMaterials : public CObject
{
public:
    SK_AvailableMaterials() = default;
    SK_AvailableMaterials(const SK_AvailableMaterials&) = delete;
    SK_AvailableMaterials& operator=(const SK_AvailableMaterials&) = delete;

    // Appends the sheets of the file: line 1 is a heading, every further line one sheet (material,
    // kind, type, thickness, two dimensions). False when the file cannot be opened, has no line, or
    // a stop was asked for (the sheets read before it stay). The list is not emptied first.
    bool ReadFile(const CString& path);
    void RemoveAll();
    // Appends a copy of the sheet.
    void Add(const SK_Sheet& sheet);
    int GetCount() const { return int(m_sheets.size()); }
    // CInvalidArgException outside the list.
    SK_Sheet& GetAt(int index) const;
    // "Available Materials:\n" and every sheet's description in one information message; true.
    bool ShowList() const;

private:
    std::vector<std::unique_ptr<SK_Sheet>> m_sheets;
};

// A thickness as the text of file and layer names: "%6.4f" with its "." replaced by "P" (0.25 gives
// "0P2500").
CString FormatThicknessLabel(double value);
