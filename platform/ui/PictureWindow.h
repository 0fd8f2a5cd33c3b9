#pragma once
// A window that draws its whole client area into a picture of its own. The desktop shows that
// picture, tells the window its size and hands it the operator's mouse as window messages.
class CImageDC;

class PictureWindow
{
public:
    virtual ~PictureWindow() = default;
    // The last picture drawn, or null before the first drawing.
    virtual const CImageDC* GetPicture() const = 0;
    // Whether the window draws its picture anew when asked to paint (WM_PAINT): the desktop then
    // asks it each time before it shows the picture.
    virtual bool PaintsOnRequest() const { return false; }
};
