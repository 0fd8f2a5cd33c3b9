#pragma once
// Property values bound to a variable of their owner object by address: a completed edit writes
// the variable at once and the row then shows the variable as stored.
#include "platform/loop/Msg.h"
#include "platform/ui/propertygrid/CExtPropertyItem.h"

#include <memory>

class CExtGridCell;
class CExtGridCellStringCustomPrompt;
class CExtPropertyGridCtrl;

class CBKWPropertyValue : public CExtPropertyValue
{
    DECLARE_DYNAMIC(CBKWPropertyValue)
public:
    CBKWPropertyValue(const CString& name, const CString& description);

    // Each value's Apply writes the edited cell (the active cell when null) into its variable, then
    // shows it again.

    // A new value of the same class, name, description and binding.
    virtual CBKWPropertyValue* Clone() const = 0;
    // Shows the variable in the cell.
    virtual void UpdateFromData() = 0;

    // The grid control showing the value; null once that control's window is gone.
    CExtPropertyGridCtrl* GetOwner() const;
    void SetOwner(CExtPropertyGridCtrl* owner);
    int m_tag = 0;

protected:
    // The cell an edit completed in: the given one, else the value's active cell.
    CExtGridCell* EditedCell(CExtGridCell* cell);

private:
    // Held by its window, which a value may outlive.
    HWND m_ownerWindow = nullptr;
};

// A value bound to a variable of type T, shown in a cell of the given class.
template <class T>
class CBKWBoundPropertyValue : public CBKWPropertyValue
{
public:
    T* GetVariable() const { return m_variable; }

protected:
    CBKWBoundPropertyValue(const CString& name, const CString& description, T* variable,
                           const CRuntimeClass* cellClass)
        : CBKWPropertyValue(name, description), m_variable(variable)
    {
        ValueActiveGetByRTC(cellClass);
    }

    T* m_variable;
};

class CBKWPropertyValueString : public CBKWBoundPropertyValue<CString>
{
    DECLARE_DYNAMIC(CBKWPropertyValueString)
public:
    CBKWPropertyValueString(const CString& name, const CString& description, CString* variable);
    CBKWPropertyValue* Clone() const override;
    void UpdateFromData() override;

    void Apply(CExtGridCell* cell = nullptr) override;

private:
    // Reads the cell into the variable.
    void Store(CExtGridCell& cell);
};

// A read-only row: edits are never stored.
class CBKWPropertyValueStringConstant : public CBKWPropertyValue
{
    DECLARE_DYNAMIC(CBKWPropertyValueStringConstant)
public:
    CBKWPropertyValueStringConstant(const CString& name, const CString& description, const CString& text);
    // A constant showing the text this row shows now.
    CBKWPropertyValue* Clone() const override;
    void UpdateFromData() override {}
    void Apply(CExtGridCell* = nullptr) override {}
};

// Text read as wcstol reads it in base 10: leading blanks and a sign, up to the first non-digit.
class CBKWPropertyValueInteger : public CBKWBoundPropertyValue<int>
{
    DECLARE_DYNAMIC(CBKWPropertyValueInteger)
public:
    CBKWPropertyValueInteger(const CString& name, const CString& description, int* variable);
    CBKWPropertyValue* Clone() const override;
    void UpdateFromData() override;

    void Apply(CExtGridCell* cell = nullptr) override;

private:
    // Reads the cell into the variable.
    void Store(CExtGridCell& cell);
};

// Shown with three decimals; text read as wcstod reads it, with '.' as the decimal point whatever
// the process locale.
class CBKWPropertyValueDouble : public CBKWBoundPropertyValue<double>
{
    DECLARE_DYNAMIC(CBKWPropertyValueDouble)
public:
    CBKWPropertyValueDouble(const CString& name, const CString& description, double* variable);
    CBKWPropertyValue* Clone() const override;
    void UpdateFromData() override;

    void Apply(CExtGridCell* cell = nullptr) override;

private:
    // Reads the cell into the variable.
    void Store(CExtGridCell& cell);
};

// A check box: ticked for any non-zero variable; applying stores 1 or 0.
class CBKWPropertyValueBoolean : public CBKWBoundPropertyValue<int>
{
    DECLARE_DYNAMIC(CBKWPropertyValueBoolean)
public:
    CBKWPropertyValueBoolean(const CString& name, const CString& description, int* variable);
    CBKWPropertyValue* Clone() const override;
    void UpdateFromData() override;

    void Apply(CExtGridCell* cell = nullptr) override;

private:
    // Reads the cell into the variable.
    void Store(CExtGridCell& cell);
};

// A choice among fixed values: the variable holds the item data of the chosen option.
class CBKWPropertyValueEnumeration : public CBKWBoundPropertyValue<int>
{
    DECLARE_DYNAMIC(CBKWPropertyValueEnumeration)
public:
    CBKWPropertyValueEnumeration(const CString& name, const CString& description, int* variable);
    void AddOption(const CString& text, int itemValue);
    CBKWPropertyValue* Clone() const override;
    // Selects the first option whose item data equals the variable; none when no option does.
    void UpdateFromData() override;

    void Apply(CExtGridCell* cell = nullptr) override;

private:
    // No selection keeps the variable.
    void Store(CExtGridCell& cell);
};

// The picker behind a custom prompt row: its button hands the cell to OnCustomPrompt, and the
// picker later answers with CExtGridCellStringCustomPrompt::SetPromptResult.
class CBKWPropertyValueStringCustomPromptCB
{
public:
    virtual ~CBKWPropertyValueStringCustomPromptCB() = default;
    virtual void OnCustomPrompt(CExtGridCellStringCustomPrompt& cell) = 0;
};

class CBKWPropertyValueStringCustomPrompt : public CBKWBoundPropertyValue<CString>
{
    DECLARE_DYNAMIC(CBKWPropertyValueStringCustomPrompt)
public:
    CBKWPropertyValueStringCustomPrompt(const CString& name, const CString& description, CString* variable,
                                        int setting, int tag, CBKWPropertyValueStringCustomPromptCB* callback);
    CBKWPropertyValue* Clone() const override;
    void UpdateFromData() override;
    CBKWPropertyValueStringCustomPromptCB* GetCallback() const { return m_callback; }
    void Apply(CExtGridCell* cell = nullptr) override;

private:
    void Store(CExtGridCell& cell);
    int m_setting;
    CBKWPropertyValueStringCustomPromptCB* m_callback;
    // Does not own the row: the cells' weak links to the row expire with it.
    std::shared_ptr<CBKWPropertyValueStringCustomPrompt> m_self{this, [](CBKWPropertyValueStringCustomPrompt*) {}};
};
