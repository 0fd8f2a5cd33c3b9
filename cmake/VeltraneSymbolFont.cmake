# The GD&T symbol font "BKW_GDT2.ttf", in which feature control frames and annotations are drawn: made
# at build time by res/fonts/make_gdt_font.py from DejaVu Sans (Debian's python3-fonttools and
# fonts-dejavu-core, see scripts/deps) and put with its licence text beside every executable, since
# the program reads it from its own folder. Called once all targets are defined.
function(veltrane_symbol_font)
  # Debian's fontTools is a module of the system's Python, which another python3 on the PATH may hide.
  find_program(VELTRANE_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
  if(NOT VELTRANE_FONT_PYTHON)
    find_program(VELTRANE_FONT_PYTHON NAMES python3 REQUIRED)
  endif()
  execute_process(COMMAND ${VELTRANE_FONT_PYTHON} -c "import fontTools" RESULT_VARIABLE no_fonttools
                  OUTPUT_QUIET ERROR_QUIET)
  if(no_fonttools)
    message(FATAL_ERROR "The GD&T symbol font is made with fontTools: install python3-fonttools (scripts/deps)")
  endif()
  find_file(VELTRANE_DEJAVU_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu /usr/share/fonts/dejavu
            NO_DEFAULT_PATH)
  if(NOT VELTRANE_DEJAVU_SANS)
    message(FATAL_ERROR "The GD&T symbol font is made from DejaVu Sans: install fonts-dejavu-core (scripts/deps)")
  endif()

  set(script ${CMAKE_SOURCE_DIR}/res/fonts/make_gdt_font.py)
  set(made ${CMAKE_BINARY_DIR}/fonts/BKW_GDT2.ttf)
  set(licence ${CMAKE_BINARY_DIR}/fonts/BKW_GDT2-LICENSE.txt)
  add_custom_command(OUTPUT ${made} ${licence}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
    COMMAND ${VELTRANE_FONT_PYTHON} ${script} --base ${VELTRANE_DEJAVU_SANS} --out ${made}
    DEPENDS ${script} ${VELTRANE_DEJAVU_SANS}
    COMMENT "Making the GD&T symbol font BKW_GDT2.ttf" VERBATIM)

  # The folders of the executables (a folder given as a generator expression is that of the program,
  # which is among them).
  veltrane_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(executables)
  set(folders)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    list(APPEND executables ${target})
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
      get_target_property(folder ${target} BINARY_DIR)
    endif()
    if(NOT folder MATCHES "\\$<")
      list(APPEND folders ${folder})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(placed)
  foreach(folder ${folders})
    add_custom_command(OUTPUT ${folder}/BKW_GDT2.ttf ${folder}/BKW_GDT2-LICENSE.txt
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${made} ${licence} ${folder}
      DEPENDS ${made} ${licence} VERBATIM)
    list(APPEND placed ${folder}/BKW_GDT2.ttf)
  endforeach()
  add_custom_target(gdt_symbol_font ALL DEPENDS ${placed})
  foreach(target ${executables})
    add_dependencies(${target} gdt_symbol_font)
  endforeach()
endfunction()
