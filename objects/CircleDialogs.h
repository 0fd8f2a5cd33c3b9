#pragma once
// The modeless property dialogs of circles, ellipses and spheres, one per object on its properties
// tracker: the name, the collection, the notes, the dimensions, the placement dialog and the colour.
// Values reach the object when they are applied ("Update", closing, and the buttons that say so);
// closing applies the edits.
#include "objects/ObjectPropertiesDialog.h"
#include "res/resource.h"

class Ball;
class Circle;
class Ellips;

class CircleDialog : public ObjectPropertiesDialog
{
public:
    static constexpr UINT IDD = IDD_CIRCLE;
    explicit CircleDialog(ModelessDialogTracker* tracker);

    // Keeps the circle and copies its radius, name, collection, arrow and inward flags.
    void SetCircle(Circle* circle);
    void ApplyValues() override;

    double m_radius = 0.0;
    int m_drawArrow = 0;
    int m_normalsInward = 0;

protected:
    void Reload() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnDrawArrow();
    // "Update" first, then the colour; the job is marked modified and redrawn either way.
    void OnColor();
    // Turns the circle over and redraws; typed values stay unapplied.
    void OnReverse();
    void OnProjectedAngles();

    Circle* m_pCircle = nullptr;
};

class EllipsDialog : public ObjectPropertiesDialog
{
public:
    static constexpr UINT IDD = IDD_ELLIPSE;
    explicit EllipsDialog(ModelessDialogTracker* tracker);

    void SetEllipse(Ellips* ellipse);
    // The two radii and the name.
    void ApplyValues() override;

    double m_major = 0.0;
    double m_minor = 0.0;

protected:
    void Reload() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // "Update" first, then the colour and a redraw.
    void OnColor();

    Ellips* m_pEllipse = nullptr;
};

class BallDialog : public ObjectPropertiesDialog
{
public:
    static constexpr UINT IDD = IDD_BALL;
    explicit BallDialog(ModelessDialogTracker* tracker);

    void SetBall(Ball* ball);
    // The facet counts, radius, name and inward flag.
    void ApplyValues() override;

    double m_radius = 0.0;
    int m_thetaFacets = 0;
    int m_phiFacets = 0;
    int m_normalsInward = 0;

protected:
    void Reload() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // The colour without applying; the job is marked modified and redrawn.
    void OnColor();
    // With a current job: the field moves by the spin's steps, every field is shown again and
    // ApplyEdits runs.
    void OnSpin(UINT id, NMHDR* header, LRESULT* result);

    Ball* m_pBall = nullptr;
};
