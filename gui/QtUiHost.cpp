/*
 * Serves the model's requests to the operator with Qt widgets. While it lives, the host stands
 * installed as the platform's UiHost, and the constructor also sets the runners for drags, screen
 * grabs and beeps; the destructor takes all of these back. Qt's own dialogs pass through
 * RunQtModal, which waits in the model's event loop instead of QDialog::exec, while the model's
 * dialogs are built and shown by the renderer and waited for in that same loop. The choosers work
 * on the caller's request in place and write to it only after the operator has accepted, so a
 * cancelled chooser leaves it as it was.
 */
#include "gui/QtUiHost.h"
#include "gui/DesktopWindows.h"
#include "gui/MainWindow.h"
#include "gui/QtText.h"

#include "platform/loop/EventLoop.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/ScreenGrab.h"
#include "platform/ui/WinSystem.h"

#include <algorithm>
#include <optional>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPixmap>
#include <QColorDialog>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QDialog>
#include <QWindow>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QPixmap>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QHeaderView>
#include <QTimer>
#include <QTreeView>

namespace gui {

namespace {


// Runs a Qt dialog as a modal window inside the model's loop, so that timers and sockets go on.
int RunQtModal(QDialog& dialog)
{
    const platform::UiHost::ModalRun modal;
    dialog.setWindowModality(Qt::ApplicationModal);
    // It stays in front of the window it was asked from.
    if (QWidget* owner = QApplication::activeWindow(); owner && owner != &dialog && owner->windowHandle()) {
        // Asking for winId() creates the native window now; before that a dialog not yet shown has
        // no windowHandle(), and the transient parent could not be set ahead of the first show.
        dialog.winId();
        if (QWindow* native = dialog.windowHandle())
            native->setTransientParent(owner->windowHandle());
    }
    // QDialog emits finished for accept, reject and the close box alike, so this one flag ends the
    // wait whichever way the dialog goes.
    bool done = false;
    QObject::connect(&dialog, &QDialog::finished, [&done](int) { done = true; });
    // Unlike exec(), show() returns at once; the waiting is left to RunUntil below.
    dialog.show();
    platform::EventLoop::Get().RunUntil([&] { return done; });
    return dialog.result();
}

// A filter as the file dialog lists it: the description, with its patterns in brackets once.
QString NameFilter(const CString& description, const CString& patterns)
{
    // Example: "Plans (*.dov;*.bak)" with the patterns "*.dov;*.bak". The patterns become "*.dov
    // *.bak", the closing bracket's content normalises to the same text and is cut off, and the
    // result is "Plans (*.dov *.bak)". Qt reads the patterns from the last brackets, separated by
    // spaces. Brackets holding anything else stay: "Plans (old)" with "*.dov" gives "Plans (old)
    // (*.dov)".
    QString text = Text(description).trimmed();
    const QString wanted = Text(patterns).replace(';', ' ').simplified();
    if (const qsizetype open = text.lastIndexOf('(');
        open >= 0 && text.endsWith(')') &&
        text.mid(open + 1, text.size() - open - 2).replace(';', ' ').simplified() == wanted)
        text = text.left(open).trimmed();
    return text + " (" + wanted + ")";
}

// Files listed with their size, type and date, each column as wide as its heading and entries; once
// the folder is read the dialog widens, within the screen, by what its columns lack.
void ListWithAllColumns(QFileDialog& dialog)
{
    dialog.setViewMode(QFileDialog::Detail);
    // The lambda holds the dialog by reference; both the timers and the connection below name the
    // dialog as their context, so no call comes after it is gone.
    const auto fit = [&dialog] {
        // This finds a child by the name Qt's own dialog gives it. A native dialog has no such
        // child, which is why the caller turns the native one off first; if nothing is found, the
        // columns stay as they are.
        QTreeView* list = dialog.findChild<QTreeView*>("treeView");
        const QScreen* screen = dialog.screen();
        if (!list || !screen)
            return;
        QHeaderView& header = *list->header();
        const QAbstractItemView& entries = *list; // the width its entries take, public here
        // Columns only widen: one now 100 wide, with a heading of 80 and entries of 240, becomes
        // 240.
        for (int c = 0; c < header.count(); ++c)
            if (!header.isSectionHidden(c))
                header.resizeSection(
                    c, std::max({header.sectionSize(c), header.sectionSizeHint(c), entries.sizeHintForColumn(c)}));
        // With columns of 700 in a viewport of 560, 140 is lacking, so a dialog 800 wide grows to
        // 940 or to the screen's width, whichever is less. A negative lack leaves the size alone,
        // so the dialog does not shrink when a later folder needs less.
        const int lack = header.length() - list->viewport()->width();
        if (lack > 0)
            dialog.resize(std::min(dialog.width() + lack, screen->availableGeometry().width()), dialog.height());
    };
    // The delay of zero puts the first fit into the event loop, which turns only once RunQtModal
    // waits, after the dialog has been shown.
    QTimer::singleShot(0, &dialog, fit);
    // The folder's entries arrive from the model's own thread.
    if (auto* files = dialog.findChild<QFileSystemModel*>())
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog,
                         [&dialog, fit](const QString&) { QTimer::singleShot(0, &dialog, fit); });
}

// A drag of the model's data under its format, offered as a MIME type of ours; text is offered to other
// programs as plain text too.
DWORD RunDrag(const platform::DragRequest& request)
{
    QWidget* source = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    if (!source)
        return DROPEFFECT_NONE;
    // The drag takes ownership of this object in setMimeData below; there is no return in between
    // that would leak it.
    auto* data = new QMimeData;
    const QByteArray bytes(reinterpret_cast<const char*>(request.data.data()), qsizetype(request.data.size()));
    data->setData("application/x-veltrane-" + Text(request.format), bytes);
    if (request.format == "CF_TEXT") {
        // CF_TEXT ends at its first null, and the block may be longer than the text: "abc", a null
        // and two more bytes give "abc". Without a null the whole block is text.
        const qsizetype end = bytes.indexOf('\0');
        data->setText(QString::fromLocal8Bit(end < 0 ? bytes : bytes.left(end)));
    }
    QDrag drag(source);
    drag.setMimeData(data);
    Qt::DropActions allowed;
    if (request.allowedEffects & DROPEFFECT_COPY)
        allowed |= Qt::CopyAction;
    if (request.allowedEffects & DROPEFFECT_MOVE)
        allowed |= Qt::MoveAction;
    if (request.allowedEffects & DROPEFFECT_LINK)
        allowed |= Qt::LinkAction;
    // exec returns when the drag is over, with the one action that was carried out; a refused or
    // cancelled drop falls to the default.
    switch (drag.exec(allowed)) {
    case Qt::CopyAction: return DROPEFFECT_COPY;
    case Qt::MoveAction: return DROPEFFECT_MOVE;
    case Qt::LinkAction: return DROPEFFECT_LINK;
    default: return DROPEFFECT_NONE;
    }
}

} // namespace

namespace
{
// The primary screen as the window system shows it; the offscreen platform has no screen to read.
bool GrabScreen(platform::ScreenPicture& picture)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::platformName() == "offscreen")
        return false;
    // The loop below reads each row as 32-bit QRgb values, which holds only after this conversion.
    const QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(size_t(picture.width) * size_t(picture.height));
    // Rows are stored top to bottom without gaps: in a picture 1920 wide, pixel (5, 2) lands at 2
    // * 1920 + 5 = 3845. The mask clears the unused top byte, so 0xFF336699 is stored as
    // 0x00336699.
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)] = row[x] & 0xFFFFFFu;
    }
    return true;
}

} // namespace

// The renderer and the screen lines are declared before m_previous, so they are already built when
// Install makes this host reachable. Keep that order of members.
QtUiHost::QtUiHost() : m_previous(Install(this))
{
    platform::DragDrop::SetRunner(&RunDrag);
    platform::ScreenGrab::SetGrabber(&GrabScreen);
    platform::SetBeepPlayer([](UINT) { QApplication::beep(); });
    // This is the screen less its panels and task bars, measured once here; GetScreenSize gives
    // the whole screen instead.
    if (const QScreen* screen = QApplication::primaryScreen())
        platform::SetWorkAreaSize(SIZE{screen->availableGeometry().width(), screen->availableGeometry().height()});
}

// The hooks and the former host are put back before the renderer is destroyed, as members go after
// this body. Hosts that nest must end in reverse order, since each restores the one it found.
QtUiHost::~QtUiHost()
{
    platform::ScreenGrab::SetGrabber({});
    platform::SetBeepPlayer({});
    platform::DragDrop::SetRunner({});
    Install(m_previous);
}

int QtUiHost::MessageBox(const platform::MessageBoxRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(Text(request.caption));
    box.setText(Text(request.text));
    // The icon is a number within the masked bits, not a set of flags: MB_ICONEXCLAMATION (0x30)
    // contains the bits of both MB_ICONERROR (0x10) and MB_ICONQUESTION (0x20). Hence the
    // comparisons for equality.
    const UINT icon = request.type & MB_ICONMASK;
    box.setIcon(icon == MB_ICONERROR ? QMessageBox::Critical
                : icon == MB_ICONQUESTION ? QMessageBox::Question
                : icon == MB_ICONEXCLAMATION ? QMessageBox::Warning
                : icon ? QMessageBox::Information : QMessageBox::NoIcon);
    // Pairs each button, owned by the box, with the id the model expects back.
    std::vector<std::pair<QPushButton*, int>> buttons;
    auto add = [&](const char* text, int id, QMessageBox::ButtonRole role) {
        buttons.emplace_back(box.addButton(text, role), id);
    };
    switch (request.type & MB_TYPEMASK) {
    case MB_OKCANCEL: add("OK", IDOK, QMessageBox::AcceptRole); add("Cancel", IDCANCEL, QMessageBox::RejectRole); break;
    case MB_YESNO: add("Yes", IDYES, QMessageBox::YesRole); add("No", IDNO, QMessageBox::NoRole); break;
    case MB_YESNOCANCEL:
        add("Yes", IDYES, QMessageBox::YesRole);
        add("No", IDNO, QMessageBox::NoRole);
        add("Cancel", IDCANCEL, QMessageBox::RejectRole);
        break;
    case MB_RETRYCANCEL: add("Retry", IDRETRY, QMessageBox::AcceptRole); add("Cancel", IDCANCEL, QMessageBox::RejectRole); break;
    // MB_OK and any type without a case of its own get a single OK.
    default: add("OK", IDOK, QMessageBox::AcceptRole); break;
    }
    RunQtModal(box);
    // With buttons added by hand the dialog's result is no usable id, so the clicked button is
    // looked up instead. Escape counts as a click on the button Qt takes for escape, such as
    // Cancel. If no button was recorded, a box with one button answers with that button's id and
    // any other with IDCANCEL.
    for (const auto& [button, id] : buttons)
        if (box.clickedButton() == button)
            return id;
    return buttons.size() == 1 ? buttons.front().second : IDCANCEL;
}

void QtUiHost::RunModal(CDialog& dialog)
{
    const ModalRun modal;
    QWidget* widget = m_renderer.TopLevelFor(dialog);
    // A main window that stays enabled under the dialog (the modal override during a plan) stays usable,
    // and so do its floating bars that the modal state leaves enabled; its other parts are disabled.
    CWnd* owner = dialog.GetParent() ? dialog.GetParent()->GetTopLevelParent() : nullptr;
    // Stays null when the owner has no widget or is not a main window; then only the owner's own
    // enabled state counts.
    const auto* main = owner ? dynamic_cast<MainWindow*>(m_renderer.WidgetOf(owner)) : nullptr;
    const bool ownerUsable = owner && (owner->IsWindowEnabled() || (main && main->HasUsableFloatingBar()));
    // Set before the dialog is shown, because Qt applies a change of modality to a visible window
    // only after it is hidden and shown again. A dialog without an owner blocks the whole
    // application.
    widget->setWindowModality(ownerUsable ? Qt::NonModal : Qt::ApplicationModal);
    m_renderer.ShowTopLevel(dialog);
    widget->activateWindow();
    // The wait also ends when the model destroys the window without ending the dialog. The CDialog
    // object itself must outlive this call, as the condition reads it on each check.
    platform::EventLoop::Get().RunUntil([&] { return dialog.HasEnded() || !IsWindow(dialog.m_hWnd); });
    // The widget is looked up again because destroying the window during the loop makes the
    // renderer drop and delete it; the pointer from above may then be stale. A surviving widget is
    // only hidden, and TopLevelFor returns it for the next run.
    if (QWidget* shown = m_renderer.WidgetOf(&dialog)) {
        // Marks the hiding as the model's doing, so that handlers which ask IsApplying() do not
        // take it for an act of the operator.
        Applying applying(m_renderer);
        shown->hide();
    }
}

bool QtUiHost::ChooseFile(platform::FileDialogRequest& request)
{
    QFileDialog dialog(nullptr, Text(request.title), Text(request.initialDir), QString());
    // Comes before ListWithAllColumns, which needs the child widgets of Qt's own dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? (request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile)
                                    : QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& [description, patterns] : request.filters)
        filters << NameFilter(description, patterns);
    dialog.setNameFilters(filters);
    ListWithAllColumns(dialog);
    if (!request.defaultExt.IsEmpty())
        dialog.setDefaultSuffix(Text(request.defaultExt));
    // A name with wildcards ("*.dov") only says which files to list, as on the system: it is no name
    // to save under.
    if (const QString name = Text(request.fileName); !name.isEmpty() && !name.contains('*') && !name.contains('?'))
        dialog.selectFile(name);
    if (RunQtModal(dialog) != QDialog::Accepted)
        return false;
    // Cleared only now, so that paths already in the request survive a cancel.
    request.paths.clear();
    for (const QString& path : dialog.selectedFiles())
        request.paths.emplace_back(path.toUtf8().constData());
    return !request.paths.empty();
}

bool QtUiHost::ChooseFolder(platform::FolderRequest& request)
{
    QFileDialog dialog(nullptr, Text(request.title), Text(request.initialFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Qt heeds this option only in the Directory mode set above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (RunQtModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    request.folder = dialog.selectedFiles().front().toUtf8().constData();
    return true;
}

bool QtUiHost::ChooseColor(platform::ColorRequest& request)
{
    // The components are passed one by one because the byte orders differ: orange (255, 128, 0) is
    // 0x000080FF as a COLORREF but 0xFFFF8000 as a QRgb.
    QColorDialog dialog(QColor(GetRValue(request.color), GetGValue(request.color), GetBValue(request.color)));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (RunQtModal(dialog) != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    request.color = RGB(chosen.red(), chosen.green(), chosen.blue());
    return true;
}

bool QtUiHost::ChooseFont(platform::FontRequest& request)
{
    QFont initial(QString::fromUtf8(request.font.lfFaceName));
    // The request counts in tenths of a point: 105 is 10.5 points here and becomes 105 again at
    // the end. Zero or less keeps Qt's default size.
    if (request.pointSize > 0)
        initial.setPointSizeF(request.pointSize / 10.0);
    // Only bold or not bold is carried over: 600 shows as regular and is returned as 400, 900
    // shows as bold and is returned as 700.
    initial.setBold(request.font.lfWeight >= 700);
    initial.setItalic(request.font.lfItalic != 0);
    initial.setUnderline(request.font.lfUnderline != 0);
    initial.setStrikeOut(request.font.lfStrikeOut != 0);
    QFontDialog dialog(initial);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (RunQtModal(dialog) != QDialog::Accepted)
        return false;
    const QFont chosen = dialog.selectedFont();
    const QByteArray face = chosen.family().toUtf8();
    // snprintf cuts a longer family name to the field and ends it with a null.
    std::snprintf(request.font.lfFaceName, sizeof(request.font.lfFaceName), "%s", face.constData());
    request.font.lfWeight = chosen.bold() ? 700 : 400;
    request.font.lfItalic = chosen.italic();
    request.font.lfUnderline = chosen.underline();
    request.font.lfStrikeOut = chosen.strikeOut();
    request.pointSize = int(chosen.pointSizeF() * 10);
    return true;
}

namespace {
// Where the operator's current press happened, if one is being handled. OperatorPress fills it and
// TrackPopupMenu uses it up.
std::optional<QPoint> g_pressAt;
}

// There is one place, not a stack: a second press inside the first replaces it, and the end of
// either empties it.
QtUiHost::OperatorPress::OperatorPress(QPoint global) { g_pressAt = global; }

QtUiHost::OperatorPress::~OperatorPress() { g_pressAt.reset(); }

UINT QtUiHost::TrackPopupMenu(const platform::PopupMenuRequest& request)
{
    if (!request.menu)
        return 0;
    QMenu menu;
    // The false keeps the entries from sending WM_COMMAND themselves; the caller gets the chosen
    // id as the return value instead.
    Renderer::FillMenu(menu, *request.menu, request.owner, false);
    const QPoint at = g_pressAt ? *g_pressAt : QPoint(request.point.x, request.point.y);
    // Emptied before the menu opens, so only the first popup of a press appears at the pointer; a
    // further one uses the point in its request.
    g_pressAt.reset();
    const ModalRun modal;
    QAction* chosen = menu.exec(at);
    // Zero stands for a menu dismissed without a choice, as it does for a request without a menu.
    return chosen ? chosen->data().toUInt() : 0;
}

namespace {
class QtProgress : public platform::ProgressView {
public:
    explicit QtProgress(const platform::ProgressRequest& request) : m_dialog(Text(request.title), "Stop", 0, 100)
    {
        m_dialog.setWindowModality(Qt::ApplicationModal);
        // Without this Qt holds the dialog back until it expects the work to take some seconds.
        m_dialog.setMinimumDuration(0);
        if (request.onStop)
            QObject::connect(&m_dialog, &QProgressDialog::canceled, request.onStop);
        else
            m_dialog.setCancelButton(nullptr);
        m_dialog.show();
    }
    void SetText(const CString& text) override { m_dialog.setLabelText(Text(text)); }
    void SetProgress(long long done, long long total) override
    {
        // Progress is scaled to thousandths, since long long counts may not fit Qt's int:
        // 3,000,000,000 of 4,000,000,000 shows as 750. An unknown total gives the range 0 to 0,
        // which Qt draws as a busy bar. The maximum goes first, so that the value is within range.
        m_dialog.setMaximum(total > 0 ? 1000 : 0);
        // On a modal progress dialog setValue also processes events, so onStop may run from inside
        // this call. Reaching 1000 makes the dialog reset and hide itself, which is Qt's default.
        m_dialog.setValue(total > 0 ? int(done * 1000 / total) : 0);
    }

private:
    QProgressDialog m_dialog;
};
} // namespace

std::unique_ptr<platform::ProgressView> QtUiHost::OpenProgress(const platform::ProgressRequest& request)
{
    return std::make_unique<QtProgress>(request);
}

void QtUiHost::ShowWaitCursor(bool on)
{
    // Qt stacks override cursors, so each call with true needs its own call with false before the
    // normal cursor returns.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUiHost::OnWindowChanged(CWnd& wnd, platform::WindowChange change) { m_renderer.OnWindowChanged(wnd, change); }

bool QtUiHost::SetClipboardImage(const std::string& png)
{
    QClipboard* clipboard = QApplication::clipboard();
    // Data that does not decode as PNG leaves the clipboard untouched and skips the base class;
    // otherwise the base class's answer is returned.
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size()), "PNG");
    if (!clipboard || image.isNull())
        return false;
    clipboard->setImage(image);
    return UiHost::SetClipboardImage(png);
}

CSize QtUiHost::GetScreenSize() const
{
    const QScreen* screen = QApplication::primaryScreen();
    // The fixed size serves only when there is no screen at all.
    return screen ? CSize(screen->size().width(), screen->size().height()) : CSize(1280, 1024);
}

// A scrolled widget's client area is its viewport, as a list's or tree's is on the system.
bool QtUiHost::GetClientOrigin(const CWnd& wnd, CPoint& origin) const
{
    QWidget* widget = m_renderer.WidgetOf(&wnd);
    if (!widget || !widget->isVisible())
        return false;
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(widget))
        widget = scrolled->viewport();
    // A dialog's client area is its panel, below its menu bar.
    if (qobject_cast<QDialog*>(widget))
        if (auto* area = widget->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly); area && area->widget())
            widget = area->widget();
    // Measured on the innermost widget picked above. The panel of a scrolled dialog moves with its
    // scroll bars, so its origin may lie above or left of the visible part.
    const QPoint at = widget->mapToGlobal(QPoint(0, 0));
    origin = CPoint(at.x(), at.y());
    return true;
}

bool QtUiHost::ActivateTopLevelWindow(const CString& title)
{
    return UiHost::ActivateTopLevelWindow(title) || ActivateDesktopWindow(Text(title));
}

bool QtUiHost::CaptureWindow(const CWnd& wnd, int& width, int& height, std::vector<DWORD>& pixels) const
{
    QWidget* widget = m_renderer.WidgetOf(&wnd);
    if (!widget || !widget->isVisible())
        return false;
    // grab() renders the widget itself, so other windows lying over it do not show in the picture.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    width = image.width();
    height = image.height();
    pixels.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = DWORD(row[x] & 0xFFFFFFu);
    }
    // A widget without any area yields no pixels and counts as a failure, although width and
    // height have been written by then.
    return !pixels.empty();
}

} // namespace gui
