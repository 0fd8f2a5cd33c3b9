#pragma once
// A measurement plan stored in the job, kept in a collection's list of embedded plans.
#include "document/files/EmbeddedFile.h"

class MPWrapper;

class EmbeddedMP : public EmbeddedFile
{
    DECLARE_SERIAL(EmbeddedMP)
public:
    EmbeddedMP() = default;
    // A plan still open in an editor from this item loses its link to it.
    ~EmbeddedMP() override;

    // The embedded-file record, then version byte 1 and the subroutine flag.
    void Serialize(CArchive& ar) override;

    bool IsSubroutine() const { return m_subroutine != 0; }
    void SetSubroutine(bool subroutine) { m_subroutine = subroutine ? 1 : 0; }

    // The tree popup "MP": view, edit, delete, run, rename, export, properties and the list order.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // Delete, rename and export only when the stored plan loads and its password is given.
    bool CanEdit() override;
    // 0 up, 1 down, 2 top, 3 bottom: an exchange with that plan of the list.
    void ChangeOrder(int code) override;
    // "Edit": the stored plan in a new plan editor that saves back into this item.
    void EditAssociation() override;
    // "Run": the stored plan becomes the current plan and its run panel opens.
    void ToggleShow() override;
    // "View Details": the stored plan's steps in the read-only detail view, behind the plan password.
    void ToggleHighlight() override { ViewDetails(); }
    void ViewDetails();
    // A subroutine is drawn grey.
    COLORREF GetTreeTextColor() override;
    // A subroutine leaves the tree while the job hides subroutines; any other plan is inserted as an
    // embedded file is.
    void InsertUnder(DatabaseItem* parent) override;
    // The plan open in an editor from this item, or none.
    MPWrapper* GetEditedPlan() const { return m_editedPlan; }
    void ForgetEditedPlan(const MPWrapper* plan)
    {
        if (m_editedPlan == plan)
            m_editedPlan = nullptr;
    }

private:
    LONG m_subroutine = 0;
    MPWrapper* m_editedPlan = nullptr;
};
