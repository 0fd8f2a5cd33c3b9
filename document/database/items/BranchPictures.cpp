#include "document/database/items/BranchPictures.h"

#include "document/CTDoc.h"
#include "document/ViewHint.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionPictures.h"
#include "objects/PictureFile.h"
#include "objects/PictureRef.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CDibSection.h"
#include "olmarek/StringHelper.h"
#include "platform/ui/CFileDialog.h"

BranchPictures::BranchPictures(Collection* collection, CollectionPictures* pictures)
    : BranchItemList(BKWLang.Get("Pictures"), 33, RUNTIME_CLASS(PictureItem), collection), m_pictures(pictures)
{
}

BKWObArray<PictureItem>& BranchPictures::Items() const
{
    return *m_pictures;
}

CString BranchPictures::GetDeleteQuestion(int count) const
{
    CString question;
    question.Format("Remove %d picture files?", count);
    return question;
}

void BranchPictures::DeleteItems()
{
    CollectionArray* database = m_collection->GetCollectionArray();
    if (!database) {
        Items().DeleteAll();
        return;
    }
    while (Items().GetSize() > 0)
        database->RemovePicture(PictureRef(m_collection->GetIndex(), PictureIndex(0)));
}

void BranchPictures::AddNew()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    CFileDialog dialog(TRUE, nullptr, "*.*", OFN_ENABLESIZING, "File (*.*)|*.*|All Files (*.*)|*.*||");
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    CDibSection image;
    if (!LoadPictureFile(path, image))
        return;
    auto* picture = new PictureItem;
    picture->SetName(m_pictures->MakeUniqueName(StringHelper::ExtractBasenameFromPath(path)));
    picture->SetImage(image);
    m_pictures->Add(picture);
    doc->UpdateTree();
}

void BranchPictures::AddWatchWindow()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc)
        return;
    auto* picture = new PictureItem;
    picture->SetName(m_pictures->MakeUniqueName(BKWLang.Get("Photo")));
    m_pictures->Add(picture);
    ViewHint::Capture capture(picture->GetDibSection());
    doc->UpdateAllViews(nullptr, ViewHint::CaptureToPicture, &capture);
    if (capture.m_rendered)
        doc->UpdateTree();
}
