#pragma once
// "Select Collection": the operator chooses one collection of the job, starting on a given one.
#include "document/CollectionRef.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class CollectionArray;

class DSelectCollectionFromFolder : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SELECT_COLLECTION;

    DSelectCollectionFromFolder(const CollectionArray& database, const CollectionRef& start);
    const CollectionRef& GetChoice() const { return m_choice; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const CollectionArray& m_database;
    CollectionRef m_choice;
};
