/*
 * Collects dialog descriptions as plain data and turns them into child windows on demand. The
 * builder calls for controls all go through Control, which settles style, group box and position
 * and appends the entry. Their order matters, since radio grouping and default layout depend on
 * the entry before. Register only queues a maker; the next Find runs the queued makers and files
 * the templates by id, and CreateControls then makes the windows in the stored order.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTabCtrl.h"
#include "platform/ui/CTreeCtrl.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

// These place controls given no rectangle: the first one-line control spans 10, 10 to 210, 32, and
// the next starts at 32 + 4 = 36.
constexpr int DialogMargin = 10;
constexpr int RowGap = 4;
constexpr int ControlWidth = 200;
constexpr int LineHeight = 22;
constexpr int ListHeight = 120;

// The makers of the templates not yet looked up, in the order they were registered.
std::vector<DialogTemplate::Maker>& Pending()
{
    // Created on first use, because registrations run in static constructors whose order across
    // translation units is not fixed.
    static std::vector<DialogTemplate::Maker> pending;
    return pending;
}

// Drains the queue on every access, so a template registered after the first lookup is still
// found.
std::map<UINT, DialogTemplate>& Dialogs()
{
    static std::map<UINT, DialogTemplate> dialogs;
    // The queue is emptied before the makers run, so a maker that registers another one does not
    // change the list being walked.
    for (DialogTemplate::Maker make : std::exchange(Pending(), {})) {
        DialogTemplate dialog = make();
        const UINT id = dialog.GetId();
        dialogs.insert_or_assign(id, std::move(dialog));
    }
    return dialogs;
}

// Decides which controls get WS_TABSTOP. Custom controls count as input.
bool IsInput(ControlKind kind)
{
    return kind != ControlKind::Static && kind != ControlKind::GroupBox && kind != ControlKind::Progress;
}

// A button's type is a number in the low style bits, not a set of flags, so the old type is
// cleared before a new one goes in. Or-ing BS_AUTORADIOBUTTON (9) onto BS_CHECKBOX (2) would give
// 11, which is BS_OWNERDRAW.
DWORD KindStyle(ControlKind kind, DWORD style)
{
    switch (kind) {
    case ControlKind::GroupBox:
        return (style & ~BS_TYPEMASK) | BS_GROUPBOX;
    case ControlKind::PushButton: {
        // A default or owner-drawn push button keeps its type.
        const DWORD type = style & BS_TYPEMASK;
        return type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW ? style : (style & ~BS_TYPEMASK) | BS_PUSHBUTTON;
    }
    case ControlKind::CheckBox: {
        const DWORD type = style & BS_TYPEMASK;
        const bool check = type == BS_CHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
        // A style without a type reads as BS_PUSHBUTTON, which is 0, so a plain Check call ends up
        // here as an automatic check box.
        return check ? style : (style & ~BS_TYPEMASK) | BS_AUTOCHECKBOX;
    }
    case ControlKind::RadioButton:
        return (style & BS_TYPEMASK) == BS_RADIOBUTTON ? style : (style & ~BS_TYPEMASK) | BS_AUTORADIOBUTTON;
    default:
        return style;
    }
}

// The four button kinds share CButton and are told apart by the type bits from KindStyle. A custom
// control is a plain CWnd whose window class is named at creation.
std::unique_ptr<CWnd> NewControl(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Static:
        return std::make_unique<CStatic>();
    case ControlKind::GroupBox:
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return std::make_unique<CButton>();
    case ControlKind::Edit:
        return std::make_unique<CEdit>();
    case ControlKind::ComboBox:
        return std::make_unique<CComboBox>();
    case ControlKind::ListBox:
        return std::make_unique<CListBox>();
    case ControlKind::ListView:
        return std::make_unique<CListCtrl>();
    case ControlKind::TreeView:
        return std::make_unique<CTreeCtrl>();
    case ControlKind::Tab:
        return std::make_unique<CTabCtrl>();
    case ControlKind::Slider:
        return std::make_unique<CSliderCtrl>();
    case ControlKind::Spin:
        return std::make_unique<CSpinButtonCtrl>();
    case ControlKind::Progress:
        return std::make_unique<CProgressCtrl>();
    case ControlKind::Custom:
        break;
    }
    return std::make_unique<CWnd>();
}

} // namespace

DialogTemplate::DialogTemplate(UINT id, const CString& caption, CRect rect)
    : m_id(id), m_caption(caption), m_style(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME), m_rect(rect)
{
}

// Replaces the constructor's style instead of adding to it, so WS_CAPTION and the other defaults
// must be passed again if wanted. Leaving out exStyle resets it to 0.
DialogTemplate& DialogTemplate::WithStyle(DWORD style, DWORD exStyle)
{
    m_style = style;
    m_exStyle = exStyle;
    return *this;
}

DialogTemplate& DialogTemplate::WithFont(const CString& face, int pointSize)
{
    m_fontFace = face;
    m_fontSize = pointSize;
    return *this;
}

DialogTemplate& DialogTemplate::Control(ControlKind kind, int id, const CString& text, DWORD style, CRect rect)
{
    ControlTemplate control;
    control.kind = kind;
    control.id = id;
    control.text = text;
    control.style = KindStyle(kind, style) | WS_CHILD | WS_VISIBLE | (IsInput(kind) ? WS_TABSTOP : 0);
    // A group box is never recorded as sitting in another one.
    control.groupBox = kind == ControlKind::GroupBox ? -1 : m_openGroup;
    // Consecutive radio buttons form a group; the control after them starts a new one.
    const bool radio = kind == ControlKind::RadioButton;
    const bool previousRadio = !m_controls.empty() && m_controls.back().kind == ControlKind::RadioButton;
    // WS_GROUP goes where a run of radio buttons begins and where it ends. In Edit, Radio, Radio,
    // Button, the first radio and the button get it; DDX_Radio stops its walk at that button.
    if (radio != previousRadio && !m_controls.empty())
        control.style |= WS_GROUP;
    // A radio button that opens the dialog has no predecessor to differ from, so the test above
    // misses it.
    if (radio && m_controls.empty())
        control.style |= WS_GROUP;
    if (rect.IsRectNull()) {
        // Measured from the previous entry even if that had its own rectangle. After a group box
        // the next control starts below the box's bottom edge, not inside it.
        const int top = m_controls.empty() ? DialogMargin : m_controls.back().rect.bottom + RowGap;
        const bool tall = kind == ControlKind::ListBox || kind == ControlKind::ListView ||
                          kind == ControlKind::TreeView || ((style & ES_MULTILINE) && kind == ControlKind::Edit);
        rect = CRect(DialogMargin, top, DialogMargin + ControlWidth, top + (tall ? ListHeight : LineHeight));
    }
    control.rect = rect;
    m_controls.push_back(std::move(control));
    return *this;
}

DialogTemplate& DialogTemplate::Static(int id, const CString& text, DWORD style, CRect rect)
{
    return Control(ControlKind::Static, id, text, style, rect);
}

DialogTemplate& DialogTemplate::Edit(int id, DWORD style, CRect rect)
{
    // ES_AUTOHSCROLL is added whatever style the caller passes.
    return Control(ControlKind::Edit, id, "", style | ES_AUTOHSCROLL, rect);
}

DialogTemplate& DialogTemplate::Button(int id, const CString& text, DWORD style, CRect rect)
{
    return Control(ControlKind::PushButton, id, text, style, rect);
}

DialogTemplate& DialogTemplate::DefButton(int id, const CString& text, DWORD style, CRect rect)
{
    return Control(ControlKind::PushButton, id, text, (style & ~BS_TYPEMASK) | BS_DEFPUSHBUTTON, rect);
}

DialogTemplate& DialogTemplate::Check(int id, const CString& text, DWORD style, CRect rect)
{
    return Control(ControlKind::CheckBox, id, text, style, rect);
}

DialogTemplate& DialogTemplate::Radio(int id, const CString& text, DWORD style, CRect rect)
{
    return Control(ControlKind::RadioButton, id, text, style, rect);
}

DialogTemplate& DialogTemplate::Combo(int id, DWORD style, std::vector<CString> items, CRect rect)
{
    Control(ControlKind::ComboBox, id, "", style, rect);
    // Control has just appended the entry, so back() is the new combo box; List relies on the same
    // order.
    m_controls.back().items = std::move(items);
    return *this;
}

DialogTemplate& DialogTemplate::List(int id, DWORD style, std::vector<CString> items, CRect rect)
{
    Control(ControlKind::ListBox, id, "", style, rect);
    m_controls.back().items = std::move(items);
    return *this;
}

DialogTemplate& DialogTemplate::ListView(int id, DWORD style, CRect rect)
{
    return Control(ControlKind::ListView, id, "", style, rect);
}

DialogTemplate& DialogTemplate::Tree(int id, DWORD style, CRect rect)
{
    return Control(ControlKind::TreeView, id, "", style, rect);
}

DialogTemplate& DialogTemplate::Tab(int id, DWORD style, CRect rect)
{
    return Control(ControlKind::Tab, id, "", style, rect);
}

DialogTemplate& DialogTemplate::Slider(int id, DWORD style, CRect rect)
{
    return Control(ControlKind::Slider, id, "", style, rect);
}

DialogTemplate& DialogTemplate::Spin(int id, DWORD style, CRect rect)
{
    return Control(ControlKind::Spin, id, "", style, rect);
}

DialogTemplate& DialogTemplate::Progress(int id, DWORD style, CRect rect)
{
    return Control(ControlKind::Progress, id, "", style, rect);
}

DialogTemplate& DialogTemplate::Custom(int id, const CString& className, DWORD style, CRect rect)
{
    // The class name travels in the text field; CreateControls passes it on as the window class
    // and leaves the window text empty.
    return Control(ControlKind::Custom, id, className, style, rect);
}

DialogTemplate& DialogTemplate::Group(const CString& text, int id, CRect rect)
{
    Control(ControlKind::GroupBox, id, text, 0, rect);
    // Set after Control has appended the box, so this is the box's own index. Opening a second
    // group replaces the first, and EndGroup returns to no group, not to an outer one.
    m_openGroup = int(m_controls.size()) - 1;
    return *this;
}

DialogTemplate& DialogTemplate::EndGroup()
{
    m_openGroup = -1;
    return *this;
}

void DialogTemplate::CreateControls(CWnd& dialog) const
{
    for (const ControlTemplate& control : m_controls) {
        std::unique_ptr<CWnd> wnd = NewControl(control.kind);
        const CString text = control.kind == ControlKind::Custom ? CString() : control.text;
        // A control that cannot be created is skipped and its object freed by the unique_ptr; the
        // remaining controls are still made.
        if (!wnd->CreateEx(control.exStyle, control.kind == ControlKind::Custom ? control.text.GetString() : nullptr,
                           text, control.style, control.rect, &dialog, UINT(control.id)))
            continue;
        // Entries are added only now because the list lives in the window, which has to exist
        // first.
        if (auto* combo = dynamic_cast<CComboBox*>(wnd.get()))
            for (const CString& item : control.items)
                combo->AddString(item);
        if (auto* list = dynamic_cast<CListBox*>(wnd.get()))
            for (const CString& item : control.items)
                list->AddString(item);
        // Ownership passes to the window only after creation succeeded: the object is set to
        // delete itself, then the unique_ptr lets go.
        wnd->SetAutoDelete(true);
        wnd.release();
    }
}

void DialogTemplate::Register(Maker make)
{
    Pending().push_back(make);
}

const DialogTemplate* DialogTemplate::Find(UINT id)
{
    auto it = Dialogs().find(id);
    // Points into the map, whose entries stay in place when others are added. A later template
    // with the same id overwrites the object behind the pointer.
    return it == Dialogs().end() ? nullptr : &it->second;
}

} // namespace platform
