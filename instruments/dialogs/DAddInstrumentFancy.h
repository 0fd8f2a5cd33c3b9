#pragma once
// " Add Instrument to VX": the operator picks the model to add from a tree of categories and vendors,
// filtered to the favourites ("My Instruments") or showing all models, with the model's two pictures and
// the add options of each favourite.
#include "instruments/MyInstrumentsWrapper.h"
#include "olmarek/ui/BKWImageControl.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CTreeCtrl.h"
#include "res/resource.h"

#include <memory>

class InstrumentListWrapper;

class DAddInstrumentFancy : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_INSTRUMENT;
    enum Filter { FilterMyInstruments = 0, FilterAll = 1 };
    // The type code handed back when no model is chosen.
    static constexpr SHORT kNoModel = -1;

    // The models come from the list; favourites live in the persistence folder, pictures in the model
    // folder (both ending with a separator).
    DAddInstrumentFancy(const InstrumentListWrapper& models, const CString& persistenceDir,
                        const CString& modelFolder, CWnd* parent = nullptr);
    ~DAddInstrumentFancy() override;

    // The options the instrument is added with.
    const AddInstrumentOptions& GetOptions() const { return m_favourites->m_current; }
    int GetFilter() const { return m_filter; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;

private:
    void ChooseDefaultFilter();
    void BuildTree();
    bool InsertType(HTREEITEM parent, WORD code);
    void ShowModelPictures(WORD code);
    bool IsModelItem(HTREEITEM item) const;
    // The chosen type becomes the current one; in "My Instruments" its favourite's options come with it.
    void ChooseType(SHORT code);
    void CollectSelection();

    void OnFilterChanged();
    void OnSelectionChanged(NMHDR*, LRESULT* result);
    void OnDoubleClick(NMHDR*, LRESULT* result);
    void OnRightClick(NMHDR*, LRESULT* result);
    void OnOptions();
    void OnRemoveFromMyInstruments();
    void OnAddToJob();
    void OnAddToMyInstruments();

    const InstrumentListWrapper& m_models;
    CString m_modelFolder;
    std::unique_ptr<MyInstrumentsWrapper> m_favourites;
    int m_filter = FilterAll;
    CTreeCtrl m_tree;
    BKWImageControl m_picture;
    BKWImageControl m_secondPicture;
};
