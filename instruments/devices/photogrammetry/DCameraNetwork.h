#pragma once
// "Camera Network Configuration" (modeless): the cameras of a camera network with their poses in the
// job and display flags; loads and saves camera position files, adds, moves and deletes cameras.
#include "olmarek/Transform.h"
#include "olmarek/ui/FancyList.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

#include <memory>
#include <utility>
#include <vector>

class CTDoc;
class CameraXYZNetworkDevice;
class DCameraNetwork;
class NetworkElement;
class NetworkElementTransformDialogTracker;
class NetworkElementsDeltaTransformDialogTracker;

class DCameraNetwork : public CDialog, public ModelessDialogHelper
{
public:
    static constexpr UINT IDD = IDD_CAMERA_NETWORK;

    // The list, whose right click opens the row menu.
    class CameraNetworkListFancyList : public FancyList
    {
    public:
        explicit CameraNetworkListFancyList(DCameraNetwork& dialog) : m_dialog(dialog) {}
        void OnRClick(CPoint screenPoint, int item, int column) override;

    private:
        DCameraNetwork& m_dialog;
    };

    DCameraNetwork(ModelessDialogTracker* tracker, CTDoc& document, CameraXYZNetworkDevice& instrument);
    ~DCameraNetwork() override;

    // Camera position file: one line "name, X, Y, Z, Rx, Ry, Rz" per camera, the pose in the job.
    // Saving writes a header comment and every camera; loading appends the cameras of the file, or
    // nothing when a number of a seven-item line does not read. A file that cannot be opened is skipped.
    void SaveCameraFile(const CString& path);
    void LoadCameraFile(const CString& path);
    void FillList();

    FancyList& GetList() { return *m_list; }
    ModelessDialogTracker* GetMoveTracker() const;
    ModelessDialogTracker* GetCameraTracker() const;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnDestroy() override;
    void PostNcDestroy() override;

private:
    friend class CameraNetworkListFancyList;
    void ShowRowMenu(CPoint screenPoint, int row);
    void FillRow(int row, unsigned long element);
    NetworkElement* ElementOfRow(int row) const;
    template <class Change> void ChangeChecked(Change change);
    void OnLoad();
    void OnSave();
    void OnAddCamera();
    void OnMove();
    void OnDelete();
    void CheckAll(bool check);
    void OnMenuFlag(UINT id);
    void OnMenuMove();
    void OpenTransform(ModelessDialogTracker& tracker, const Transform& pose, const CString& title);

    CTDoc& m_document;
    CameraXYZNetworkDevice& m_instrument;
    std::unique_ptr<CameraNetworkListFancyList> m_list;
    CString m_commentCharacters = "#/";
    std::unique_ptr<NetworkElementTransformDialogTracker> m_cameraTracker;
    std::unique_ptr<NetworkElementsDeltaTransformDialogTracker> m_moveTracker;
    int m_contextRow = -1;
    // Margins measured at opening: the list's right and bottom, the buttons' right.
    int m_listRightMargin = -1;
    int m_listBottomMargin = -1;
    std::vector<std::pair<UINT, int>> m_rightMargins;
};
