#pragma once
// "Filter Properties": edits a feature check's probing filter in place in a property grid; the
// picture beside it explains the focused setting. The caller keeps a copy of the filter to put
// back when the dialog does not end with OK.
#include "platform/gdi/CBitmap.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CStatic.h"
#include "res/resource.h"

#include <map>
#include <memory>

class BaseFilter;
class BKWPropertyGridCtrl;

class DFilterProps : public CDialog
{
public:
    static constexpr UINT IDD = IDD_FILTER_PROPERTIES;
    // Posted by the grid after each edit, and when its focused row changes.
    static constexpr UINT InputCompleteMessage = 0x8001;
    static constexpr UINT FocusChangedMessage = 0x8002;

    // A bitmap resource loaded for the picture control.
    struct Picture {
        UINT resourceId = 0;
        CBitmap bitmap;
    };

    DFilterProps(BaseFilter& filter, CObject* defaultsSource, CWnd* parent);
    ~DFilterProps() override;

    BKWPropertyGridCtrl& GetGrid() const { return *m_grid; }
    // The picture shown now, null before any.
    const Picture* GetShownPicture() const;
    int GetCachedPictureCount() const { return int(m_pictures.size()); }

protected:
    BOOL OnInitDialog() override;
    void OnDestroy() override;

private:
    LRESULT OnFocusChanged(WPARAM, LPARAM);
    void OnResetToDefaults();
    void UpdatePicture();
    void FillGrid();

    std::unique_ptr<BKWPropertyGridCtrl> m_grid;
    BaseFilter& m_filter;
    CObject* m_defaultsSource;
    std::map<UINT, std::unique_ptr<Picture>> m_pictures;
    CStatic m_picture;
};
