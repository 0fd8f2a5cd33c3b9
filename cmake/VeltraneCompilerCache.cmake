# Compiles through ccache when it is installed. ccache caches compiles that use a precompiled
# header only with this sloppiness, which the build sets itself rather than each user's ccache.conf;
# paths are taken relative to the top folder, so that a clone elsewhere reuses what one compiled.
# ccache does not see a precompiled header that clang is handed behind -Xclang, so it would not hash
# the headers in it: a compile of the same source with other headers in the precompiled header (another
# checkout's) would be taken from the cache. Clang's builds therefore take the headers from the compiler's
# own dependency list, which names those too, in a namespace of their own.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(ccache_settings CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT CMAKE_DISABLE_PRECOMPILE_HEADERS)
    list(APPEND ccache_settings CCACHE_DEPEND=1 CCACHE_NAMESPACE=clang-headers-from-depfile)
  endif()
  set(ccache_launcher ${CMAKE_COMMAND} -E env ${ccache_settings} ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  # Clang stamps a precompiled header with its headers' times, which a cached one from another
  # checkout would not match.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
