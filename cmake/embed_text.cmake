# A text file as a string constant of a generated header: `varnholt_embed_text(plan.css plan_css
# plan_css.h)` gives `inline constexpr std::string_view plan_css`. The file is read when CMake
# configures, and an edit of it configures again. A style sheet (.css) goes in without its
# comments and the blanks its layout needs, as the page is sent whole.
function(varnholt_embed_text input name header)
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/${input})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} text)
  if(input MATCHES "\\.css$")
    string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" text "${text}")
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    # Not before ':', which may stand for a descendant (".plan :focus-visible").
    string(REGEX REPLACE " *([{};,>]) *" "\\1" text "${text}")
    string(REGEX REPLACE ": " ":" text "${text}")
    string(STRIP "${text}" text)
  endif()
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/embedded/${header}
    CONTENT "#pragma once\n#include <string_view>\ninline constexpr std::string_view ${name} = R\"text(@text@)text\";\n"
    @ONLY)
endfunction()
