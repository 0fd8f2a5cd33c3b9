#pragma once
// The "Annotations" folder of a collection: its annotations.
#include "document/database/items/BranchItemList.h"

class Annotation;

class BranchAnnotations : public BranchItemList<BranchAnnotations, Annotation>
{
    friend BranchItemList;

public:
    explicit BranchAnnotations(Collection* collection);
    // Move all to another collection.
    void MoveToCollection() override;

    void ShowAll() override;
    void HideAll() override;
    // The 3-D view's interactive creation of an annotation for a datum or a feature check.
    // Feature checks from every annotation of the folder that can make one.
    void MakeFeatureCheck() override;
    void CreateAnnotationForDatum() override;
    void CreateAnnotationForFeatureCheck() override;
    void CreateAnnotationForBKWFeatureCheck() override;
    // "Set Text Scale": asks for the scale, starting from the first annotation's, and gives it to
    // every annotation of the folder.
    void SetTextScale() override;

protected:
    BKWObArray<Annotation>& Items() const;
    CString GetDeleteQuestion(int count) const;
    static constexpr bool kDeleteUpdatesView = true;
    // Each annotation in turn through the object database, so that references to it are mended.
    void DeleteItems();
    static constexpr int kPopup = 29;
    void InsertItem(DatabaseItem& item, HTREEITEM node);
    // Without an annotation that can make a feature check the popup loses that entry and its separator.
    void AdjustPopup(CMenu& popup);

private:
    void SetAllShown(bool shown);
};
