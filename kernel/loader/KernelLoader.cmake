# `target` calls the kernel through entries that load it at the first call (KernelLoader.cpp): it links
# neither the kernel nor Open CASCADE, so a start that touches no geometry loads neither.
function(veltrane_load_kernel_at_first_call target)
  set(folder ${CMAKE_SOURCE_DIR}/kernel/loader)
  set(entries ${CMAKE_CURRENT_BINARY_DIR}/KernelEntries.cpp)
  add_custom_command(OUTPUT ${entries}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:kernel> -DOUTPUT=${entries}
      -P ${folder}/WriteKernelEntries.cmake
    DEPENDS kernel ${folder}/WriteKernelEntries.cmake
    COMMENT "Writing the kernel's entries")
  set(sources ${entries} ${folder}/KernelEntryLoad.cpp ${folder}/KernelLoader.cpp)
  target_sources(${target} PRIVATE ${sources})
  set_source_files_properties(${sources} TARGET_DIRECTORY ${target} PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
  set_source_files_properties(${folder}/KernelLoader.cpp TARGET_DIRECTORY ${target} PROPERTIES
    COMPILE_DEFINITIONS "VELTRANE_KERNEL_LIBRARY=\"$<TARGET_FILE:kernel>\";VELTRANE_KERNEL_LIBRARY_NAME=\"$<TARGET_FILE_NAME:kernel>\"")
  target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
endfunction()
