/*
 * Collects pictures with labels and lays them out in rows on one PNG. A picture is shrunk as it is
 * added, so the sheet never holds more than a cell's worth of it. Saving works out the grid from
 * the number of cells, then draws each picture centred in its cell with the label beneath.
 */
#include "common/contact_sheet.h"

#include "base/ignore_leaks.h"
#include "common/cairo_canvas.h"

#include <algorithm>

namespace tools {
namespace {

constexpr int kSheetWidth = 1900;
constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr double kLabelSize = 14;

engine::Bitmap ShrunkToFit(const engine::Bitmap& picture, double width, double height) {
    // The tighter side decides, which keeps the proportions: 400 by 100 in a cell of 200 by 100
    // gives 0.5, and so 200 by 50.
    const double scale = std::min(width / picture.Width(), height / picture.Height());
    if (scale >= 1) return picture;
    const CairoCanvas source(picture);
    // A very thin picture could round down to no pixels at all, hence at least 1.
    const CairoCanvas target(std::max(1, static_cast<int>(picture.Width() * scale)),
                             std::max(1, static_cast<int>(picture.Height() * scale)));
    // The scale must be set before the source, because Cairo fixes the source's position and size
    // by the scale in force at that moment.
    cairo_scale(target.Pen(), scale, scale);
    cairo_set_source_surface(target.Pen(), source.Surface(), 0, 0);
    cairo_paint(target.Pen());
    return target.ToBitmap();
}

/// The lighter ground shows the picture's bounds, and so any shape that they cut off.
void DrawPicture(cairo_t* pen, const engine::Bitmap& picture, int x, int y) {
    cairo_set_source_rgb(pen, 0.16, 0.19, 0.40);
    cairo_rectangle(pen, x, y, picture.Width(), picture.Height());
    cairo_fill(pen);
    const CairoCanvas source(picture);
    cairo_set_source_surface(pen, source.Surface(), x, y);
    cairo_paint(pen);
}

// Centres the label and shrinks its font if it is too wide: 300 wide where 200 fit gives 14 * 200
// / 300, about 9.3. The size is set afresh for each label, so one shrunken label does not affect
// the next. The pen must already have its font face.
void DrawLabel(cairo_t* pen, const std::string& label, double centre, double baseline, double width) {
    cairo_text_extents_t extents;
    cairo_set_font_size(pen, kLabelSize);
    cairo_text_extents(pen, label.c_str(), &extents);
    if (extents.width > width) cairo_set_font_size(pen, kLabelSize * width / extents.width);
    cairo_set_source_rgb(pen, 1, 1, 1);
    cairo_move_to(pen, centre - std::min(extents.width, width) / 2, baseline);
    cairo_show_text(pen, label.c_str());
}

}  // namespace

void ContactSheet::Add(const engine::Bitmap& picture, std::string label) {
    _cells.push_back({ShrunkToFit(picture, _cellWidth, _cellHeight), std::move(label)});
}

void ContactSheet::Save(const std::filesystem::path& png) const {
    const int stepX = _cellWidth + kGap;
    const int stepY = _cellHeight + kLabelHeight + kGap;
    // At least one column, even for an empty sheet or a cell wider than the sheet. Cells 300 wide
    // take steps of 308, so 6 fit into 1900.
    const int columns = std::max(1, std::min(kSheetWidth / stepX, Count()));
    // Rounds up: 13 cells in 6 columns need 3 rows.
    const int rows = (Count() + columns - 1) / columns;
    const CairoCanvas canvas(columns * stepX + kGap, rows * stepY + kGap);
    cairo_t* pen = canvas.Pen();
    cairo_set_source_rgb(pen, 0.06, 0.07, 0.18);
    cairo_paint(pen);
    // Lives until the function returns, so it spans the drawing of the labels too.
    const base::IgnoreLeaks ofTheFontCache;
    cairo_select_font_face(pen, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);

    for (int i = 0; i < Count(); ++i) {
        const auto& [picture, label] = _cells[i];
        const int x = kGap + i % columns * stepX;
        const int y = kGap + i / columns * stepY;
        DrawPicture(pen, picture, x + (_cellWidth - picture.Width()) / 2, y + (_cellHeight - picture.Height()) / 2);
        // The baseline lies 16 below the cell, which leaves 4 of the label's 20 for letters that
        // reach lower.
        DrawLabel(pen, label, x + _cellWidth / 2.0, y + _cellHeight + kLabelSize + 2, _cellWidth);
    }
    canvas.ToBitmap().SavePng(png);
}

}  // namespace tools
