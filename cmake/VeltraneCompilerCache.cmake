# Compiles through ccache when it is installed. ccache caches compiles that use a precompiled
# header only with this sloppiness, which the build sets itself rather than each user's ccache.conf;
# paths are taken relative to the top folder, so that a clone elsewhere reuses what one compiled
# (apart from the users of a precompiled header, which holds absolute paths).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(ccache_launcher ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ccache_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${ccache_launcher})
  # Clang stamps a precompiled header with its headers' times, which a cached one from another
  # checkout would not match.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()
