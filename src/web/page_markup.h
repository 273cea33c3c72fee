#pragma once

// The window as a web page: the markup of its 54 controls, the error box and the live region,
// and the style sheet of their fonts and colours, all drawn from the one layout table and written
// into the page when it is built. The page's script writes no caption, text or figure of its own.

#include "form_layout.h"

#include <string>
#include <string_view>

namespace varnholt::web {

// The id of the error box's message, of its title and of the region that announces results.
inline constexpr std::string_view error_message_id = "errorbox-message";
inline constexpr std::string_view error_title_id = "errorbox-title";
inline constexpr std::string_view announcer_id = "announcer";

// The error box's one button.
inline constexpr std::string_view ok_caption = "OK";

// A colour of the layout table as the style sheet writes it: "rgb(0,128,64)".
std::string css_colour(rgb c);

// The tab index of a control in the window's tab chain (1 for txtaps), whatever its flags.
int chain_position(std::string_view control);

// The HTML of the window's controls at their stored settings, the error box and the live region.
std::string page_markup();

// The style sheet of the controls' fonts, colours and frames.
std::string page_style();

// Where the page file's writer (page_file_main.cpp) puts the module and the script.
inline constexpr std::string_view script_mark = "{{{ SCRIPT }}}";

// The whole page but its module and script, which go in place of script_mark: the title, the
// style sheet and the markup, and a security policy that lets the page fetch nothing.
std::string page_shell();

} // namespace varnholt::web
