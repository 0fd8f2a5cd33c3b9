#pragma once
// "Move Collections to Minimize Relationships": each chosen collection moves as its own rigid body,
// or stays fixed, with its own degrees of freedom, against every relationship of the job. OK keeps
// the placements and logs them, Cancel puts every collection back.
#include "fitting/RelationshipFittingIds.h"
#include "olmarek/ui/FancyList.h"
#include "platform/ui/CDialog.h"
#include "relationships/RelationshipFitUsingCollections.h"
#include "relationships/RelationshipRef.h"

#include <memory>
#include <vector>

class DRelFitCollections;

// One row per collection body: its name, checked while it moves, and its current motion.
class DRelFitCollectionsList : public FancyList
{
public:
    explicit DRelFitCollectionsList(DRelFitCollections& dialog) : m_dialog(dialog) {}
    void OnCheckChange(int item, BOOL checked) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;

private:
    DRelFitCollections& m_dialog;
};

// A header row per collection with relationships, then a row per relationship: its fit weight,
// checked while it is included in the fit.
class DRelFitCollectionsRelList : public FancyList
{
public:
    explicit DRelFitCollectionsRelList(DRelFitCollections& dialog) : m_dialog(dialog) {}
    int GetItemCustomDrawSpecs(int item, int column, COLORREF& text, COLORREF& background, CFont*& font) override;
    void OnCheckChange(int item, BOOL checked) override;
    void OnLabelEdited(int item, const CString& text) override;
    void OnRClick(CPoint screenPoint, int item, int column) override;

private:
    DRelFitCollections& m_dialog;
};

class DRelFitCollections : public CDialog
{
public:
    static constexpr UINT IDD = IDD_RELFIT_COLLECTIONS;

    DRelFitCollections(CTDoc& doc, const BKWObArray<CollectionRef>& collections);
    ~DRelFitCollections() override;

    // The open move dialogs, both lists, the tree and the view again.
    void RefreshAfterStep();
    void FillCollectionList();
    void FillRelationshipList();

    RelationshipFitUsingCollections& GetFit() { return *m_fit; }
    DRelFitCollectionsList& GetCollectionList() { return m_collectionList; }
    DRelFitCollectionsRelList& GetRelationshipList() { return m_relationshipList; }

private:
    friend class DRelFitCollectionsList;
    friend class DRelFitCollectionsRelList;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

    void Run(bool direct);
    void EnableButtons(bool enable);
    // The relationship of a relationship-list row; null for header rows and rows out of range.
    Relationship* RelationshipOfRow(int row) const;
    bool IsHeaderRow(int row) const;
    void OnCollectionCheck(int row, bool checked);
    void OnRelationshipCheck(int row, bool checked);
    void OnWeightEdited(int row, const CString& text);
    void ShowCollectionMenu(CPoint screenPoint, int row);
    void ShowRelationshipMenu(CPoint screenPoint, int row);
    void RunCollectionCommand(UINT command);
    void RunRelationshipCommand(UINT command);

    CTDoc& m_doc;
    std::unique_ptr<RelationshipFitUsingCollectionsForDialog> m_fit;
    DRelFitCollectionsList m_collectionList;
    DRelFitCollectionsRelList m_relationshipList;
    std::vector<RelationshipRef> m_rowRefs;
    std::vector<WORD> m_headerChecks;
    bool m_fillingCollections = false;
    bool m_fillingRelationships = false;
    int m_contextCollection = -1;
    int m_contextRelationship = -1;
};
