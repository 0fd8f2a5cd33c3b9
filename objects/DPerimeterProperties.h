#pragma once
// "Perimeter Properties": the modeless property dialog of a perimeter, one per perimeter on its
// properties tracker: the collection, the name, the closed flag, the notes and the number of points.
// "Apply" writes the fields into the perimeter; "Cancel" and closing drop what was not applied.
#include "objects/ObjectPropertiesDialog.h"
#include "res/resource.h"

class Perimeter;

class DPerimeterProperties : public ObjectPropertiesDialog
{
public:
    static constexpr UINT IDD = IDD_PERIMETER_PROPERTIES;

    explicit DPerimeterProperties(ModelessDialogTracker* tracker);

    // Keeps the perimeter and copies its name, collection, closed flag and point count.
    void SetPerimeter(Perimeter* perimeter);
    // The notes, the closed flag and the name into the perimeter; it rebuilds and the job is marked
    // modified, the tree repainted and the view redrawn.
    void ApplyEdits() override;

    int m_closed = 1;

protected:
    void Reload() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // "Cancel": the window goes without applying.
    void OnCancel() override;

private:
    void OnColor();

    Perimeter* m_pPerimeter = nullptr;
    int m_pointCount = 0;
};
