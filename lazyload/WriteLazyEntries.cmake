# Writes the entries of a library loaded at the first call (see LazyLibrary.h): for every function the
# library defines, a hidden function of the same name that jumps through its slot, the slot first
# pointing to a stub that hands the library and the slot's index to veltrane_lazy_resolve. Run as
#   cmake -DNM=nm -DOBJDUMP=objdump -DID=kernel -DLIBRARY=libkernel.so [-DPATH=path]
#     -DOUTPUT=out.cpp -P WriteLazyEntries.cmake
# PATH is where the library is loaded from first; else it is found by its name (its SONAME).
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
execute_process(COMMAND ${OBJDUMP} -p ${LIBRARY} OUTPUT_VARIABLE headers RESULT_VARIABLE failed_headers)
if(failed OR failed_headers)
  message(FATAL_ERROR "${LIBRARY} cannot be read")
endif()
if(NOT headers MATCHES "SONAME +([^\n]+)")
  message(FATAL_ERROR "${LIBRARY} has no SONAME")
endif()
set(soname ${CMAKE_MATCH_1})
# A function's default version is the one dlsym finds by the bare name; other versions are left out.
string(REPLACE "\n" ";" lines "${listing}")
set(functions)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ @]+)(@@[^ ]+)? T ")
    list(APPEND functions ${CMAKE_MATCH_1})
  endif()
endforeach()
list(REMOVE_ITEM functions _init _fini)
list(LENGTH functions count)
if(count EQUAL 0)
  message(FATAL_ERROR "${LIBRARY} defines no functions")
endif()

set(library veltrane_lazy_${ID})
set(slots_name veltrane_lazy_slots_${ID})
set(code "")
set(slots "")
set(names "")
set(index 0)
foreach(function IN LISTS functions)
  math(EXPR offset "${index} * 8")
  string(APPEND code "\t.globl\t${function}\n\t.hidden\t${function}\n\t.type\t${function}, @function\n"
    "${function}:\n\tjmpq\t*${slots_name}+${offset}(%rip)\n\t.size\t${function}, .-${function}\n"
    ".Lload_${ID}_${index}:\n\tmovl\t$${index}, %r11d\n\tleaq\t${library}(%rip), %r10\n"
    "\tjmp\tveltrane_lazy_load_and_jump\n")
  string(APPEND slots "\t.quad\t.Lload_${ID}_${index}\n")
  string(APPEND names "    \"${function}\",\n")
  math(EXPR index "${index} + 1")
endforeach()
if(PATH)
  set(path "\"${PATH}\"")
else()
  set(path "nullptr")
endif()

set(text "// Made by WriteLazyEntries.cmake from ${LIBRARY}.
#include \"lazyload/LazyLibrary.h\"

asm(R\"(
\t.pushsection .text
${code}\t.popsection
\t.pushsection .data
\t.balign\t8
\t.globl\t${slots_name}
\t.hidden\t${slots_name}
${slots_name}:
${slots}\t.popsection
)\");

namespace
{

const char* const names[] = {
${names}};

} // namespace

extern \"C\" {
__attribute__((visibility(\"hidden\"))) extern void* ${slots_name}[];
__attribute__((visibility(\"hidden\"))) lazyload::LazyLibrary ${library}{${path}, \"${soname}\", names, ${slots_name}};
}
")
# Written only when it changes, so that a library rebuilt with the same functions relinks nothing.
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL "${text}")
  file(WRITE ${OUTPUT} "${text}")
endif()
