#pragma once
// "Vector Properties" of one vector of a vector group: its group and collection, its begin point,
// delta and signed magnitude in the working frame, its name and notes. "Group Properties" opens the
// group's own dialog, "Make Line" makes a line along the vector.
#include "objects/VectorRef.h"
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CTDoc;
class GVector;
class VectorContainer;

class DVectorProps : public CDialog
{
public:
    static constexpr UINT IDD = IDD_VECTOR_PROPERTIES;

    explicit DVectorProps(CTDoc& document, CWnd* parent = nullptr);

    void SetVector(const VectorRef& vector) { m_vector = vector; }
    // Whether the reference designates a vector of a vector group of the job.
    bool HasVector() const { return FindVector() != nullptr; }
    // The name and the notes of the controls go into the vector; false when the controls do not read
    // or the vector is gone.
    bool Apply();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Apply, then close.
    void OnOK() override;

private:
    // The vector's group and the vector; null when the reference no longer designates a vector.
    VectorContainer* FindGroup() const;
    GVector* FindVector() const;
    void OnGroupProperties();
    void OnMakeLine();

    CTDoc& m_document;
    VectorRef m_vector;
    MultiLineEdit m_notesEdit;
    CString m_name;
    CString m_groupName;
    CString m_collectionName;
};
