#pragma once
// "Quick Align": the modeless window of the alignment by measured points and picked surface
// locations. It lists each pair's point, target offset and deviation and the motion in the working
// frame after every location; "Remove Last Pair" takes the pair being picked, or else the last one,
// back out of the picks (Backspace in the view does the same); "Accept" keeps the motion as the job's
// last best fit; "Cancel" or closing the window puts every instrument and object back where it began.
#include "olmarek/BKWObArray.h"
#include "olmarek/Transform.h"
#include "olmarek/Vector.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/core/CString.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <vector>

class BlobRef;
class CollectionRef;
class CTDoc;
class InstrumentRef;

class DQuickAlign : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_QUICK_ALIGN;

    struct Pair {
        CString point;
        double offset = 0.0;
        double deviation = 0.0;
    };

    // The instruments and the objects that move (copies are kept).
    DQuickAlign(ModelessDialogTracker* tracker, const BKWObArray<CollectionRef>& instruments,
                const BKWObArray<CollectionRef>& objects, CTDoc& document);

    // The result of the pairs so far: their rows, the whole motion and that motion in the working frame.
    void ShowResult(const std::vector<Pair>& pairs, const Transform& motion, const Vector& translation,
                    const Vector& rotation);
    // No pair left: no rows, no motion.
    void ClearResult();
    // "Remove Last Pair"; false when the picks hold no pair to remove.
    bool RemoveLastPair();

    // Reference upkeep of the instruments and objects that move (and, while the alignment's picking
    // runs, of the selection's lists of them): removed ones leave the lists, moved ones are followed.
    void OnCollectionRemoved(const CollectionRef& removed);
    void OnInstrumentRemoved(const InstrumentRef& removed);
    void OnInstrumentMoved(const InstrumentRef& from, const InstrumentRef& to);
    void OnObjectRemoved(const BlobRef& removed);
    void OnObjectMoved(const BlobRef& from, const BlobRef& to);

    const BKWObArray<CollectionRef>& GetInstruments() const { return m_instruments; }
    const BKWObArray<CollectionRef>& GetObjects() const { return m_objects; }
    const std::vector<Pair>& GetPairs() const { return m_pairs; }
    const Transform& GetMotion() const { return m_motion; }
    CString GetMotionText() const { return m_motionText; }
    FancyList& GetList() { return m_list; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    void PostNcDestroy() override;

private:
    void FillList();
    // The window's lists, and the selection's while the alignment's picking runs.
    std::vector<BKWObArray<CollectionRef>*> Lists();

    CTDoc& m_document;
    FancyList m_list;
    BKWObArray<CollectionRef> m_instruments;
    BKWObArray<CollectionRef> m_objects;
    std::vector<Pair> m_pairs;
    Transform m_motion;
    CString m_motionText;
};
