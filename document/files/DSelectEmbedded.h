#pragma once
// The modal choosers of one embedded item of the job: every collection's embedded files (or plans),
// in collection order, each named "collection::name". OK takes the current line, or nothing.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Collection;
class CollectionEmbeddedFiles;
class CTDoc;

class DSelectEmbeddedItem : public CDialog
{
public:
    void SetDocument(CTDoc* document) { m_pDocument = document; }

    // The chosen line; empty when the list had no current line.
    CString m_chosen;

protected:
    DSelectEmbeddedItem(UINT idd, CWnd* parent) : CDialog(idd, parent) {}
    // The collection's list this chooser offers.
    virtual const CollectionEmbeddedFiles& ListOf(const Collection& collection) const = 0;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CTDoc* m_pDocument = nullptr;
};

class DSelectEmbeddedFile : public DSelectEmbeddedItem
{
public:
    static constexpr UINT IDD = IDD_EMBEDDED_FILE_CHOOSER;
    explicit DSelectEmbeddedFile(CWnd* parent = nullptr) : DSelectEmbeddedItem(IDD, parent) {}

protected:
    const CollectionEmbeddedFiles& ListOf(const Collection& collection) const override;
};

class DSelectEmbeddedMP : public DSelectEmbeddedItem
{
public:
    static constexpr UINT IDD = IDD_EMBEDDED_MP_CHOOSER;
    explicit DSelectEmbeddedMP(CWnd* parent = nullptr) : DSelectEmbeddedItem(IDD, parent) {}

protected:
    const CollectionEmbeddedFiles& ListOf(const Collection& collection) const override;
};
