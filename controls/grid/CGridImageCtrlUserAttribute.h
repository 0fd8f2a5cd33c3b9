#pragma once
// The picture an image cell carries in its style as user attribute 860: the image and the margin
// kept free around it in the cell. Stored as a version byte (1), the picture's length and its bytes as JPEG
// (quality 100), and the margin (from version 1). A picture that cannot be encoded is stored with
// length 0 and reads back empty; one that cannot be decoded reads back empty and the margin is still
// read.
#include "platform/grid/CGXAbstractUserAttribute.h"
#include "platform/grid/CGXImage.h"

#include <memory>
#include <string>

class CGXStyle;

class CGridImageCtrlUserAttribute : public CGXAbstractUserAttribute
{
    DECLARE_SERIAL(CGridImageCtrlUserAttribute)
public:
    static constexpr int kAttribute = 860;
    // Largest picture side read back.
    static constexpr int kLargestSide = 1 << 15;
    // Largest picture read back, in pixels: a short stream may claim a huge picture.
    static constexpr size_t kLargestPixelCount = size_t(1) << 25;

    CGridImageCtrlUserAttribute() = default;

    // A new attribute with a copy of the image and the same margin.
    CGridImageCtrlUserAttribute* Clone() const override;
    const CGXImage* GetPicture() const override { return m_image.get(); }
    int GetPictureMargin() const override { return m_margin; }
    // The image becomes a copy of the source's size and pixels.
    void CopyImage(const CGXImage& source);
    void SetMargin(int margin) { m_margin = margin; }
    int GetMargin() const { return m_margin; }
    const std::shared_ptr<const CGXImage>& GetImage() const { return m_image; }

    // The attribute the style holds under 860; null when it holds none.
    static const CGridImageCtrlUserAttribute* Of(const CGXStyle& style);

    void Serialize(CArchive& ar) override;

    // The picture as JPEG; empty when there is none or it cannot be encoded.
    static std::string EncodeJpeg(const CGXImage& image);
    // False, leaving image empty, when the bytes are no JPEG picture of a readable size.
    static bool DecodeJpeg(const std::string& bytes, CGXImage& image);

private:
    std::shared_ptr<const CGXImage> m_image;
    int m_margin = 0;
};
