# The committed .clang-format decides the layout of every source file: `cmake --build <dir>
# --target format` rewrites them, the format test (tests/) checks them.
find_program(CLANG_FORMAT clang-format)
file(GLOB_RECURSE VARNHOLT_FORMATTED_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
  ${PROJECT_SOURCE_DIR}/tools/*.cpp ${PROJECT_SOURCE_DIR}/tools/*.h)
if(CLANG_FORMAT)
  add_custom_target(format
    COMMAND ${CLANG_FORMAT} -i ${VARNHOLT_FORMATTED_SOURCES}
    COMMENT "Formatting the sources with clang-format"
    VERBATIM)
endif()
