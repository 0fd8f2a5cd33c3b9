#pragma once
// "Translate Objects using Instrument Updates": while open, the chosen objects follow one instrument's
// live updates: translated by the displacement of its live point since opening, or (6D) moved rigidly
// by the change of its live frame since the first frame that arrived. "Leave" keeps them where the last
// update put them, "Restore" puts them back.
#include "document/database/BlobRef.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/BKWList.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class Instrument;

class DSlaveObjsToInst : public CDialog
{
public:
    static constexpr UINT IDD = IDD_SLAVE_OBJECTS_TO_INSTRUMENT;

    DSlaveObjsToInst();

    // Notices from the instrument: a live reading (translation mode), a new live frame (6D mode).
    void OnLiveReading();
    void OnFrameUpdate();
    // Rebuilds the read-out: initial and current point, the motion's translation, its length and, in 6D
    // mode, its rotation, in working-frame coordinates.
    void FillMotionList();
    // Unregisters from the instrument, then destroys the window.
    BOOL DestroyWindow() override;
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;

    Instrument* m_instrument = nullptr;
    BKWObArray<BlobRef> m_objects;
    LONG m_sixD = 0;

    const Vector& GetStartPoint() const { return m_startPoint; }
    const Transform& GetMotion() const { return m_motion; }
    const CString& GetTitle() const { return m_motionList.m_text; }
    BKWList& GetMotionList() { return m_motionList; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void OnLeaveInPlace();
    void MoveObjects();
    void RequestUpdate();

    Vector m_startPoint;
    Transform m_startFrame;
    Transform m_motion;
    LONG m_firstUpdate = 1;
    BKWList m_motionList;
    CString m_instrumentText;
    CString m_countText;
};
