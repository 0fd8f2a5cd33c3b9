#pragma once
// The cells of the property grid kit: a text cell, a two-state check box, a combo box whose
// choices carry item data, and a text cell with a browse button. A cell holds what its row shows;
// the property values read and write it.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <vector>

class CArchive;
class CExtPropertyGridWnd;

class CExtGridCell : public CObject
{
    DECLARE_DYNCREATE(CExtGridCell)
public:
    // Styles of a cell: 0x20000000 no in-place editor, 0x80000000 read-only.
    static constexpr DWORD StyleNoEditor = 0x20000000;
    static constexpr DWORD StyleReadOnly = 0x80000000;

    virtual void TextSet(const CString& text) { m_text = text; }
    virtual CString TextGet() const { return m_text; }
    DWORD ModifyStyle(DWORD add, DWORD remove = 0);
    DWORD GetStyle() const { return m_style; }
    bool IsReadOnly() const { return (m_style & StyleReadOnly) != 0; }

    // The cell's data taken from another cell of any kind (the kind's own data only when it matches).
    virtual void Assign(const CExtGridCell& other);
    // A new cell of the same class holding the same data.
    CExtGridCell* Clone() const;
    void Serialize(CArchive& ar) override;

private:
    CString m_text;
    DWORD m_style = 0;
};

class CExtGridCellString : public CExtGridCell
{
    DECLARE_DYNCREATE(CExtGridCellString)
};

class CExtGridCellCheckBox : public CExtGridCell
{
    DECLARE_DYNCREATE(CExtGridCellCheckBox)
public:
    // 0 clear, 1 ticked; a two-state box never holds another value.
    void SetCheck(int check) { m_check = check ? 1 : 0; }
    int GetCheck() const { return m_check; }
    void Assign(const CExtGridCell& other) override;
    void Serialize(CArchive& ar) override;

private:
    int m_check = 0;
};

class CExtGridCellComboBox : public CExtGridCell
{
    DECLARE_DYNCREATE(CExtGridCellComboBox)
public:
    // Appends a choice; returns its index.
    int AddString(const CString& text);
    void SetItemData(int index, LPARAM data);
    LPARAM GetItemData(int index) const;
    int GetCount() const { return int(m_choices.size()); }
    CString GetString(int index) const;
    // -1 for no choice; an index outside the choices selects none.
    void SetCurSel(int index);
    int GetCurSel() const { return m_selected; }
    void Assign(const CExtGridCell& other) override;
    void Serialize(CArchive& ar) override;

private:
    struct Choice {
        CString text;
        LPARAM data = 0;
    };
    std::vector<Choice> m_choices;
    int m_selected = -1;
};

class CExtGridCellFile : public CExtGridCell
{
    DECLARE_DYNCREATE(CExtGridCellFile)
public:
    // The browse button was pressed in the grid; the base cell would open a file chooser, which
    // the property grid's cells replace.
    virtual void OnButtonPressed(CExtPropertyGridWnd& grid);
};
