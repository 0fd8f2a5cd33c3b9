# The program's own fonts, made at build time from DejaVu Sans (Debian's python3-fonttools and
# fonts-dejavu-core, see scripts/deps) and put with their licence texts beside every executable, since
# the program reads them from its own folder: the GD&T symbol font "BKW_GDT2.ttf" of feature control
# frames and annotations (res/fonts/make_gdt_font.py) and "ts3d.ttf" of imported markup texts
# (res/fonts/make_markup_font.py). Called once all targets are defined.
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

  # Each font: its file name and the script that makes it (res/fonts).
  set(fonts BKW_GDT2 make_gdt_font ts3d make_markup_font)
  set(made_files)
  while(fonts)
    list(POP_FRONT fonts name maker)
    set(script ${CMAKE_SOURCE_DIR}/res/fonts/${maker}.py)
    set(made ${CMAKE_BINARY_DIR}/fonts/${name}.ttf)
    set(licence ${CMAKE_BINARY_DIR}/fonts/${name}-LICENSE.txt)
    add_custom_command(OUTPUT ${made} ${licence}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/fonts
      COMMAND ${VELTRANE_FONT_PYTHON} ${script} --base ${VELTRANE_DEJAVU_SANS} --out ${made}
      DEPENDS ${script} ${CMAKE_SOURCE_DIR}/res/fonts/make_gdt_font.py ${VELTRANE_DEJAVU_SANS}
      COMMENT "Making the font ${name}.ttf" VERBATIM)
    list(APPEND made_files ${name})
  endwhile()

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
    foreach(name ${made_files})
      set(made ${CMAKE_BINARY_DIR}/fonts/${name}.ttf)
      set(licence ${CMAKE_BINARY_DIR}/fonts/${name}-LICENSE.txt)
      add_custom_command(OUTPUT ${folder}/${name}.ttf ${folder}/${name}-LICENSE.txt
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${made} ${licence} ${folder}
        DEPENDS ${made} ${licence} VERBATIM)
      list(APPEND placed ${folder}/${name}.ttf)
    endforeach()
  endforeach()
  add_custom_target(gdt_symbol_font ALL DEPENDS ${placed})
  foreach(target ${executables})
    add_dependencies(${target} gdt_symbol_font)
  endforeach()
endfunction()
