#pragma once
// What "Construct New Point" and "Add Points to Model" share: the choice of the collection and the
// point group (the first collection holding the current group, else the active one), the group box
// refilled when another collection is chosen, the naming checks before a point is added, and the
// window placement.
#include "document/database/CollectionRef.h"
#include "objects/TargetRef.h"
#include "olmarek/Vector.h"
#include "platform/ui/CDialog.h"

class CTDoc;

class PointEntryDialog : public CDialog
{
public:
    CString m_strCollection;
    CString m_strGroup;
    CString m_strName;
    // The last point added.
    TargetRef m_result;

protected:
    struct Layout {
        UINT collectionBox;
        UINT groupBox;
        const char* placementKey; // under "windows"
    };
    PointEntryDialog(UINT templateId, CTDoc& document, Layout layout, CWnd* parent);

    // Fills the collection box, chooses the collection and fills its groups; the group name becomes
    // the current group name.
    void ChooseStartingCollection();
    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;

    enum class Checks {
        Ask,    // blank (white space) names refused; a missing group is created only after a question
        Direct, // only empty names refused; a missing group is created at once
    };
    // The naming checks and the point added to the chosen group at the world position; false (with
    // its message shown) when a check refused it. A blank collection name means the active collection.
    bool AddPoint(Checks checks, const Vector& position);

    CTDoc& m_document;

private:
    void OnCollectionChanged();
    void FillCollections();
    void FillGroups(const CollectionRef& collection);

    Layout m_layout;
};
