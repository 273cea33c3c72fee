#include "touch_style.h"

#include "form_controls.h"
#include "form_layout.h"

#include <algorithm>
#include <iterator>

namespace varnholt::web {
namespace {

// The grid has 42 columns, so that it holds seven figures or two halves in a row.
constexpr int columns = 42;
constexpr int half = columns / 2;
constexpr int figure_span = columns / 7;

// What a finger needs: a control at least this many pixels square.
constexpr int finger = 44;
constexpr int heading_row = 26;
constexpr int text_row = 22; // a line of 16-pixel text

// The pinned rows: the heading, the figures' labels, the figures and the three rating lines.
constexpr int pinned_rows[] = { heading_row, text_row, finger, text_row, text_row, text_row };
constexpr int row_gap = 4;
constexpr int top_padding = 8;

std::string px(int value)
{
    return std::to_string(value) + "px";
}

// Where a pinned row stands from the top of the screen, as it does from the top of the page.
int top_of_row(int row)
{
    int top = top_padding;
    for (int r = 1; r < row; ++r) {
        top += pinned_rows[r - 1] + row_gap;
    }
    return top;
}

constexpr int pinned_height = [] {
    int height = top_padding;
    for (const int row : pinned_rows) {
        height += row + row_gap;
    }
    return height;
}();

// A control's cell: its grid row, its first column and the column after its last; a control with
// a naming label has that label in the row above, over the same columns.
struct cell {
    std::string_view name;
    int row, from, to, rows = 1;
};

// Figures first, then the entries and lists in the window's order, the buttons, the description.
constexpr cell cells[] = {
    { "Label22", 1, 1, columns + 1 },
    { "lbleff", 4, 1, columns + 1 },
    { "lblper", 5, 1, columns + 1 },
    { "lblscore", 6, 1, columns + 1 },
    { "txtheight", 8, 1, half + 1 },
    { "cmbcuts", 8, half + 1, columns + 1 },
    { "cmbbuild", 10, 1, half + 1 },
    { "txtaps", 10, half + 1, columns + 1 },
    { "gbtemp", 11, 1, half + 1, 2 },
    { "gbbias", 11, half + 1, columns + 1 },
    { "gbkp", 12, half + 1, columns + 1 },
    { "gbchn", 13, 1, half + 1 },
    { "gbcnd", 13, half + 1, columns + 1 },
    { "Memo1", 15, 1, columns + 1 },
};

constexpr int last_row = [] {
    int last = 0;
    for (const cell& c : cells) {
        last = std::max(last, c.row + c.rows - 1);
    }
    return last;
}();

// A pinned control's area reaches down to the last row, so that it can stay on screen while the
// rest of the page scrolls beneath it.
std::string grid_area(std::string_view name, int row, int from, int to, int rows)
{
    const bool pinned = row <= static_cast<int>(std::size(pinned_rows));
    if (pinned) {
        rows = last_row + 1 - row;
    }
    return '#' + std::string(name) + "{grid-area:" + std::to_string(row) + '/'
        + std::to_string(from) + "/span " + std::to_string(rows) + '/' + std::to_string(to)
        + (pinned ? ";align-self:start;position:sticky!important;z-index:2;top:"
                    + px(top_of_row(row)) + "!important"
                  : std::string {})
        + '}';
}

std::string placed(const cell& c)
{
    std::string css = grid_area(c.name, c.row, c.from, c.to, c.rows);
    const std::string_view label = layout_of(c.name).label;
    if (!label.empty()) {
        css += grid_area(label, c.row - 1, c.from, c.to, 1);
    }
    return css;
}

std::string placements()
{
    std::string css;
    // The seven figures side by side, each under its label.
    for (std::size_t i = 0; i < output_names.size(); ++i) {
        const int from = 1 + static_cast<int>(i) * figure_span;
        css += placed({ output_names[i], 3, from, from + figure_span });
    }
    for (const cell& c : cells) {
        css += placed(c);
    }
    return css;
}

} // namespace

std::string touch_style()
{
    std::string css = std::string(touch_media) + '{';
    css += "html{-webkit-text-size-adjust:100%;text-size-adjust:100%}";
    css += ".form{display:grid;grid-template-columns:repeat(" + std::to_string(columns)
        + ",minmax(0,1fr));grid-template-rows:";
    for (const int row : pinned_rows) {
        css += px(row) + ' ';
    }
    css += ";align-items:end;row-gap:" + px(row_gap)
        + ";box-sizing:border-box;flex:1 1 "
          "auto;min-width:0;width:auto;max-width:560px;height:auto;overflow:visible;padding:"
        + px(top_padding) + " 6px 16px;font-size:16px;touch-action:manipulation}";
    // Behind the pinned rows, the window's colour hides what scrolls beneath them; a control
    // reached by Tab scrolls into view below them.
    css += ".form::before{content:\"\";grid-area:1/1/span " + std::to_string(last_row) + "/span "
        + std::to_string(columns) + ";align-self:start;position:sticky;z-index:1;top:0;height:"
        + px(pinned_height) + ";margin:-" + px(top_padding) + " -6px 0;background:inherit}";
    css += "html{scroll-padding-top:" + px(pinned_height) + '}';
    // The window's places, written on each control, give way to the grid.
    css += ".form .at{position:static!important;width:auto!important;height:auto!important;"
           "inset:auto!important;margin:0 2px;contain:none;z-index:auto}";
    css += ".form .label{font-size:16px;line-height:" + px(text_row) + '}';
    css += ".form .heading{font-size:18px;line-height:" + px(heading_row) + ";text-align:center}";
    // Each figure centred under its label; a label wider than its column overflows both ways.
    std::string figures;
    std::string labels;
    for (const std::string_view figure : output_names) {
        figures += (figures.empty() ? "#" : ",#") + std::string(figure);
        labels += (labels.empty() ? "#" : ",#") + std::string(layout_of(figure).label);
    }
    css += figures + "{text-align:center}";
    css += labels + "{display:flex;justify-content:center}";
    css += ".form .entry{font-size:16px;min-height:" + px(finger) + ";padding:0 6px}";
    css += ".form .memo{height:15em!important;padding:4px 6px}";
    css += ".form .group{position:relative!important;align-self:start;padding:" + px(text_row + 4)
        + " 4px 4px}";
    // The group's frame lies over its buttons, which no longer stand above it: taps go through.
    css += ".form .group::before{inset:" + px(text_row / 2) + " 0 0 0;pointer-events:none}";
    css += ".form .group>legend{left:10px;line-height:" + px(text_row) + '}';
    // On a screen narrower still, a caption wraps within its row.
    css += ".form .radio{min-height:" + px(finger) + ";white-space:normal}";
    css += ".form .radio>input{width:22px;height:22px;margin:0 10px 0 6px}";
    // The bold KP that the window hides beneath its buttons.
    css += ".form .group>.label{display:none}";
    css += "#errorbox{font-size:16px}";
    css += "#errorbox button{min-width:88px;min-height:" + px(finger) + ";font-size:16px}";
    // The plan below the window: its text as large, and every field, box and button a finger's
    // size. The chart's labels scale with the drawing, as a picture's would.
    css += ".plan,.plan h3,.plan-table{font-size:16px}";
    css += ".plan input[type=text],.plan input[type=file],.plan select,.plan button,.plan-set "
           "label,.plan-bounds summary{min-height:"
        + px(finger) + "}";
    css += ".plan button,.plan select{min-width:" + px(finger) + "}";
    css += ".plan-set label{display:inline-flex;align-items:center}";
    css += placements();
    css += '}';
    return css;
}

} // namespace varnholt::web
