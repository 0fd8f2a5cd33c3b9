#pragma once
// "Point Callout" and "Point Compare Callout": the properties of one point or comparison callout.
// The point names are shown only; the flags, the coordinate system, the comments and the notes are
// edited on a copy that the callout takes back on OK.
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DCalloutPoint : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_POINT;

    explicit DCalloutPoint(CWnd* parent = nullptr);

    CString m_collectionName, m_groupName, m_targetName;
    BOOL m_bShowCollection = 0, m_bShowGroup = 0, m_bShowTarget = 0;
    BOOL m_bShowX = 0, m_bShowY = 0, m_bShowZ = 0;
    BOOL m_bShowUx = 0, m_bShowUy = 0, m_bShowUz = 0, m_bShowUmag = 0;
    int m_nCoordinateSystem = 0;
    CStringArray m_textLines;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSystem(UINT id);
    // The value and uncertainty boxes take the labels of the coordinate system.
    void Relabel();
    void OnEditNotes();
};

class DCalloutPointCompare : public CDialog
{
public:
    static constexpr UINT IDD = IDD_CALLOUT_POINT_COMPARE;

    explicit DCalloutPointCompare(CWnd* parent = nullptr);

    CString m_collectionName, m_groupName, m_targetName;
    CString m_collectionName2, m_groupName2, m_targetName2;
    BOOL m_bShowCollection = 0, m_bShowGroup = 0, m_bShowTarget = 0;
    BOOL m_bShowCollection2 = 0, m_bShowGroup2 = 0, m_bShowTarget2 = 0;
    BOOL m_bShowX = 0, m_bShowY = 0, m_bShowZ = 0, m_bShowMag = 0;
    CString m_commentX, m_commentY, m_commentZ;
    CStringArray m_textLines;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // A comment can be typed only while its row is shown.
    void EnableComments();
    void OnEditNotes();
};
