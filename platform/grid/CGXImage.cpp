/*
 * Reads a PNG through cairo and flattens it onto white, so that each stored pixel is opaque.
 */
#include "platform/grid/CGXImage.h"

#include <cairo.h>

bool CGXImage::LoadPngFile(const CString& path)
{
    *this = CGXImage();
    // Cairo returns a surface even on failure, with the error in its status, so it must be
    // destroyed on that path too.
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.GetString());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        return false;
    }
    const int w = cairo_image_surface_get_width(png);
    const int h = cairo_image_surface_get_height(png);
    // Drawn onto white, so that transparent parts print white.
    cairo_surface_t* rgb = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(rgb);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, png, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(rgb);
    const unsigned char* data = cairo_image_surface_get_data(rgb);
    const int stride = cairo_image_surface_get_stride(rgb);
    width = w;
    height = h;
    pixels.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        // Rows are found by the stride in bytes, which may exceed the width's four bytes per
        // pixel.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            pixels[size_t(y) * size_t(w) + size_t(x)] = row[x] | 0xFF000000u;
    }
    cairo_surface_destroy(rgb);
    cairo_surface_destroy(png);
    return true;
}
