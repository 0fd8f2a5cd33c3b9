# Links `target` with a shared library that is loaded at the first call into it (LazyLibrary.h): the
# target calls the library's functions through entries of its own and does not name the library among
# the ones loaded at its start. The target may call only the library's functions (no data), and the
# library must not be loaded at start by another one for the start to be without it.
#   veltrane_load_at_first_call(target ID id LIBRARY file [PATH path] [DEPENDS library_target]
#     [INCLUDE_DIRS dir...])
# LIBRARY is the file read at build time; PATH, where it is loaded from first (else by its SONAME);
# INCLUDE_DIRS, where the target finds the library's headers.
# The library binds its symbols as any library does, first to the program's: a library that looked among its
# own first would reach C++ runtime data (std::cout) of which the program holds the constructed copy.
# The entries are written for x86-64; elsewhere the target links the library.
function(veltrane_load_at_first_call target)
  cmake_parse_arguments(PARSE_ARGV 1 lazy "" "ID;LIBRARY;PATH;DEPENDS" "INCLUDE_DIRS")
  target_include_directories(${target} SYSTEM PRIVATE ${lazy_INCLUDE_DIRS})
  if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    target_link_libraries(${target} PRIVATE ${lazy_DEPENDS} ${lazy_LIBRARY})
    return()
  endif()
  set(entries ${CMAKE_CURRENT_BINARY_DIR}/LazyEntries_${target}_${lazy_ID}.cpp)
  add_custom_command(OUTPUT ${entries}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DOBJDUMP=${CMAKE_OBJDUMP} -DID=${lazy_ID}
      -DLIBRARY=${lazy_LIBRARY} -DPATH=${lazy_PATH} -DOUTPUT=${entries}
      -P ${CMAKE_SOURCE_DIR}/lazyload/WriteLazyEntries.cmake
    DEPENDS ${lazy_DEPENDS} ${lazy_LIBRARY} ${CMAKE_SOURCE_DIR}/lazyload/WriteLazyEntries.cmake
    COMMENT "Writing the entries of ${lazy_ID} for ${target}")
  target_sources(${target} PRIVATE ${entries})
  set_source_files_properties(${entries} TARGET_DIRECTORY ${target} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
  target_link_libraries(${target} PRIVATE lazyload)
endfunction()
