#pragma once
// The group edit grid as the point group's "Edit Point List" fills and reads it. The dialog itself
// lives with the program's other grid windows and registers how it is made.
#include "olmarek/Vector.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

#include <memory>

class GEData;

class ContainerEditGrid
{
public:
    using Maker = std::unique_ptr<ContainerEditGrid> (*)();
    static void RegisterMaker(Maker maker);
    // A new grid dialog; null when none registered.
    static std::unique_ptr<ContainerEditGrid> Make();

    virtual ~ContainerEditGrid() = default;
    virtual void AddRow(const CString& name, const Vector& position, const CString& notes, int index) = 0;
    virtual void SetTitle(const CString& title) = 0;
    virtual void SetDecimals(int decimals) = 0;
    // Runs the dialog modally in the language's dialog font; IDOK when the operator applied the changes.
    virtual INT_PTR Run() = 0;
    virtual int GetRowsHandedBack() const = 0;
    // False for a row that does not exist or an added row left without a name.
    virtual bool GetRow(int index, GEData& row) = 0;
};
