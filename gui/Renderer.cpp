#include "gui/Renderer.h"
#include "gui/BrowserView.h"

#include "gui/Icons.h"
#include "gui/MainWindow.h"
#include "gui/GridView.h"
#include "gui/ListView.h"
#include "gui/PictureView.h"
#include "gui/ScrolledPictureView.h"
#include "gui/ScrollContainerView.h"
#include "gui/QtText.h"
#include "gui/TreeView.h"
#include "gui/DialogUnits.h"
#include "gui/GLView.h"
#include "olmarek/ui/BKWImageControl.h"
#include "platform/grid/CGXGridWnd.h"
#include "olmarek/ui/WindowTransparency.h"
#include "platform/ui/LayeredWindow.h"
#include "platform/ui/CBitmapButton.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CMiniDockFrameWnd.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSliderCtrl.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ControlColors.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/PictureWindow.h"
#include "platform/ui/ScrollBarWindow.h"
#include "platform/ui/ToolTips.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WebBrowserControl.h"
#include "platform/ui/docking/CExtButton.h"
#include "platform/ui/docking/CExtCmdManager.h"
#include "platform/ui/docking/CExtPopupMenuWnd.h"
#include "platform/ui/docking/CExtControlBar.h"
#include "platform/ui/docking/CExtMenuControlBar.h"
#include "controls/common/CExtScrollContainerWnd.h"
#include "controls/common/CSplitterControl.h"
#include "platform/ui/CToolTipCtrl.h"
#include "platform/ui/docking/CExtStatusControlBar.h"
#include "platform/ui/docking/CExtTabPageContainerWnd.h"
#include "reports/QuickReportTabPageContainer.h"
#include "view/CTView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QMainWindow>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace gui {

namespace {

Renderer* g_renderer = nullptr;


// "&&" shows one ampersand in model texts as in Qt's; a tab starts the accelerator text.
QString MenuText(const CString& text) { return Text(text); }

CString WindowText(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

UINT ButtonType(const CWnd& wnd) { return wnd.GetStyle() & BS_TYPEMASK; }
bool IsGroupBox(const CWnd& wnd) { return dynamic_cast<const CButton*>(&wnd) && ButtonType(wnd) == BS_GROUPBOX; }

// The group box at the index holds fields and buttons only: no list, tree, table or text pane.
bool HoldsOnlyFields(const platform::DialogTemplate& tmpl, std::size_t box)
{
    for (const platform::ControlTemplate& control : tmpl.GetControls()) {
        if (control.groupBox != int(box))
            continue;
        using platform::ControlKind;
        if (control.kind == ControlKind::ListBox || control.kind == ControlKind::ListView ||
            control.kind == ControlKind::TreeView || control.kind == ControlKind::Custom ||
            (control.kind == ControlKind::Edit && (control.style & ES_MULTILINE)))
            return false;
    }
    return true;
}
bool IsDialogButton(const CWnd& wnd)
{
    const UINT type = ButtonType(wnd);
    const int id = wnd.GetDlgCtrlID();
    return dynamic_cast<const CButton*>(&wnd) && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) &&
           (id == IDOK || id == IDCANCEL || id == 9 /* IDHELP */ || id == 3 /* IDABORT */);
}

// A picture control shows its file fitted into the control's size, proportions kept, centred on its
// background colour; empty when it has no file or the file is no picture.
void ShowPicture(QLabel& label, const BKWImageControl& control)
{
    CRect client;
    control.GetClientRect(&client);
    const QSize room(std::max(int(client.Width()), 16), std::max(int(client.Height()), 16));
    label.setMinimumSize(room);
    label.setAlignment(Qt::AlignCenter);
    const COLORREF background = control.GetBackgroundColor();
    label.setAutoFillBackground(true);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(background), GetGValue(background), GetBValue(background)));
    label.setPalette(palette);
    const QPixmap picture(Text(control.GetPicture()));
    if (control.GetPicture().IsEmpty() || picture.isNull())
        label.clear();
    else
        label.setPixmap(picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// An icon control that carries an icon; null for any other window.
const CStatic* IconOf(const CWnd& wnd)
{
    const auto* control = dynamic_cast<const CStatic*>(&wnd);
    return control && (wnd.GetStyle() & SS_TYPEMASK) == SS_ICON && control->GetIcon() ? control : nullptr;
}

// An icon control draws its icon resource at the control's size, in its top left corner.
void ShowIcon(QLabel& label, const CStatic& control)
{
    CRect client;
    control.GetClientRect(&client);
    const QSize room(std::max(int(client.Width()), 16), std::max(int(client.Height()), 16));
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setPixmap(ResourceIcon(unsigned(reinterpret_cast<std::uintptr_t>(control.GetIcon()))).pixmap(room));
}

// The picture resource a button shows: a bitmap button's normal bitmap, the kit's icon, or the icon
// or bitmap (BS_BITMAP) set on it (BM_SETIMAGE); id 0 for none.
struct ButtonPicture {
    bool bitmap = false;
    unsigned id = 0;
};
ButtonPicture PictureOf(const CButton& button)
{
    if (const auto* bitmaps = dynamic_cast<const CBitmapButton*>(&button))
        return {true, bitmaps->GetNormalBitmap()};
    if (const auto* ext = dynamic_cast<const CExtButton*>(&button); ext && ext->GetIconResource())
        return {false, ext->GetIconResource()};
    return {(button.GetStyle() & BS_BITMAP) != 0, unsigned(reinterpret_cast<std::uintptr_t>(button.GetIcon()))};
}

// Sets the button's picture when it changed; the picture is kept as the widget's property.
void ShowButtonPicture(QAbstractButton& widget, const CButton& button)
{
    const ButtonPicture picture = PictureOf(button);
    const QVariant shown = widget.property("veltranePicture");
    const qulonglong key = (qulonglong(picture.bitmap) << 32) | picture.id;
    if (shown.isValid() && shown.toULongLong() == key)
        return;
    widget.setProperty("veltranePicture", key);
    widget.setIcon(!picture.id ? QIcon() : picture.bitmap ? BitmapIcon(picture.id) : ResourceIcon(picture.id));
}

// A static control in the colours its dialog answers; what it leaves open is the host's.
void ApplyStaticColors(QLabel& label, CWnd& wnd)
{
    const platform::ControlColors colors = platform::AskStaticColors(wnd);
    QPalette palette;
    if (colors.text)
        palette.setColor(QPalette::WindowText, QColor(GetRValue(*colors.text), GetGValue(*colors.text),
                                                      GetBValue(*colors.text)));
    if (colors.background)
        palette.setColor(QPalette::Window, QColor(GetRValue(*colors.background), GetGValue(*colors.background),
                                                  GetBValue(*colors.background)));
    label.setAutoFillBackground(colors.background.has_value());
    label.setPalette(palette);
}

// The operator's actions on a control of a dialog reach the model by the control's id.
CWnd* ParentOf(CWnd& wnd) { return wnd.GetParent(); }

} // namespace

Renderer& TheRenderer() { return *g_renderer; }

Renderer::Renderer() { g_renderer = this; }

Renderer::~Renderer()
{
    if (g_renderer == this)
        g_renderer = nullptr;
}

QWidget* Renderer::WidgetOf(const CWnd* wnd) const
{
    auto it = m_widgets.find(wnd);
    return it == m_widgets.end() ? nullptr : it->second.data();
}

void Renderer::Register(CWnd& wnd, QWidget* widget)
{
    m_widgets[&wnd] = widget;
    widget->setObjectName(QString::number(wnd.GetDlgCtrlID()));
}

void Renderer::Forget(const CWnd* wnd)
{
    m_widgets.erase(wnd);
    m_dirty.erase(const_cast<CWnd*>(wnd));
}

void Renderer::Retire(const CWnd& wnd)
{
    QWidget* widget = WidgetOf(&wnd);
    if (!widget)
        return;
    Forget(&wnd);
    // Its widgets no longer speak to the model.
    widget->blockSignals(true);
    for (QObject* child : widget->findChildren<QObject*>())
        child->blockSignals(true);
    if (!widget->parentWidget() || widget->isWindow())
        widget->hide();
    // The main window's view leaves its room to the frame's next view: without a central widget for
    // a moment, the docked bars would take the whole window and keep that width.
    if (auto* main = qobject_cast<QMainWindow*>(widget->parentWidget()); main && main->centralWidget() == widget) {
        auto* room = new QWidget;
        main->setCentralWidget(room);
        room->show(); // at once: a child is otherwise shown only from a later turn of Qt's loop
    }
    widget->deleteLater();
}

void Renderer::OnWindowChanged(CWnd& wnd, platform::WindowChange change)
{
    using platform::WindowChange;
    if (change == WindowChange::Destroyed) {
        Retire(wnd);
        return;
    }
    if (change == WindowChange::Created && !(wnd.GetStyle() & WS_CHILD))
        return;
    // A top-level window appears when it is shown; a child when its parent is shown.
    if (!WidgetOf(&wnd)) {
        if (!(wnd.GetStyle() & WS_CHILD)) {
            // A floating bar's mini frame is drawn by the main window as the bar's floating dock.
            if (dynamic_cast<CMiniDockFrameWnd*>(&wnd)) {
                if (CWnd* frame = wnd.GetOwner(); frame && WidgetOf(frame)) {
                    m_dirty.insert(frame);
                    QueueFlush();
                }
                return;
            }
            if (change == WindowChange::Visibility && (wnd.GetStyle() & WS_VISIBLE) && dynamic_cast<CFrameWnd*>(&wnd))
                ShowTopLevel(wnd);
            else if (change == WindowChange::Visibility && (wnd.GetStyle() & WS_VISIBLE) &&
                     dynamic_cast<CDialog*>(&wnd) && !static_cast<CDialog&>(wnd).IsModal())
                ShowTopLevel(wnd);
            return;
        }
        // A new child of a shown window: its parent lays itself out again.
        for (CWnd* parent = wnd.GetParent(); parent; parent = parent->GetParent())
            if (WidgetOf(parent)) {
                m_dirty.insert(parent);
                QueueFlush();
                break;
            }
        return;
    }
    m_dirty.insert(&wnd);
    if (change == WindowChange::Visibility || change == WindowChange::Geometry)
        if (CWnd* parent = wnd.GetParent(); parent && WidgetOf(parent))
            m_dirty.insert(parent);
    QueueFlush();
}

void Renderer::QueueFlush()
{
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QTimer::singleShot(0, [this] { Flush(); });
}

void Renderer::Flush()
{
    m_flushQueued = false;
    while (!m_dirty.empty()) {
        CWnd* wnd = *m_dirty.begin();
        m_dirty.erase(m_dirty.begin());
        if (IsWindow(wnd->m_hWnd) && WidgetOf(wnd))
            Sync(*wnd);
    }
}

// A combo box that tells its model when its list opens and closes, so the list can be filled first.
class DropDownComboBox : public QComboBox {
public:
    DropDownComboBox(CComboBox& model, std::function<void()> sync, QWidget* parent)
        : QComboBox(parent), m_model(model), m_sync(std::move(sync))
    {
    }

    void showPopup() override
    {
        if (IsWindow(m_model.m_hWnd)) {
            m_model.ShowDropDown(TRUE);
            m_sync();
        }
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        if (IsWindow(m_model.m_hWnd))
            m_model.ShowDropDown(FALSE);
    }

private:
    CComboBox& m_model;
    std::function<void()> m_sync;
};

// A dialog's controls in their order: a form of labelled fields, group boxes holding theirs, and
// the closing buttons in a row at the bottom.
class DialogPanel : public QWidget {
public:
    DialogPanel(Renderer& renderer, CWnd& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog), m_handle(dialog.m_hWnd)
    {
        Layout(renderer);
        // The window's system menu opens on a right click in the dialog's free space.
        setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(this, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
            if (!IsWindow(m_handle) || !m_dialog.HasSystemMenu())
                return;
            QMenu menu;
            Renderer::FillMenu(menu, *m_dialog.GetSystemMenu(FALSE), &m_dialog, false);
            QAction* chosen = menu.exec(mapToGlobal(at));
            if (chosen && IsWindow(m_handle))
                m_dialog.SendMessage(WM_SYSCOMMAND, WPARAM(chosen->data().toUInt()), 0);
        });
    }

    // A dialog with a splitter bar, or one that places its controls itself, keeps them at their own
    // rectangles: the bar and the dialog move them.
    bool IsPlaced() const { return m_placed; }
    // A placed dialog asks for its own client size.
    QSize sizeHint() const override { return m_placed ? m_placedSize : QWidget::sizeHint(); }

    void Layout(Renderer& renderer)
    {
        delete layout();
        for (QObject* child : children())
            if (child->isWidgetType())
                static_cast<QWidget*>(child)->deleteLater();
        const auto* dialog = dynamic_cast<const CDialog*>(&m_dialog);
        m_placed = (dialog && dialog->PlacesItsControls()) ||
                   std::any_of(m_dialog.GetChildren().begin(), m_dialog.GetChildren().end(),
                               [](const CWnd* child) { return dynamic_cast<const CSplitterControl*>(child) != nullptr; });
        if (m_placed)
            return Place(renderer);
        auto* outer = new QVBoxLayout(this);
        auto* form = new QFormLayout;
        outer->addLayout(form);
        auto* buttons = new QDialogButtonBox;
        std::unordered_map<const CWnd*, QFormLayout*> groups;
        std::unordered_map<const QFormLayout*, QGroupBox*> boxes;
        // Lists, trees, tables and text panes take the room an enlarged window gives; a list or table
        // asks for the room its columns and rows take when the window first opens.
        bool grows = false;
        auto takesRoom = [&](QWidget* widget, QFormLayout* target) {
            if (!qobject_cast<QAbstractItemView*>(widget) && !qobject_cast<QPlainTextEdit*>(widget) &&
                !qobject_cast<QAbstractScrollArea*>(widget))
                return;
            if (auto* view = qobject_cast<QAbstractItemView*>(widget))
                view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContentsOnFirstShow);
            grows = true;
            widget->setSizePolicy(widget->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            if (auto box = boxes.find(target); box != boxes.end())
                box->second->setSizePolicy(box->second->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        };
        const platform::DialogTemplate* tmpl = nullptr;
        if (auto* dialog = dynamic_cast<CDialog*>(&m_dialog))
            tmpl = dialog->GetTemplate();
        const auto& children = m_dialog.GetChildren();
        QLabel* pendingLabel = nullptr;
        QFormLayout* pendingForm = nullptr;
        QHBoxLayout* boxRow = nullptr;
        const QFormLayout* boxRowForm = nullptr;
        int boxRowRows = 0;
        for (std::size_t i = 0; i < children.size(); ++i) {
            CWnd& child = *children[i];
            QFormLayout* target = form;
            if (tmpl && i < tmpl->GetControls().size()) {
                const int group = tmpl->GetControls()[i].groupBox;
                if (group >= 0 && std::size_t(group) < children.size() && groups.count(children[std::size_t(group)]))
                    target = groups[children[std::size_t(group)]];
            }
            if (IsGroupBox(child)) {
                auto* box = new QGroupBox(Text(WindowText(child)));
                auto* inner = new QFormLayout(box);
                groups[&child] = inner;
                boxes[inner] = box;
                renderer.Register(child, box);
                box->setVisible(child.GetStyle() & WS_VISIBLE);
                // Small group boxes that follow each other share a row.
                const bool small = tmpl && HoldsOnlyFields(*tmpl, i);
                if (small && boxRow && boxRowForm == target && target->rowCount() == boxRowRows && !pendingLabel) {
                    boxRow->addWidget(box);
                } else if (small) {
                    boxRow = new QHBoxLayout;
                    boxRow->addWidget(box);
                    target->addRow(boxRow);
                    boxRowForm = target;
                    boxRowRows = target->rowCount();
                } else {
                    target->addRow(box);
                    boxRow = nullptr;
                }
                continue;
            }
            if (IsDialogButton(child)) {
                QWidget* button = renderer.Build(child, this);
                buttons->addButton(static_cast<QPushButton*>(button), QDialogButtonBox::ActionRole);
                continue;
            }
            QWidget* widget = renderer.Build(child, this);
            takesRoom(widget, target);
            if (dynamic_cast<CStatic*>(&child)) {
                if (pendingLabel)
                    pendingForm->addRow(pendingLabel);
                pendingLabel = static_cast<QLabel*>(widget);
                pendingForm = target;
                continue;
            }
            if (pendingLabel && pendingForm == target && !dynamic_cast<CButton*>(&child)) {
                target->addRow(pendingLabel, widget);
            } else {
                if (pendingLabel)
                    pendingForm->addRow(pendingLabel);
                target->addRow(widget);
            }
            pendingLabel = nullptr;
        }
        if (pendingLabel)
            pendingForm->addRow(pendingLabel);
        if (grows)
            outer->setStretchFactor(form, 1);
        else
            outer->addStretch();
        if (!buttons->buttons().isEmpty())
            outer->addWidget(buttons);
        else
            delete buttons;
    }

    // A control's rectangle in the dialog's client area.
    static QRect ControlRect(const CWnd& control)
    {
        CRect rect, dialog;
        control.GetWindowRect(&rect);
        control.GetParent()->GetWindowRect(&dialog);
        rect.OffsetRect(-dialog.left, -dialog.top);
        return QRect(rect.left, rect.top, std::max(int(rect.Width()), 1), std::max(int(rect.Height()), 1));
    }

protected:
    // The window follows the size the operator (or its tab page) gives it, at its place.
    // A size given while the model is being shown reaches the window once that is over.
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        if (TheRenderer().IsApplying())
            QTimer::singleShot(0, this, [this] { FollowSize(); });
        else
            FollowSize();
    }

private:
    void FollowSize()
    {
        if (!IsWindow(m_handle) || TheRenderer().IsApplying())
            return;
        CRect window;
        m_dialog.GetWindowRect(&window);
        if (window.Width() == width() && window.Height() == height())
            return;
        if (const CWnd* parent = m_dialog.GetParent(); parent && (m_dialog.GetStyle() & WS_CHILD)) {
            CRect parentRect;
            parent->GetWindowRect(&parentRect);
            window.OffsetRect(-parentRect.left, -parentRect.top);
        }
        m_dialog.MoveWindow(window.left, window.top, width(), height(), TRUE);
    }

    void Place(Renderer& renderer)
    {
        CRect client;
        m_dialog.GetClientRect(&client);
        m_placedSize = QSize(std::max(int(client.Width()), 1), std::max(int(client.Height()), 1));
        std::vector<QWidget*> boxes;
        for (CWnd* child : m_dialog.GetChildren()) {
            QWidget* widget = nullptr;
            if (IsGroupBox(*child)) {
                widget = new QGroupBox(Text(WindowText(*child)), this);
                renderer.Register(*child, widget);
                boxes.push_back(widget);
            } else {
                widget = renderer.Build(*child, this);
            }
            widget->setGeometry(ControlRect(*child));
            widget->setVisible(child->GetStyle() & WS_VISIBLE);
        }
        // A group box lies under the controls it frames.
        for (QWidget* box : boxes)
            box->lower();
    }

    CWnd& m_dialog;
    // Asked before the window is touched: the widget may get events after the window is gone.
    HWND m_handle;
    bool m_placed = false;
    QSize m_placedSize;
};

// A dialog's own menu: each popup is prepared by the dialog (WM_INITMENUPOPUP) as it opens.
QMenuBar* Renderer::DialogMenuBar(CMenu& menu, CWnd& wnd, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CMenu* popup = menu.GetSubMenu(i);
        if (!popup)
            continue;
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        QMenu* sub = bar->addMenu(MenuText(text));
        QObject::connect(sub, &QMenu::aboutToShow, [sub, popup, &wnd] {
            if (!IsWindow(wnd.m_hWnd))
                return;
            wnd.SendMessage(WM_INITMENUPOPUP, WPARAM(popup->GetSafeHmenu()), 0);
            FillMenu(*sub, *popup, &wnd, true);
        });
        FillMenu(*sub, *popup, &wnd, true);
    }
    return bar;
}

namespace {
// A layered window's opacity; other windows are opaque.
void ApplyOpacity(const CWnd& wnd, QWidget& window)
{
    const BYTE alpha = GetWindowAlphaTransparency(&wnd);
    if (window.windowOpacity() != alpha / 255.0)
        window.setWindowOpacity(alpha / 255.0);
}
} // namespace

namespace {
// A dialog's window: Escape and the close box are the model's close, which hides the window, or
// keeps it (a bar that swallows Escape).
class ModelDialog : public QDialog {
public:
    ModelDialog(Renderer& renderer, CWnd& wnd) : m_renderer(renderer), m_wnd(wnd), m_handle(wnd.m_hWnd) {}

    void reject() override
    {
        if (m_renderer.IsApplying() || !IsWindow(m_handle))
            return QDialog::reject();
        platform::UserActions::Close(m_wnd);
    }

private:
    Renderer& m_renderer;
    CWnd& m_wnd;
    HWND m_handle;
};
} // namespace

QWidget* Renderer::TopLevelFor(CWnd& wnd)
{
    if (QWidget* widget = WidgetOf(&wnd))
        return widget;
    if (auto* frame = dynamic_cast<CFrameWnd*>(&wnd)) {
        auto* window = new MainWindow(*this, *frame);
        Register(wnd, window);
        window->Rebuild();
        return window;
    }
    auto* dialog = new ModelDialog(*this, wnd);
    dialog->setWindowTitle(Text(WindowText(wnd)));
    dialog->setWindowIcon(WindowIcon(wnd));
    // A layered pop-up without a caption (the start-up splash) has no frame and may stay on top.
    if (wnd.GetExStyle() & WS_EX_LAYERED) {
        Qt::WindowFlags flags = dialog->windowFlags();
        if (!(wnd.GetStyle() & WS_CAPTION))
            flags |= Qt::FramelessWindowHint;
        if (wnd.GetExStyle() & WS_EX_TOPMOST)
            flags |= Qt::WindowStaysOnTopHint;
        dialog->setWindowFlags(flags);
        ApplyOpacity(wnd, *dialog);
    }
    auto* layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    if (auto* picture = dynamic_cast<PictureWindow*>(&wnd))
        layout->addWidget(new PictureView(wnd, *picture, dialog));
    else {
        // A dialog taller or wider than the screen scrolls inside a window that fits it.
        auto* area = new QScrollArea(dialog);
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        auto* panel = new DialogPanel(*this, wnd, area);
        // The operator cannot make the window smaller than its minimum tracking size.
        const MINMAXINFO sizes = GetTrackingSizes(wnd);
        panel->setMinimumSize(sizes.ptMinTrackSize.x, sizes.ptMinTrackSize.y);
        area->setWidget(panel);
        layout->addWidget(area);
    }
    // A dialog's menu: its own, or that of a menu bar it holds.
    CMenu* menu = wnd.GetMenu();
    for (CWnd* child : wnd.GetChildren())
        if (auto* bar = dynamic_cast<CExtMenuControlBar*>(child); bar && !menu)
            menu = bar->GetMenu();
    if (menu)
        layout->setMenuBar(DialogMenuBar(*menu, wnd, dialog));
    Register(wnd, dialog);
    return dialog;
}

namespace {

// The top-level window of the owner a window stays in front of: its owner, else its parent, else
// the program's main window.
QWidget* OwnerWindow(const Renderer& renderer, CWnd& wnd)
{
    CWnd* owner = wnd.GetOwner() ? wnd.GetOwner() : wnd.GetParent();
    for (; owner; owner = owner->GetParent())
        if (QWidget* widget = renderer.WidgetOf(owner); widget && widget->isVisible())
            return widget->window();
    if (CWnd* main = AfxGetMainWnd(); main && main != &wnd)
        if (QWidget* widget = renderer.WidgetOf(main); widget && widget->isVisible())
            return widget->window();
    return nullptr;
}

// Room a window manager takes around a window that has not been shown yet: a title bar and borders.
constexpr int FrameAllowanceWidth = 16;
constexpr int FrameAllowanceHeight = 48;

// Sizes a new window to its content, at least the size its window has (a dialog's, its template's),
// no larger than the screen, and places it over its owner, wholly on the screen.
void FitToScreen(QWidget& window, QWidget* owner, QSize client)
{
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QSize wanted = window.sizeHint();
    // A scrolled dialog asks for its whole panel, not the scroll area's capped hint.
    if (auto* area = window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly); area && area->widget()) {
        const QWidget& panel = *area->widget();
        wanted = panel.sizeHint().expandedTo(panel.minimumSize()).expandedTo(client);
        if (QLayout* layout = window.layout(); layout && layout->menuBar())
            wanted.rheight() += layout->menuBar()->sizeHint().height();
    }
    const QSize most(room.width() - FrameAllowanceWidth, room.height() - FrameAllowanceHeight);
    const QSize size = wanted.expandedTo(window.minimumSizeHint()).boundedTo(most).expandedTo(QSize(1, 1));
    window.resize(size);
    const QRect over = owner ? owner->frameGeometry() : room;
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - FrameAllowanceWidth - size.width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - FrameAllowanceHeight - size.height())));
    window.move(at);
}

// The client room a new window asks for: its window's; a dialog whose controls are laid out at least
// its template's size in dialog units of the dialog's font.
QSize ClientRoom(CWnd& wnd, const QWidget& window)
{
    CRect client;
    wnd.GetClientRect(&client);
    QSize room(int(client.Width()), int(client.Height()));
    const auto* area = window.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly);
    const auto* panel = area ? dynamic_cast<const DialogPanel*>(area->widget()) : nullptr;
    const auto* dialog = dynamic_cast<const CDialog*>(&wnd);
    if (panel && !panel->IsPlaced() && dialog && dialog->GetTemplate()) {
        const CRect units = dialog->GetTemplate()->GetRect();
        room = room.expandedTo(DialogUnitsToPixels(QSize(int(units.Width()), int(units.Height())), panel->font()));
    }
    return room;
}

} // namespace

QWidget* Renderer::ShowTopLevel(CWnd& wnd)
{
    QWidget* window = TopLevelFor(wnd);
    QWidget* owner = dynamic_cast<MainWindow*>(window) ? nullptr : OwnerWindow(*this, wnd);
    if (owner == window)
        owner = nullptr;
    if (!window->property("veltranePlaced").toBool()) {
        window->setProperty("veltranePlaced", true);
        if (!dynamic_cast<MainWindow*>(window))
            FitToScreen(*window, owner, ClientRoom(wnd, *window));
    }
    if (owner) {
        window->winId(); // the native window the owner is set on
        if (QWindow* native = window->windowHandle(); native && owner->windowHandle())
            native->setTransientParent(owner->windowHandle());
    }
    window->show();
    window->raise();
    // The first keys go where the model put the focus: a dialog's first control that takes the tab key,
    // or the one its initialisation chose; a box's text is selected, as the tab key selects it.
    if (CWnd* focus = CWnd::GetFocus(); focus && focus != &wnd && focus->GetTopLevelParent() == &wnd)
        if (QWidget* control = WidgetOf(focus); control && window->isAncestorOf(control)) {
            control->setFocus(Qt::TabFocusReason);
            if (auto* box = qobject_cast<QLineEdit*>(control))
                box->selectAll();
        }
    return window;
}

QWidget* Renderer::Build(CWnd& wnd, QWidget* parent)
{
    // A window shown on its own before a container took it in leaves its top-level widget: a native
    // window inside the main window would take the 3-D view's OpenGL surface from it.
    if (QWidget* shown = WidgetOf(&wnd); shown && shown->isWindow())
        Retire(wnd);
    QWidget* widget = nullptr;
    CWnd* self = &wnd;
    if (auto* view = dynamic_cast<CTView*>(&wnd)) {
        widget = new GLView(*view, parent);
    } else if (auto* tree = dynamic_cast<CTreeCtrl*>(&wnd)) {
        widget = new TreeView(*this, *tree, parent);
    } else if (auto* grid = dynamic_cast<CGXGridWnd*>(&wnd)) {
        widget = new GridView(*grid, parent);
    } else if (auto* list = dynamic_cast<CListCtrl*>(&wnd)) {
        widget = new ListView(*this, *list, parent);
    } else if (auto* browser = dynamic_cast<WebBrowserControl*>(&wnd)) {
        widget = new BrowserView(*browser, parent);
    } else if (auto* tabs = dynamic_cast<CExtTabPageContainerWnd*>(&wnd)) {
        auto* tabWidget = new QTabWidget(parent);
        const HWND handle = wnd.m_hWnd;
        QObject::connect(tabWidget, &QTabWidget::currentChanged, [this, tabs, handle](int index) {
            if (!IsApplying() && IsWindow(handle))
                tabs->SelectPageByOperator(index);
        });
        // Only the report bar's pages close from their tabs; other containers keep theirs.
        tabWidget->setTabsClosable(tabs->IsBtnCloseShown() && dynamic_cast<QuickReportTabPageContainer*>(tabs));
        QObject::connect(tabWidget, &QTabWidget::tabCloseRequested, [this, tabs, handle](int index) {
            if (IsApplying() || !IsWindow(handle))
                return;
            if (index != tabs->PageSelectionGet())
                tabs->SelectPageByOperator(index);
            if (IsWindow(handle) && index == tabs->PageSelectionGet())
                tabs->CloseButtonByOperator();
        });
        QTabBar* tabBar = tabWidget->tabBar();
        tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(tabBar, &QWidget::customContextMenuRequested, [tabs, tabBar, handle](const QPoint& at) {
            if (!IsWindow(handle))
                return;
            const QPoint screen = tabBar->mapToGlobal(at);
            tabs->RightClickTabByOperator(tabBar->tabAt(at), CPoint(screen.x(), screen.y()));
        });
        widget = tabWidget;
    } else if (auto* scroll = dynamic_cast<CExtScrollContainerWnd*>(&wnd)) {
        auto* area = new ScrollContainerView(*scroll, parent);
        if (CWnd* inner = scroll->GetContainedWnd())
            area->setWidget(Build(*inner, area));
        widget = area;
    } else if (auto* drawn = dynamic_cast<PictureWindow*>(&wnd); drawn && drawn->PaintsOnRequest()) {
        // A control that draws itself shows its own picture and hears the mouse.
        widget = new PictureView(wnd, *drawn, parent);
    } else if (dynamic_cast<CDialog*>(&wnd)) {
        widget = new DialogPanel(*this, wnd, parent);
    } else if (auto* button = dynamic_cast<CButton*>(&wnd)) {
        const UINT type = ButtonType(wnd);
        QAbstractButton* qtButton = nullptr;
        if (button->IsCheckBox())
            qtButton = new QCheckBox(parent);
        else if (button->IsRadioButton())
            qtButton = new QRadioButton(parent);
        else
            qtButton = new QPushButton(parent);
        if (auto* push = dynamic_cast<QPushButton*>(qtButton))
            push->setDefault(type == BS_DEFPUSHBUTTON);
        QObject::connect(qtButton, &QAbstractButton::clicked, [this, self] {
            if (IsApplying() || !IsWindow(self->m_hWnd))
                return;
            static_cast<CButton*>(self)->Click();
            Sync(*self);
        });
        // A right click is the button's own to answer.
        qtButton->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(qtButton, &QWidget::customContextMenuRequested, [this, self](const QPoint& at) {
            if (IsApplying() || !IsWindow(self->m_hWnd))
                return;
            self->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(at.x(), at.y()));
            Sync(*self);
        });
        widget = qtButton;
    } else if (dynamic_cast<CStatic*>(&wnd)) {
        auto* label = new QLabel(parent);
        if (wnd.GetExStyle() & WS_EX_CLIENTEDGE)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        widget = label;
    } else if (dynamic_cast<CEdit*>(&wnd)) {
        if (wnd.GetStyle() & ES_MULTILINE) {
            auto* edit = new QPlainTextEdit(parent);
            QObject::connect(edit, &QPlainTextEdit::textChanged, [this, self, edit] {
                if (!IsApplying() && ParentOf(*self))
                    platform::UserActions::Type(*ParentOf(*self), self->GetDlgCtrlID(),
                                                edit->toPlainText().toUtf8().constData());
            });
            widget = edit;
        } else {
            auto* edit = new QLineEdit(parent);
            if (wnd.GetStyle() & ES_PASSWORD)
                edit->setEchoMode(QLineEdit::Password);
            QObject::connect(edit, &QLineEdit::textEdited, [this, self](const QString& text) {
                if (!IsApplying() && ParentOf(*self))
                    platform::UserActions::Type(*ParentOf(*self), self->GetDlgCtrlID(), text.toUtf8().constData());
            });
            widget = edit;
        }
    } else if (auto* combo = dynamic_cast<CComboBox*>(&wnd)) {
        auto* box = new DropDownComboBox(*combo, [this, self] { Sync(*self); }, parent);
        box->setEditable((wnd.GetStyle() & 0x3) != CBS_DROPDOWNLIST);
        QObject::connect(box, QOverload<int>::of(&QComboBox::activated), [this, combo](int index) {
            if (!IsApplying())
                combo->SelectByOperator(index);
        });
        widget = box;
    } else if (auto* list = dynamic_cast<CListBox*>(&wnd)) {
        auto* listWidget = new QListWidget(parent);
        if (list->IsMultipleSelection()) {
            // Each line keeps its own selection; the model takes the lines the operator leaves selected.
            listWidget->setSelectionMode((list->GetStyle() & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                                               : QAbstractItemView::ExtendedSelection);
            QObject::connect(listWidget, &QListWidget::itemSelectionChanged, [this, list, listWidget] {
                if (IsApplying())
                    return;
                for (int i = 0; i < listWidget->count() && i < list->GetCount(); ++i)
                    if (listWidget->item(i)->isSelected() != (list->GetSel(i) > 0))
                        list->SelectByOperator(i, true);
            });
        } else {
            // The line the operator selects; a line that only becomes the current one (the list's
            // first, as the list takes the focus) is no choice.
            QObject::connect(listWidget, &QListWidget::itemSelectionChanged, [this, list, listWidget] {
                if (IsApplying())
                    return;
                const QList<QListWidgetItem*> selected = listWidget->selectedItems();
                if (!selected.isEmpty())
                    list->SelectByOperator(listWidget->row(selected.front()));
            });
        }
        QObject::connect(listWidget, &QListWidget::itemDoubleClicked, [this, list, listWidget](QListWidgetItem* item) {
            if (!IsApplying())
                list->DoubleClickByOperator(listWidget->row(item));
        });
        // A right click selects the line under it, then asks the list's owner for its menu.
        listWidget->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(listWidget, &QWidget::customContextMenuRequested, [this, list, listWidget](const QPoint& at) {
            if (IsApplying() || !IsWindow(list->m_hWnd))
                return;
            if (const int row = listWidget->row(listWidget->itemAt(at)); row >= 0)
                list->SelectByOperator(row);
            const QPoint global = listWidget->viewport()->mapToGlobal(at);
            list->SendMessage(WM_CONTEXTMENU, WPARAM(list->m_hWnd), MAKELPARAM(WORD(global.x()), WORD(global.y())));
        });
        widget = listWidget;
    } else if (auto* slider = dynamic_cast<CSliderCtrl*>(&wnd)) {
        auto* qtSlider = new QSlider(Qt::Horizontal, parent);
        QObject::connect(qtSlider, &QSlider::sliderMoved, [this, slider](int pos) {
            if (!IsApplying())
                slider->MoveByOperator(pos);
        });
        widget = qtSlider;
    } else if (dynamic_cast<CProgressCtrl*>(&wnd)) {
        widget = new QProgressBar(parent);
    } else if (auto* picture = dynamic_cast<PictureWindow*>(&wnd)) {
        if (auto* bars = dynamic_cast<ScrollBarWindow*>(&wnd))
            widget = new ScrolledPictureView(wnd, *picture, *bars, parent);
        else
            widget = new PictureView(wnd, *picture, parent);
    } else {
        widget = new QWidget(parent);
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        for (CWnd* child : wnd.GetChildren())
            layout->addWidget(Build(*child, widget));
    }
    Register(wnd, widget);
    Sync(wnd);
    return widget;
}

// A top-level window above the others while it is topmost, below them once put at the bottom (as
// far as the window system lets a program stack its windows).
void Renderer::SyncStacking(CWnd& wnd, QWidget& widget)
{
    const bool onTop = wnd.GetExStyle() & WS_EX_TOPMOST;
    if (bool(widget.windowFlags() & Qt::WindowStaysOnTopHint) != onTop) {
        const bool shown = widget.isVisible();
        widget.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
        if (shown)
            widget.show();
    }
    if (wnd.TakeLowerRequest())
        widget.lower();
}

void Renderer::Sync(CWnd& wnd)
{
    QWidget* widget = WidgetOf(&wnd);
    if (!widget)
        return;
    Applying applying(*this);
    // The frame's bars are laid out by the main window.
    if (auto* main = dynamic_cast<MainWindow*>(WidgetOf(wnd.GetParent()))) {
        if (dynamic_cast<CExtControlBar*>(&wnd) || dynamic_cast<CExtStatusControlBar*>(&wnd)) {
            main->Sync();
            return;
        }
    }
    QSignalBlocker blocker(widget);
    // A dialog's menu bar shows as the dialog's menu; its own window takes no room.
    if (dynamic_cast<CExtMenuControlBar*>(&wnd)) {
        widget->setVisible(false);
        return;
    }
    if (!widget->isWindow())
        widget->setVisible(wnd.GetStyle() & WS_VISIBLE);
    else
        SyncStacking(wnd, *widget);
    if (!dynamic_cast<MainWindow*>(widget))
        widget->setEnabled(wnd.IsWindowEnabled());
    const CWnd* tipParent = wnd.GetParent();
    const bool modelTip = tipParent && (wnd.GetStyle() & WS_CHILD) &&
                          (tipParent->AreToolTipsEnabled() || CToolTipCtrl::HasToolFor(wnd));
    if (modelTip)
        widget->setToolTip(Text(platform::AskToolTip(wnd)));
    const auto* placedPanel = dynamic_cast<DialogPanel*>(widget->parentWidget());
    const bool placed = placedPanel && placedPanel->IsPlaced() && (wnd.GetStyle() & WS_CHILD);
    if (placed && widget->geometry() != DialogPanel::ControlRect(wnd))
        widget->setGeometry(DialogPanel::ControlRect(wnd));
    const QString text = Text(WindowText(wnd));
    if (auto* window = dynamic_cast<MainWindow*>(widget)) {
        window->Sync();
    } else if (auto* dialog = dynamic_cast<QDialog*>(widget)) {
        dialog->setWindowTitle(text);
        dialog->setWindowIcon(WindowIcon(wnd));
        ApplyOpacity(wnd, *dialog);
        // The window goes when the model hides it (a bar closed by its own button) and comes back when
        // the model shows it again; its first showing is ShowTopLevel's.
        const bool shown = wnd.GetStyle() & WS_VISIBLE;
        if (!shown && dialog->isVisible())
            dialog->hide();
        else if (shown && !dialog->isVisible() && dialog->property("veltranePlaced").toBool())
            ShowTopLevel(wnd);
        // PictureView has no meta-object of its own, so findChild<PictureView*> would take any widget.
        for (QWidget* child : dialog->findChildren<QWidget*>())
            if (auto* picture = dynamic_cast<PictureView*>(child))
                picture->update();
        for (CWnd* child : wnd.GetChildren())
            Sync(*child);
    } else if (auto* panel = dynamic_cast<DialogPanel*>(widget)) {
        for (CWnd* child : wnd.GetChildren())
            if (!WidgetOf(child))
                return panel->Layout(*this);
        for (CWnd* child : wnd.GetChildren())
            Sync(*child);
    } else if (auto* box = dynamic_cast<QGroupBox*>(widget)) {
        box->setTitle(text);
    } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        if (const auto* model = dynamic_cast<const CButton*>(&wnd))
            ShowButtonPicture(*button, *model);
        // A picture button shows only its picture, and its text as its tool tip.
        const bool picture = (wnd.GetStyle() & (BS_ICON | BS_BITMAP)) && !button->icon().isNull();
        button->setText(picture ? QString() : text);
        if (picture && !modelTip)
            button->setToolTip(text);
        if (button->isCheckable() || dynamic_cast<QCheckBox*>(button) || dynamic_cast<QRadioButton*>(button)) {
            button->setCheckable(true);
            button->setChecked(static_cast<CButton&>(wnd).GetCheck() == BST_CHECKED);
        }
    } else if (auto* picture = dynamic_cast<BKWImageControl*>(&wnd); picture && dynamic_cast<QLabel*>(widget)) {
        ShowPicture(*static_cast<QLabel*>(widget), *picture);
    } else if (auto* icon = IconOf(wnd); icon && dynamic_cast<QLabel*>(widget)) {
        ShowIcon(*static_cast<QLabel*>(widget), *icon);
    } else if (auto* label = dynamic_cast<QLabel*>(widget)) {
        label->setText(text);
        ApplyStaticColors(*label, wnd);
    } else if (auto* line = dynamic_cast<QLineEdit*>(widget)) {
        if (line->text() != text)
            line->setText(text);
        line->setReadOnly(wnd.GetStyle() & ES_READONLY);
    } else if (auto* plain = dynamic_cast<QPlainTextEdit*>(widget)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto* box = dynamic_cast<QComboBox*>(widget)) {
        auto& combo = static_cast<CComboBox&>(wnd);
        box->clear();
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString item;
            combo.GetLBText(i, item);
            box->addItem(Text(item));
        }
        box->setCurrentIndex(combo.GetCurSel());
        if (box->isEditable() && combo.GetCurSel() < 0)
            box->setEditText(text);
    } else if (auto* listWidget = dynamic_cast<QListWidget*>(widget)) {
        auto& list = static_cast<CListBox&>(wnd);
        listWidget->clear();
        for (int i = 0; i < list.GetCount(); ++i) {
            CString item;
            list.GetText(i, item);
            listWidget->addItem(Text(item));
            if (list.IsMultipleSelection())
                listWidget->item(i)->setSelected(list.GetSel(i) > 0);
        }
        if (!list.IsMultipleSelection())
            listWidget->setCurrentRow(list.GetCurSel());
    } else if (auto* tabWidget = dynamic_cast<QTabWidget*>(widget)) {
        auto& tabs = static_cast<CExtTabPageContainerWnd&>(wnd);
        tabWidget->setTabPosition(tabs.OrientationGet() == CExtTabPageContainerWnd::OrientBottom ? QTabWidget::South
                                  : tabs.OrientationGet() == CExtTabPageContainerWnd::OrientRight ? QTabWidget::East
                                  : tabs.OrientationGet() == CExtTabPageContainerWnd::OrientLeft  ? QTabWidget::West
                                                                                                   : QTabWidget::North);
        for (int i = 0; i < tabs.PageGetCount(); ++i) {
            CWnd* page = tabs.PageHwndGet(i);
            QWidget* pageWidget = WidgetOf(page);
            if (!pageWidget || pageWidget->isWindow())
                pageWidget = Build(*page, tabWidget);
            if (tabWidget->indexOf(pageWidget) != i) {
                tabWidget->removeTab(std::max(tabWidget->indexOf(pageWidget), -1));
                tabWidget->insertTab(i, pageWidget, ResourceIcon(tabs.PageIconGet(i)), Text(tabs.PageTextGet(i)));
            }
            tabWidget->setTabText(i, Text(tabs.PageTextGet(i)));
            // The stack shows its current page alone; a page left shown behind it would lie over it.
            pageWidget->setVisible(i == tabs.PageSelectionGet());
        }
        while (tabWidget->count() > tabs.PageGetCount())
            tabWidget->removeTab(tabWidget->count() - 1);
        if (tabs.PageSelectionGet() >= 0)
            tabWidget->setCurrentIndex(tabs.PageSelectionGet());
        if (tabs.IsSelectionBold())
            tabWidget->setStyleSheet("QTabBar::tab:selected { font-weight: bold; }");
    } else if (auto* tree = dynamic_cast<TreeView*>(widget)) {
        tree->Sync();
    } else if (auto* grid = dynamic_cast<GridView*>(widget)) {
        grid->Sync();
    } else if (auto* list = dynamic_cast<ListView*>(widget)) {
        list->Sync();
    } else if (auto* browser = dynamic_cast<BrowserView*>(widget)) {
        browser->Sync();
    } else if (auto* gl = dynamic_cast<GLView*>(widget)) {
        gl->update();
    } else if (auto* slider = dynamic_cast<QSlider*>(widget)) {
        auto& model = static_cast<CSliderCtrl&>(wnd);
        slider->setRange(model.GetRangeMin(), model.GetRangeMax());
        slider->setValue(model.GetPos());
    } else if (auto* progress = dynamic_cast<QProgressBar*>(widget)) {
        auto& model = static_cast<CProgressCtrl&>(wnd);
        int lower = 0, upper = 100;
        model.GetRange(lower, upper);
        progress->setRange(lower, upper);
        progress->setValue(model.GetPos());
    } else if (auto* picture = dynamic_cast<PictureView*>(widget)) {
        if (!placed && (wnd.GetStyle() & WS_CHILD))
            picture->FollowWindowSize();
        picture->update();
    } else if (auto* scrolled = dynamic_cast<ScrolledPictureView*>(widget)) {
        scrolled->Sync();
    }
}

void Renderer::FillMenu(QMenu& menu, const CMenu& model, CWnd* owner, bool sendCommands)
{
    menu.clear();
    menu.setToolTipsVisible(CExtPopupMenuWnd::g_bMenuShowCoolTips);
    for (int i = 0; i < model.GetMenuItemCount(); ++i) {
        CString text;
        model.GetMenuString(UINT(i), text, MF_BYPOSITION);
        const UINT state = model.GetMenuState(UINT(i), MF_BYPOSITION);
        if (CMenu* popup = model.GetSubMenu(i)) {
            QMenu* sub = menu.addMenu(MenuText(text));
            QObject::connect(sub, &QMenu::aboutToShow, [sub, popup, owner, sendCommands] {
                if (owner && IsWindow(owner->m_hWnd))
                    owner->SendMessage(WM_INITMENUPOPUP, WPARAM(popup->GetSafeHmenu()), 0);
                FillMenu(*sub, *popup, owner, sendCommands);
            });
            FillMenu(*sub, *popup, owner, sendCommands);
            continue;
        }
        if (state & MF_SEPARATOR) {
            menu.addSeparator();
            continue;
        }
        const UINT id = model.GetMenuItemID(i);
        QAction* action = menu.addAction(MenuText(text));
        action->setData(id);
        if (const CExtCmdItem* command = CExtCmdManager::Get().CmdGetPtr(AfxGetAppName(), id);
            command && !command->m_sTipTool.IsEmpty())
            action->setToolTip(Text(command->m_sTipTool));
        action->setEnabled(!(state & (MF_GRAYED | MF_DISABLED)));
        if (state & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if (sendCommands)
            QObject::connect(action, &QAction::triggered, [owner, id] {
                if (owner && IsWindow(owner->m_hWnd))
                    owner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0);
            });
    }
}

} // namespace gui
