#pragma once
// "Alternative Parameters": a paraboloid seen through its focus and directrix plane in the working
// frame, opened modally from the paraboloid's property dialog. "Update" and OK set the paraboloid
// from the focus and the directrix; "Reset" shows the values the dialog opened with; "Set Vertex"
// moves the whole paraboloid so that its vertex lands on a typed point.
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class ParaboloidDialog;

class DParabAlt : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PARAB_ALT;
    static constexpr UINT kFocusX = 4451, kFocusY = 4452, kFocusZ = 4453;
    static constexpr UINT kVertexX = 5286, kVertexY = 5287, kVertexZ = 5288;
    static constexpr UINT kA = 4274, kB = 4275, kC = 4276, kD = 4277;
    static constexpr UINT kUpdate = 4105, kReset = 4106, kSetVertex = 4107;

    explicit DParabAlt(ParaboloidDialog* owner);

    // Focus, vertex, the directrix's unit normal as A, B, C and its constant as D, working frame.
    void FillFromParaboloid();
    // The paraboloid from the focus and the directrix; false, nothing changed, when the focus is
    // not on the side the directrix normal points to ("Invalid -  K<=0") or the normal is zero.
    bool ApplyToParaboloid();
    // The values the dialog opened with, the vertex from them and the paraboloid's current P.
    void ResetVertex();

    Vector m_focus;
    Vector m_vertex;
    double m_a = 0.0, m_b = 0.0, m_c = 0.0, m_d = 0.0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;

private:
    void OnUpdate();
    void OnSetVertex();

    ParaboloidDialog* m_owner;
    Vector m_initialFocus;
    double m_initial[4] = {0.0, 0.0, 0.0, 0.0};
};

// "Set Paraboloid Vertex": the new vertex, working frame.
class DParabSetVertex : public CDialog
{
public:
    static constexpr UINT IDD = IDD_PARAB_SET_VERTEX;
    static constexpr UINT kX = 5302, kY = 5303, kZ = 5304;

    explicit DParabSetVertex(CWnd* parent = nullptr);

    Vector m_vertex;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
