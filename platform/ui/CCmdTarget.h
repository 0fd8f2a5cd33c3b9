#pragma once
// The framework's command target. Its message map is built at run time: a class registers its
// handlers by id in its constructor (or in OnInitDialog), for example
//     MapCommand(IDC_REVERSE, &CircleDialog::OnReverse);
//     MapControl(BN_CLICKED, IDC_DRAW, &CircleDialog::OnDrawArrow);
//     MapNotify(TVN_ITEMEXPANDING, IDC_TREE, &DTree::OnItemExpanding);
//     MapUpdate(ID_VIEW_GRID, &CMainFrame::OnUpdateViewGrid);
// A handler registered later wins, so a derived class overrides the handlers of its bases.
#include "platform/core/CObject.h"
#include "platform/ui/MessageMap.h"

#include <memory>
#include <type_traits>

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    ~CCmdTarget() override;

    // A command or control notification (code CN_COMMAND, or the control's code) or, with code
    // CN_UPDATE_COMMAND_UI, an update pass whose extra is the CCmdUI. With handlerInfo set it only
    // tells whether a handler exists. True when handled.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, void* handlerInfo);
    // The id of the command whose handler runs now (the innermost one); 0 outside any.
    static UINT GetCurrentCommand();
    // A WM_NOTIFY record from control id; true when handled.
    virtual BOOL OnNotifyMsg(UINT id, UINT code, NMHDR* header, LRESULT* result);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    template <class T>
    void MapCommand(UINT id, void (T::*handler)())
    {
        Handlers().AddCommand(0, id, id, [self = Self<T>(), handler](UINT) { return (self->*handler)(), true; });
    }
    void MapCommand(UINT id, std::function<void()> handler)
    {
        Handlers().AddCommand(0, id, id, [handler = std::move(handler)](UINT) { return handler(), true; });
    }
    template <class T>
    void MapCommandRange(UINT first, UINT last, void (T::*handler)(UINT))
    {
        Handlers().AddCommand(0, first, last, [self = Self<T>(), handler](UINT id) { return (self->*handler)(id), true; });
    }
    // The handler's false passes the command on.
    template <class T>
    void MapCommandEx(UINT id, BOOL (T::*handler)(UINT))
    {
        Handlers().AddCommand(0, id, id, [self = Self<T>(), handler](UINT i) { return (self->*handler)(i) != FALSE; });
    }
    template <class T>
    void MapUpdate(UINT id, void (T::*handler)(CCmdUI*))
    {
        Handlers().AddUpdate(id, id, [self = Self<T>(), handler](CCmdUI* ui) { (self->*handler)(ui); });
    }
    template <class T>
    void MapUpdateRange(UINT first, UINT last, void (T::*handler)(CCmdUI*))
    {
        Handlers().AddUpdate(first, last, [self = Self<T>(), handler](CCmdUI* ui) { (self->*handler)(ui); });
    }
    // A control's WM_COMMAND notification (BN_CLICKED, EN_CHANGE, CBN_SELCHANGE, LBN_DBLCLK ...).
    template <class T>
    void MapControl(UINT code, UINT id, void (T::*handler)())
    {
        Handlers().AddCommand(code, id, id, [self = Self<T>(), handler](UINT) { return (self->*handler)(), true; });
    }
    void MapControl(UINT code, UINT id, std::function<void()> handler)
    {
        Handlers().AddCommand(code, id, id, [handler = std::move(handler)](UINT) { return handler(), true; });
    }
    template <class T>
    void MapControlRange(UINT code, UINT first, UINT last, void (T::*handler)(UINT))
    {
        Handlers().AddCommand(code, first, last,
                              [self = Self<T>(), handler](UINT id) { return (self->*handler)(id), true; });
    }
    // A control's WM_NOTIFY (TVN_SELCHANGED, LVN_ITEMCHANGED, NM_DBLCLK, UDN_DELTAPOS ...).
    template <class T>
    void MapNotify(UINT code, UINT id, void (T::*handler)(NMHDR*, LRESULT*))
    {
        Handlers().AddNotify(code, id, id, [self = Self<T>(), handler](UINT, NMHDR* header, LRESULT* result) {
            return (self->*handler)(header, result), true;
        });
    }
    void MapNotify(UINT code, UINT id, std::function<void(NMHDR*, LRESULT*)> handler)
    {
        Handlers().AddNotify(code, id, id, [handler = std::move(handler)](UINT, NMHDR* header, LRESULT* result) {
            return handler(header, result), true;
        });
    }
    template <class T>
    void MapNotifyRange(UINT code, UINT first, UINT last, void (T::*handler)(UINT, NMHDR*, LRESULT*))
    {
        Handlers().AddNotify(code, first, last, [self = Self<T>(), handler](UINT id, NMHDR* header, LRESULT* result) {
            return (self->*handler)(id, header, result), true;
        });
    }
    // A window message, typically a private one (WM_USER + n, WM_APP + n).
    template <class T>
    void MapMessage(UINT message, LRESULT (T::*handler)(WPARAM, LPARAM))
    {
        Handlers().AddMessage(message, [self = Self<T>(), handler](WPARAM w, LPARAM l) { return (self->*handler)(w, l); });
    }
    void MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler)
    {
        Handlers().AddMessage(message, std::move(handler));
    }
    // A control's own handling of its notifications to its parent; the parent no longer sees them.
    template <class T>
    void MapReflectNotify(UINT code, void (T::*handler)(NMHDR*, LRESULT*))
    {
        Handlers().AddReflectedNotify(code, [self = Self<T>(), handler](UINT, NMHDR* header, LRESULT* result) {
            return (self->*handler)(header, result), true;
        });
    }
    // As above; the handler's false lets the parent see the notification too.
    template <class T>
    void MapReflectNotifyEx(UINT code, BOOL (T::*handler)(NMHDR*, LRESULT*))
    {
        Handlers().AddReflectedNotify(code, [self = Self<T>(), handler](UINT, NMHDR* header, LRESULT* result) {
            return (self->*handler)(header, result) != FALSE;
        });
    }
    template <class T>
    void MapReflectControl(UINT code, void (T::*handler)())
    {
        Handlers().AddReflectedCommand(code, [self = Self<T>(), handler](UINT) { return (self->*handler)(), true; });
    }

protected:
    platform::MessageMap& Handlers();
    const platform::MessageMap* FindHandlers() const { return m_handlers.get(); }

private:
    template <class T>
    T* Self()
    {
        static_assert(std::is_base_of_v<CCmdTarget, T>, "handlers are members of the registering class");
        return static_cast<T*>(this);
    }

    std::unique_ptr<platform::MessageMap> m_handlers;
};
