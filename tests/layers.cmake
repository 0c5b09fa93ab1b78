# Checks that each game folder includes only itself and the folders below it (README, Layout).
# Run by CTest: cmake -DROOT=<source tree> -P layers.cmake
cmake_minimum_required(VERSION 3.25)

set(below_platform platform)
set(below_settings settings platform)
set(below_app app settings platform)
set(below_menus menus app settings platform)
set(below_engine engine app settings platform)
set(below_overlay overlay app settings platform)
set(below_levels levels engine app settings platform)
set(below_zumbelo zumbelo menus levels engine overlay app settings platform)

set(faults "")
foreach(folder platform settings app menus engine overlay levels zumbelo)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    # Both forms: "menus/menus.h" and <menus/menus.h> name the same file through the top of the
    # tree. An angle include of a folder the tree does not have is a system header (<SDL2/SDL.h>).
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][A-Za-z0-9_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"<]*[\"<]([A-Za-z0-9_]+)/.*$" "\\1" target "${line}")
      if(line MATCHES "include[ \t]*<" AND NOT IS_DIRECTORY "${ROOT}/${target}")
        continue()
      endif()
      if(NOT target IN_LIST below_${folder})
        file(RELATIVE_PATH where "${ROOT}" "${source}")
        string(APPEND faults "\n  ${where}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "includes that run up the folder layers:${faults}")
endif()
