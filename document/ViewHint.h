#pragma once
// The hints of the job's view updates (CDocument::UpdateAllViews): what the views are asked to do.
#include "document/selection/SelectionMode.h"
#include "olmarek/Vector.h"
#include "platform/core/CObject.h"

class CDibSection;
class CollectionRef;
class Instrument;

namespace ViewHint
{

// Draw the job again (an update without a hint asks the same).
constexpr LPARAM Redraw = 0;
// Begin the interactive selection that the hint object, a SelectionStart, describes.
constexpr LPARAM BeginSelection = 1;
// Zoom to fit the job at the next drawing.
constexpr LPARAM ZoomToFitPending = 2;
// Scale the camera by the hint object's factor (a Factor): the job's lengths were scaled.
constexpr LPARAM ScaleCamera = 3;
// Open the user-options sheet on the hint object's place (a Place).
constexpr LPARAM OpenUserOptions = 4;
// Centre on the hint object's region (a Region) and zoom so that it fills the window.
constexpr LPARAM ZoomOnRegion = 5;
// Draw the view into the hint object's picture (a Capture): the current view does, or without one
// the first view that sees the hint.
constexpr LPARAM CaptureToPicture = 6;
// Begin the locate command of the hint object (a LocateStart) with its instrument already picked.
constexpr LPARAM BeginLocate = 7;
// The current view ends its running selection mode (before the job is saved); the picks stay.
constexpr LPARAM EndSelectionMode = 8;
// Apply the job's stored view (its home view), as a job just taken in place of the former one wants.
constexpr LPARAM RestoreJobView = 9;

// A selection mode to begin, the item its first step starts with (none when null), and whether it is
// recorded for Repeat Command.
class SelectionStart : public CObject
{
public:
    SelectionStart(SelectionMode mode, const CollectionRef* preselected, BOOL remember = FALSE)
        : m_mode(mode), m_preselected(preselected), m_remember(remember)
    {
    }
    SelectionMode m_mode;
    const CollectionRef* m_preselected;
    BOOL m_remember;
};

// A locate command's selection mode and the instrument it locates.
class LocateStart : public CObject
{
public:
    LocateStart(SelectionMode mode, Instrument& instrument) : m_mode(mode), m_instrument(instrument) {}
    SelectionMode m_mode;
    Instrument& m_instrument;
};

class Factor : public CObject
{
public:
    explicit Factor(double factor) : m_factor(factor) {}
    double m_factor;
};

class Place : public CObject
{
public:
    explicit Place(int place) : m_place(place) {}
    int m_place;
};

// A ball in the world: its centre and radius, job units.
class Region : public CObject
{
public:
    Region(const Vector& centre, double radius) : m_centre(centre), m_radius(radius) {}
    Vector m_centre;
    double m_radius;
};

// A picture to draw the view into; the view notes that it tried and whether it succeeded.
class Capture : public CObject
{
public:
    explicit Capture(CDibSection& picture) : m_picture(picture) {}
    CDibSection& m_picture;
    bool m_tried = false;
    bool m_rendered = false;
};

} // namespace ViewHint
