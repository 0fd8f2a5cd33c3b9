#pragma once
// Dialog resources: a dialog's caption, size and controls in their order (the tab order), with
// their ids, texts, styles and the group boxes they sit in. A translation unit registers the
// templates of its dialogs once, each by the function that makes it, for example
//     static const platform::DialogRegistration circleDialog([] {
//         return platform::DialogTemplate(235, "Circle")
//             .Static(5103, "Collection:")
//             .Edit(4315)
//             .Group("Plane Normal Vector").Button(4208, "Projected Angles").Check(4136, "Draw").EndGroup()
//             .DefButton(IDOK, "Update")
//             .Button(IDCANCEL, "Close");
//     });
// and CDialog makes the window and its controls from it. The templates are made when a dialog is
// first looked up, not when the program starts. Without a rectangle a control is laid
// out under the previous one. Radio buttons that follow each other form one group.
#include "platform/core/CString.h"
#include "platform/ui/WinStyles.h"

#include <vector>

class CWnd;

namespace platform {

enum class ControlKind {
    Static,
    GroupBox,
    PushButton,
    CheckBox,
    RadioButton,
    Edit,
    ComboBox,
    ListBox,
    ListView,
    TreeView,
    Tab,
    Slider,
    Spin,
    Progress,
    Custom,
};

struct ControlTemplate {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    CString text;
    DWORD style = 0;
    DWORD exStyle = 0;
    CRect rect;
    std::vector<CString> items; // initial entries of combo and list boxes
    int groupBox = -1;          // index of the group box the control sits in
};

class DialogTemplate {
public:
    explicit DialogTemplate(UINT id = 0, const CString& caption = "", CRect rect = CRect(0, 0, 400, 300));

    DialogTemplate& WithStyle(DWORD style, DWORD exStyle = 0);
    DialogTemplate& WithFont(const CString& face, int pointSize);

    DialogTemplate& Static(int id, const CString& text, DWORD style = 0, CRect rect = {});
    DialogTemplate& Edit(int id, DWORD style = 0, CRect rect = {});
    DialogTemplate& Button(int id, const CString& text, DWORD style = 0, CRect rect = {});
    DialogTemplate& DefButton(int id, const CString& text, DWORD style = 0, CRect rect = {});
    // An automatic check box unless the style names another button type (BS_CHECKBOX, BS_3STATE).
    DialogTemplate& Check(int id, const CString& text, DWORD style = 0, CRect rect = {});
    DialogTemplate& Radio(int id, const CString& text, DWORD style = 0, CRect rect = {});
    DialogTemplate& Combo(int id, DWORD style = CBS_DROPDOWNLIST, std::vector<CString> items = {},
                          CRect rect = {});
    DialogTemplate& List(int id, DWORD style = LBS_NOTIFY, std::vector<CString> items = {}, CRect rect = {});
    DialogTemplate& ListView(int id, DWORD style = 0x1 /* LVS_REPORT */, CRect rect = {});
    DialogTemplate& Tree(int id, DWORD style = 0x7 /* buttons, lines, lines at root */, CRect rect = {});
    DialogTemplate& Tab(int id, DWORD style = 0, CRect rect = {});
    DialogTemplate& Slider(int id, DWORD style = 0, CRect rect = {});
    // A spin control buddied to the control before it, showing its position there.
    DialogTemplate& Spin(int id, DWORD style = 0x32 /* auto buddy, buddy int, arrow keys */, CRect rect = {});
    DialogTemplate& Progress(int id, DWORD style = 0, CRect rect = {});
    DialogTemplate& Custom(int id, const CString& className, DWORD style = 0, CRect rect = {});
    // The controls added until EndGroup sit in this group box.
    DialogTemplate& Group(const CString& text, int id = -1, CRect rect = {});
    DialogTemplate& EndGroup();
    DialogTemplate& Control(ControlKind kind, int id, const CString& text, DWORD style, CRect rect = {});

    UINT GetId() const { return m_id; }
    const CString& GetCaption() const { return m_caption; }
    DWORD GetStyle() const { return m_style; }
    DWORD GetExStyle() const { return m_exStyle; }
    CRect GetRect() const { return m_rect; }
    const CString& GetFontFace() const { return m_fontFace; }
    int GetFontSize() const { return m_fontSize; }
    const std::vector<ControlTemplate>& GetControls() const { return m_controls; }

    // Makes the controls as children of the dialog window; they are deleted with their windows.
    void CreateControls(CWnd& dialog) const;

    using Maker = DialogTemplate (*)();
    // A later template of the same id replaces an earlier one.
    static void Register(Maker make);
    // Null when no dialog of that id is registered.
    static const DialogTemplate* Find(UINT id);

private:
    UINT m_id;
    CString m_caption;
    DWORD m_style;
    DWORD m_exStyle = 0;
    CRect m_rect;
    CString m_fontFace;
    int m_fontSize = 0;
    std::vector<ControlTemplate> m_controls;
    int m_openGroup = -1;
};

struct DialogRegistration {
    explicit DialogRegistration(DialogTemplate::Maker make) { DialogTemplate::Register(make); }
};

} // namespace platform
