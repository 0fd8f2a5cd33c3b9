#include "gdt/DFilterProps.h"

#include "controls/properties/BKWPropertyGridCtrl.h"
#include "controls/properties/CBKWPropertyValue.h"
#include "gdt/BaseFilter.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
platform::DialogTemplate FilterPropsTemplate()
{
    platform::DialogTemplate dialog(DFilterProps::IDD, "Filter Properties", CRect(0, 0, 365, 234));
    dialog.Custom(IDC_FILTER_PROPERTY_GRID, "ProfUIS-PropertyGridCtrl", WS_TABSTOP, CRect(7, 7, 180, 200))
        .Static(IDC_FILTER_PICTURE, "", SS_BITMAP, CRect(185, 7, 358, 200))
        .Button(IDC_FILTER_RESET_DEFAULTS, "Reset to Defaults", 0, CRect(7, 213, 76, 227))
        .DefButton(IDOK, "OK", 0, CRect(255, 213, 305, 227))
        .Button(IDCANCEL, "Cancel", 0, CRect(308, 213, 358, 227));
    return dialog;
}

const platform::DialogRegistration filterPropsDialog([] { return FilterPropsTemplate(); });
} // namespace

DFilterProps::DFilterProps(BaseFilter& filter, CObject* defaultsSource, CWnd* parent)
    : CDialog(IDD, parent),
      m_grid(std::make_unique<BKWPropertyGridCtrl>(TRUE, InputCompleteMessage, TRUE, FocusChangedMessage)),
      m_filter(filter), m_defaultsSource(defaultsSource)
{
    MapMessage(FocusChangedMessage, &DFilterProps::OnFocusChanged);
    MapCommand(IDC_FILTER_RESET_DEFAULTS, &DFilterProps::OnResetToDefaults);
}

DFilterProps::~DFilterProps() = default;

const DFilterProps::Picture* DFilterProps::GetShownPicture() const
{
    return static_cast<const Picture*>(m_picture.GetBitmap());
}

BOOL DFilterProps::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_grid->SubclassDlgItem(IDC_FILTER_PROPERTY_GRID, this);
    m_picture.SubclassDlgItem(IDC_FILTER_PICTURE, this);
    if (CExtPropertyGridWnd* grid = m_grid->GetActiveGrid())
        grid->ProportionalColumnWidthSet(0.75);
    FillGrid();
    return TRUE;
}

void DFilterProps::FillGrid()
{
    m_filter.FillPropertyGrid(*m_grid, 0);
    m_grid->FocusFirstRow();
    UpdatePicture();
}

LRESULT DFilterProps::OnFocusChanged(WPARAM, LPARAM)
{
    UpdatePicture();
    return 0;
}

void DFilterProps::UpdatePicture()
{
    const CBKWPropertyValue* value = m_grid->GetSelectedValue();
    if (!value)
        return;
    const UINT id = m_filter.GetPropertyPicture(value);
    if (id == 0)
        return;
    auto cached = m_pictures.find(id);
    if (cached == m_pictures.end()) {
        auto picture = std::make_unique<Picture>();
        picture->resourceId = id;
        // A bitmap the program does not hold leaves the picture shown so far.
        if (!picture->bitmap.LoadBitmap(id))
            return;
        cached = m_pictures.emplace(id, std::move(picture)).first;
    }
    m_picture.SetBitmap(cached->second.get());
}

void DFilterProps::OnResetToDefaults()
{
    m_grid->PropertyStoreSet(nullptr);
    m_filter.ResetToDefaults(m_defaultsSource);
    FillGrid();
}

void DFilterProps::OnDestroy()
{
    m_grid->PropertyStoreSet(nullptr);
    m_picture.SetBitmap(nullptr);
    m_pictures.clear();
    CDialog::OnDestroy();
}
